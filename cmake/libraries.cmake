find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    bullet epoxy freetype2 libunibreak openal openxr sdl2 sndfile spdlog sqlite3 stb x11 yaml-cpp)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)

# Recast and Detour come without a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Navigation INTERFACE)
target_include_directories(Navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(Navigation INTERFACE ${${name}_LIBRARY})
endforeach()
