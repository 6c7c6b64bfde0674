include(GoogleTest)

dawdle_folder(test_cases tests)
set_source_files_properties(tests/support/support.cpp PROPERTIES
    COMPILE_DEFINITIONS DAWDLE_SOURCE_FOLDER="${PROJECT_SOURCE_DIR}" SKIP_PRECOMPILE_HEADERS ON)
dawdle_program(dawdle-tests tests/support/main.cpp ${game} bakers driver levels test_cases bake_libraries)
target_link_libraries(dawdle-tests PRIVATE ${GTEST_LINK_LIBRARIES})
gtest_discover_tests(dawdle-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
add_custom_target(tests)
add_dependencies(tests dawdle-tests content)
