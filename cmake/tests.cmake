include(GoogleTest)

dawdle_folder(test_cases tests)
dawdle_program(dawdle-tests tests/support/main.cpp ${game} bakers driver levels test_cases bake_libraries)
target_link_libraries(dawdle-tests PRIVATE ${GTEST_LINK_LIBRARIES})
gtest_discover_tests(dawdle-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
add_custom_target(tests)
add_dependencies(tests dawdle-tests content)

# Every script, in both languages, and in English on a tall screen unless it chooses a size of its own. A game's own
# scripts play what a player does, so the terminal stays as quiet as it would for the player: a warning there fails
# them (the scripts under tests/ spoil saves and the like on purpose).
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} content/*.play tests/*.play)
foreach(script ${scripts})
    set(runs ${script}:en ${script}:zh)
    foreach(language en zh)
        add_test(NAME ${script}:${language} COMMAND dawdle-drive run ${script} --lang ${language}
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endforeach()
    file(STRINGS ${script} sizes REGEX "^options .*--size")
    if(NOT sizes)
        list(APPEND runs ${script}:tall)
        add_test(NAME ${script}:tall COMMAND dawdle-drive run ${script} --lang en --size 540x1200
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
    set_tests_properties(${runs} PROPERTIES TIMEOUT 600)
    if(script MATCHES "^content/")
        set_tests_properties(${runs} PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)warning: ")
    endif()
endforeach()

add_test(NAME play COMMAND ${PROJECT_SOURCE_DIR}/tests/app/play_test.sh ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_test(NAME window COMMAND ${PROJECT_SOURCE_DIR}/tests/app/window_test.sh ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
# A real window shares the machine with nothing else, so that a busy one cannot starve its frames.
set_tests_properties(window PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)

# What a player hears of each game: they are about equally loud.
add_test(NAME mixes COMMAND dawdle-drive hear ${PROJECT_BINARY_DIR}/mixes all)
set_tests_properties(mixes PROPERTIES TIMEOUT 1200 COST 50)

# The same seed and input give the same run: every demo, played twice, ends alike.
add_test(NAME twice COMMAND dawdle-drive twice all)
set_tests_properties(twice PROPERTIES TIMEOUT 600 COST 50)

# A short soak of everything that opens, in shards that can run side by side.
foreach(shard RANGE 1 8)
    add_test(NAME soak:${shard} COMMAND dawdle-drive soak ${shard}/8 --frames 600)
    set_tests_properties(soak:${shard} PROPERTIES TIMEOUT 1200 COST 100)
    if(NOT DAWDLE_SANITIZE)
        add_test(NAME pictures:${shard} COMMAND dawdle-drive sheet ${PROJECT_BINARY_DIR}/pictures/${shard} ${shard}/8)
        set_tests_properties(pictures:${shard} PROPERTIES TIMEOUT 1200 COST 50)
    endif()
endforeach()
# A shorter one in the editions that differ most: the phone's, with its ads, and the level editor's.
foreach(edition android-home editor)
    foreach(shard RANGE 1 4)
        add_test(NAME soak:${edition}:${shard} COMMAND dawdle-drive soak ${shard}/4 --frames 200 --edition ${edition})
        set_tests_properties(soak:${edition}:${shard} PROPERTIES TIMEOUT 1200 COST 60)
    endforeach()
endforeach()

if(DAWDLE_SANITIZE)
    file(GLOB fuzzers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/fuzz/*_fuzz.cpp)
    foreach(source ${fuzzers})
        get_filename_component(fuzzer ${source} NAME_WE)
        dawdle_program(${fuzzer} ${source} ${game})
        target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
        # A fuzzer that makes its own seeds writes them into a corpus of its own first.
        file(READ ${source} text)
        set(corpus)
        if(text MATCHES "FuzzSeeds::Write")
            set(corpus ${PROJECT_BINARY_DIR}/fuzz/${fuzzer})
            file(MAKE_DIRECTORY ${corpus})
            set(corpus --seeds=${corpus} ${corpus})
        endif()
        add_test(NAME ${fuzzer} COMMAND ${fuzzer} -seed=1 -runs=50000 -max_total_time=10 -timeout=20 -close_fd_mask=2
                                        ${corpus})
    endforeach()
endif()
