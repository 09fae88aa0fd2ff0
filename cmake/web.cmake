# The browser build (Emscripten): the libraries that scripts/web-deps.sh built
# into LR_WEB_PREFIX stand in for the system's, and the game links into a page.
set(LR_WEB_PREFIX "" CACHE PATH "where scripts/web-deps.sh installed the browser's libraries")
if(NOT LR_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DLR_WEB_PREFIX=... (scripts/web.sh sets it)")
endif()

function(lr_web_library name file)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${LR_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${LR_WEB_PREFIX}/include;${LR_WEB_PREFIX}/include/harfbuzz;${LR_WEB_PREFIX}/include/SDL2;${LR_WEB_PREFIX}/include/freetype2")
endfunction()

target_include_directories(lr_options SYSTEM INTERFACE "${CMAKE_SOURCE_DIR}/cmake/web-include")
target_compile_options(lr_options INTERFACE -Wno-deprecated-experimental-coroutine)

lr_web_library(SQLite::SQLite3 libsqlite3.a)
# The page runs on the browser's one thread: nothing to link for threads.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

lr_web_library(lr_web_sdl libSDL2.a)
lr_web_library(lr_web_ttf libSDL2_ttf.a)
lr_web_library(lr_web_mixer libSDL2_mixer.a)
lr_web_library(lr_web_freetype libfreetype.a)
lr_web_library(lr_web_harfbuzz libharfbuzz.a)
lr_web_library(lr_web_zlib libz.a)
add_library(lr_web_libs INTERFACE)
target_link_libraries(lr_web_libs INTERFACE lr_web_ttf lr_web_mixer lr_web_freetype lr_web_harfbuzz lr_web_sdl lr_web_zlib)
# The page's functions that SDL's browser backends call (its sound resumes
# on the first touch or key), named in a file: a "$" survives no shell.
target_link_options(lr_web_libs INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-sdl-library-funcs.txt")

# The page: index.html, its .js and .wasm, and the game's data with its fonts
# as one preloaded package.
set(LR_WEB_FONTS "" CACHE STRING "font files packed into the page, each FILE@PATH-IN-THE-PAGE")
function(lr_web_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
  set(pack "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
  foreach(font IN LISTS LR_WEB_FONTS)
    list(APPEND pack "SHELL:--preload-file ${font}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=ccall -sMINIFY_HTML=0
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/app/web/shell.html"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/page.js"
    ${pack})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${CMAKE_SOURCE_DIR}/app/web/shell.html;${CMAKE_SOURCE_DIR}/app/web/page.js")
endfunction()
