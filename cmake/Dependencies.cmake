# Every third-party library the project uses, found once here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(ZLIB REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)

# The media libraries' pkg-config flags carry C library feature macros (-pthread, _REENTRANT,
# _DEFAULT_SOURCE, _XOPEN_SOURCE=600) that g++ already covers with its own _GNU_SOURCE. With
# the precompiled header they are dropped, so that every unit matches the one header.
if(SALTREIGN_PCH)
  foreach(_target SDL2::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_MIXER PkgConfig::BULLET
                  PkgConfig::ENET PkgConfig::GLEW)
    if(NOT TARGET ${_target})
      continue()
    endif()
    foreach(_property INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(_flags ${_target} ${_property})
      if(_flags)
        list(FILTER _flags EXCLUDE REGEX "^(-pthread|(-D)?_REENTRANT|(-D)?_DEFAULT_SOURCE|(-D)?_XOPEN_SOURCE(=.*)?)$")
        set_target_properties(${_target} PROPERTIES ${_property} "${_flags}")
      endif()
    endforeach()
  endforeach()
endif()

# Recast/Detour ship no CMake or pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(recastnavigation INTERFACE)
target_include_directories(recastnavigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recastnavigation INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

# asio is header-only.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(asio INTERFACE)
target_include_directories(asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(asio INTERFACE ASIO_STANDALONE)
target_link_libraries(asio INTERFACE Threads::Threads)

if(SALTREIGN_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SALTREIGN_BENCH)
  find_package(benchmark REQUIRED)
endif()
