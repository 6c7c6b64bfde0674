find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 box2d bullet openal sqlite3 physfs fmt pugixml protobuf-lite stb cpp-httplib openssl
    libzstd zlib alsa x11)
pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 cairo)
pkg_check_modules(GTEST REQUIRED IMPORTED_TARGET gmock gtest)
find_library(STK stk REQUIRED)
find_program(PROTOC protoc REQUIRED)

add_library(bake_libraries INTERFACE)
target_link_libraries(bake_libraries INTERFACE PkgConfig::BAKE ${STK})

# Every source is compiled with the same flags, so that one precompiled header serves them all.
add_library(headers INTERFACE)
target_include_directories(headers INTERFACE src tools tests)
target_include_directories(headers SYSTEM INTERFACE ${BAKE_INCLUDE_DIRS} ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(headers INTERFACE PkgConfig::ENGINE)
