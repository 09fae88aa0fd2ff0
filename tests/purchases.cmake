# A separate process that buys coin packs through the sandbox store, so the
# menus tests can kill it at any point of a purchase and check the grants.
if(TARGET lr_tests_menus)
  add_executable(lr_purchase_writer ${CMAKE_CURRENT_SOURCE_DIR}/menus/support/purchase_writer.cpp)
  target_link_libraries(lr_purchase_writer PRIVATE lr_game)
  add_dependencies(lr_tests_menus lr_purchase_writer)
  target_compile_definitions(lr_tests_menus PRIVATE LR_PURCHASE_WRITER="$<TARGET_FILE:lr_purchase_writer>")
endif()
