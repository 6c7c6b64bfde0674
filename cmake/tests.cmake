include(GoogleTest)

dawdle_folder(test_cases tests)
dawdle_program(dawdle-tests tests/support/main.cpp ${game} bakers driver levels test_cases bake_libraries)
target_link_libraries(dawdle-tests PRIVATE ${GTEST_LINK_LIBRARIES})
gtest_discover_tests(dawdle-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
add_custom_target(tests)
add_dependencies(tests dawdle-tests content)
