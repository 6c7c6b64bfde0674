file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE headers)
target_precompile_headers(precompiled PRIVATE cmake/precompiled.h)

# Each .proto file under src/ becomes <same path>.pb.h, compiled with the folder it is in.
file(GLOB_RECURSE protos CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/*.proto)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
set(generated_sources)
foreach(proto ${protos})
    string(REGEX REPLACE "\\.proto$" ".pb" stem ${PROJECT_BINARY_DIR}/generated/${proto})
    add_custom_command(OUTPUT ${stem}.cc ${stem}.h
        COMMAND ${PROTOC} --cpp_out=lite:${PROJECT_BINARY_DIR}/generated -I ${PROJECT_SOURCE_DIR}/src ${proto}
        DEPENDS src/${proto} VERBATIM)
    set_source_files_properties(${stem}.cc PROPERTIES COMPILE_OPTIONS -w SKIP_PRECOMPILE_HEADERS ON)
    list(APPEND generated_sources ${stem}.cc)
endforeach()
add_custom_target(generated DEPENDS ${generated_sources})

function(dawdle_compile target)
    target_link_libraries(${target} PRIVATE headers)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    add_dependencies(${target} generated)
endfunction()

# All sources below a folder, but for main.cpp and fuzzers' entry points.
function(dawdle_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(/main|_fuzz)\\.cpp$")
    string(REGEX REPLACE "^src/" "/generated/" generated_folder ${folder})
    set(own_generated ${generated_sources})
    list(FILTER own_generated INCLUDE REGEX "${generated_folder}/")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp ${sources} ${own_generated})
    dawdle_compile(${target})
endfunction()

function(dawdle_program name main)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
        add_executable(${name} ${main})
        dawdle_compile(${name})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
file(GLOB_RECURSE mains CONFIGURE_DEPENDS src/*/main.cpp tools/*/main.cpp)
