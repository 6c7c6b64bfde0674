include(GoogleTest)

dawdle_folder(test_cases tests)
dawdle_program(dawdle-tests tests/support/main.cpp ${game} bakers driver levels test_cases bake_libraries)
target_link_libraries(dawdle-tests PRIVATE ${GTEST_LINK_LIBRARIES})
gtest_discover_tests(dawdle-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
add_custom_target(tests)
add_dependencies(tests dawdle-tests content)

# Every script, in both languages.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} content/*.play tests/*.play)
foreach(script ${scripts})
    foreach(language en zh)
        add_test(NAME ${script}:${language} COMMAND dawdle-drive run ${script} --lang ${language}
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_tests_properties(${script}:${language} PROPERTIES TIMEOUT 600)
    endforeach()
endforeach()

if(DAWDLE_SANITIZE)
    file(GLOB fuzzers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/fuzz/*_fuzz.cpp)
    foreach(source ${fuzzers})
        get_filename_component(fuzzer ${source} NAME_WE)
        dawdle_program(${fuzzer} ${source} ${game})
        target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
        add_test(NAME ${fuzzer} COMMAND ${fuzzer} -seed=1 -runs=50000 -max_total_time=10 -timeout=20 -close_fd_mask=2)
    endforeach()
endif()
