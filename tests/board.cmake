# The score server's tests (tests/board) link the server's library, run the
# game binary to record real runs, and share one PostgreSQL server that a
# ctest fixture starts before them and stops after (postgres_server.sh);
# where it cannot start, the PostgreSQL cases skip with its reason.
lr_add_test_folder(board lr_board PROPERTIES FIXTURES_REQUIRED board_pg)
if(TARGET lr_tests_board)
  add_dependencies(lr_tests_board lanerider)
  set(board_pg ${CMAKE_CURRENT_BINARY_DIR}/board_pg)
  target_compile_definitions(lr_tests_board PRIVATE
    LR_GAME_BINARY="$<TARGET_FILE:lanerider>"
    LR_BOARD_PG_DIR="${board_pg}"
    LR_BOARD_CACHE_DIR="${CMAKE_CURRENT_BINARY_DIR}/board_recordings")
  add_test(NAME board.postgres.start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/board/postgres_server.sh start ${board_pg})
  add_test(NAME board.postgres.stop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/board/postgres_server.sh stop ${board_pg})
  set_tests_properties(board.postgres.start PROPERTIES FIXTURES_SETUP board_pg LABELS board)
  set_tests_properties(board.postgres.stop PROPERTIES FIXTURES_CLEANUP board_pg LABELS board)
endif()
# HTTP and JSON are most of these tests' compile time: parsed once with the
# precompiled headers of CI's test builds.
if(TARGET lr_tests_board AND LR_TEST_PCH)
  target_precompile_headers(lr_tests_board PRIVATE <httplib.h> <nlohmann/json.hpp>)
endif()
