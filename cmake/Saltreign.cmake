# Build helpers shared by every module.
#
#   saltreign_library(NAME [DEPS ...])   a static library of every .cpp in the calling folder and
#                                        its sub-folders, except those of a sub-folder that is a
#                                        library of its own (has a CMakeLists.txt); its include
#                                        root is the repository root.
#   saltreign_test(NAME [DEPS ...])      a GoogleTest binary of every .cpp in the calling folder
#                                        and its sub-folders, likewise, registered with CTest.
#   saltreign_bench(NAME SOURCES... [DEPS ...])

add_library(saltreign_options INTERFACE)
target_compile_options(saltreign_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(SALTREIGN_WERROR)
  target_compile_options(saltreign_options INTERFACE -Werror)
endif()
if(SALTREIGN_SANITIZE)
  # The alignment and null checks put a descriptor with relocations at nearly every memory
  # access: they made each sanitizer test program over 2 GB and the build dir outgrow the disk.
  # A null dereference is still reported by AddressSanitizer. A position-dependent link drops
  # the remaining descriptors' dynamic relocations.
  set(_saltreign_sanitizers -fsanitize=address,undefined -fno-sanitize=alignment,null)
  target_compile_options(saltreign_options INTERFACE ${_saltreign_sanitizers} -fno-omit-frame-pointer)
  target_link_options(saltreign_options INTERFACE ${_saltreign_sanitizers} -no-pie)
  # The sanitizers' checks hide from GCC which paths set a variable, so it reports reads of
  # values that are always set first (about thirty in this build). That one stays a warning
  # here; every other warning is an error as in dev.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(saltreign_options INTERFACE -Wno-error=maybe-uninitialized)
  endif()
endif()
target_include_directories(saltreign_options INTERFACE ${PROJECT_SOURCE_DIR})

# Whether the developer cheats are built reaches the code through one generated header
# (BuildCheats.h), not a define on every unit of the libraries that use them.
if(SALTREIGN_CHEATS)
  set(SALTREIGN_CHEATS_VALUE 1)
else()
  set(SALTREIGN_CHEATS_VALUE 0)
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildCheats.h.in
               ${PROJECT_BINARY_DIR}/generated/BuildCheats.h @ONLY)
# Not for the precompiled header, whose command then stays the same in every build folder: the
# no-cheat build takes the sanitizer build's header, and so its units, from the compiler cache.
target_include_directories(saltreign_options INTERFACE
  $<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,saltreign_pch>>:${PROJECT_BINARY_DIR}/generated>)

# LLVM's linker, where installed: it links a test program several times faster than the GNU
# linker and in less memory (the sanitizer build's programs above all). SALTREIGN_LLD=OFF keeps
# the compiler's default linker.
find_program(SALTREIGN_LLD_PROGRAM ld.lld)
if(SALTREIGN_LLD_PROGRAM)
  set(_saltreign_lld_default ON)
else()
  set(_saltreign_lld_default OFF)
endif()
option(SALTREIGN_LLD "Link with LLVM's linker (ld.lld)" ${_saltreign_lld_default})
if(SALTREIGN_LLD)
  if(NOT SALTREIGN_LLD_PROGRAM)
    message(FATAL_ERROR "SALTREIGN_LLD is on but ld.lld is not installed (scripts/setup installs it)")
  endif()
  target_link_options(saltreign_options INTERFACE -fuse-ld=lld)
endif()

# One precompiled header of the standard library, built once (target saltreign_pch) and reused
# by every library, test program and benchmark. It holds only standard headers, so the targets'
# own defines (SALTREIGN_CHEATS) do not touch it. Units still include
# what they use: clang-tidy and bench/build/report read them without it.
# -fpch-preprocess keeps the header's use in the compiler cache's preprocessed input.
if(SALTREIGN_PCH)
  target_compile_options(saltreign_options INTERFACE -fpch-preprocess)
  # With every standard header parsed ahead of the unit, GCC 12 inlines std::string's
  # concatenation differently and reports out-of-bounds copies that cannot happen (its known
  # false positive of -Warray-bounds on operator+); it stays a warning, not an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(saltreign_options INTERFACE -Wno-error=array-bounds)
  endif()
  set(_saltreign_pch_stub ${CMAKE_CURRENT_BINARY_DIR}/saltreign_pch.cpp)
  file(WRITE ${_saltreign_pch_stub} "")
  add_library(saltreign_pch STATIC ${_saltreign_pch_stub})
  target_link_libraries(saltreign_pch PRIVATE saltreign_options)
  target_precompile_headers(saltreign_pch PRIVATE
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <concepts> <coroutine> <cstddef>
    <cstdint> <cstring> <deque> <exception> <filesystem> <functional> <limits> <map> <memory>
    <mutex> <optional> <set> <shared_mutex> <span> <stdexcept> <string> <string_view> <tuple>
    <type_traits> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>)
endif()

function(saltreign_use_pch name)
  if(SALTREIGN_PCH)
    target_precompile_headers(${name} REUSE_FROM saltreign_pch)
  endif()
endfunction()

# The .cpp files of a library's (or test program's) folder and of its sub-folders, down to any
# sub-folder with a CMakeLists.txt of its own (that one is another library or test program).
# The globs are CONFIGURE_DEPENDS, so a new unit or a new sub-folder is picked up on the next
# build.
function(saltreign_folder_sources dir out)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${dir}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry} AND NOT EXISTS ${entry}/CMakeLists.txt)
      saltreign_folder_sources(${entry} below)
      list(APPEND sources ${below})
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(saltreign_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  saltreign_folder_sources(${CMAKE_CURRENT_SOURCE_DIR} sources)
  if(NOT sources)
    # A module that has only headers so far still gives a library to link.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC saltreign_options ${ARG_DEPS})
  saltreign_use_pch(${name})
  # As a test program's (below): eight sources in one unit cost far less than eight units, as
  # most of a unit's time goes on what the sources share. Each source's file-local names are
  # its own within the library (scripts/check-unit-names).
  # GCC takes a source included into a unit for a header, and warns of a class of external
  # linkage there whose field has a file-local type (a pimpl's Impl does). The unit is one
  # translation unit all the same, so that is sound here.
  if(SALTREIGN_UNITY_LIBS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(name MATCHES "^game_")
    set_property(GLOBAL APPEND PROPERTY SALTREIGN_GAME_LIBRARIES ${name})
  endif()
endfunction()

# A path of this build (the source tree's, a program's) reaches one small unit that the
# programs needing it link, not a define on each of their units: the compiler cache then
# answers every other unit of a clone in another folder.
function(saltreign_path_library name source definition)
  if(NOT TARGET ${name})
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/${source})
    target_link_libraries(${name} PRIVATE saltreign_options)
    target_compile_definitions(${name} PRIVATE ${definition})
  endif()
endfunction()

# The source tree's path, for the test programs and benchmarks (tests/support/SourceDir.cpp).
function(saltreign_source_dir_library)
  saltreign_path_library(saltreign_source_dir tests/support/SourceDir.cpp
                         SALTREIGN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# The match server program's path, for the tests that start it
# (tests/support/MatchServerProgram.cpp); the program is built before them.
function(saltreign_link_match_server name)
  saltreign_path_library(saltreign_matchserver_path tests/support/MatchServerProgram.cpp
                         SALTREIGN_MATCHSERVER="$<TARGET_FILE:saltreign_matchserver>")
  add_dependencies(${name} saltreign_matchserver)
  target_link_libraries(${name} PRIVATE saltreign_matchserver_path)
endfunction()

function(saltreign_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  saltreign_folder_sources(${CMAKE_CURRENT_SOURCE_DIR} sources)
  if(NOT sources)
    return()
  endif()
  # The game's and the engine's test programs share one main, which puts the registered static
  # state back before each test (tests/support/GameTestMain.cpp); the others use GoogleTest's own.
  if(name MATCHES "^test_game_")
    add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/GameTestMain.cpp)
    target_link_libraries(${name} PRIVATE saltreign_options ${ARG_DEPS} game_startup GTest::gmock
                                          GTest::gtest)
  elseif(name MATCHES "^test_engine_")
    add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/GameTestMain.cpp)
    target_link_libraries(${name} PRIVATE saltreign_options ${ARG_DEPS} engine_core GTest::gmock
                                          GTest::gtest)
  else()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE saltreign_options ${ARG_DEPS} GTest::gmock
                                          GTest::gtest_main)
  endif()
  saltreign_source_dir_library()
  target_link_libraries(${name} PRIVATE saltreign_source_dir)
  saltreign_use_pch(${name})
  # A test unit spends most of its time on the headers it shares with the program's other
  # units (parsing them, instantiating their templates, emitting their inline functions), so
  # eight sources compiled as one cost about a third of what they cost one by one. Each test
  # file therefore keeps its own helpers in a namespace of its own. The shared main stays apart.
  if(SALTREIGN_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/GameTestMain.cpp
      TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SALTREIGN_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
endfunction()

# Links every game library whole into the program: a unit that nothing the program calls is still
# there to be found (its classes' type information, its statics).
function(saltreign_link_game_whole name)
  get_property(game_libs GLOBAL PROPERTY SALTREIGN_GAME_LIBRARIES)
  target_link_libraries(${name} PRIVATE ${game_libs})
  set(archives)
  foreach(lib IN LISTS game_libs)
    list(APPEND archives "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${name} PRIVATE "LINKER:--whole-archive" ${archives}
                      "LINKER:--no-whole-archive")
endfunction()

# Every game library's source folder and archive, for the program that reads their symbols
# (tests/support/GameArchives.cpp): "folder|archive" entries joined by commas.
function(saltreign_link_game_archives name)
  get_property(game_libs GLOBAL PROPERTY SALTREIGN_GAME_LIBRARIES)
  set(entries)
  foreach(lib IN LISTS game_libs)
    get_target_property(dir ${lib} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    list(APPEND entries "${folder}|$<TARGET_FILE:${lib}>")
  endforeach()
  list(JOIN entries "," joined)
  saltreign_path_library(saltreign_game_archives tests/support/GameArchives.cpp
                         SALTREIGN_GAME_ARCHIVES="${joined}")
  target_link_libraries(${name} PRIVATE saltreign_game_archives)
endfunction()

function(saltreign_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  saltreign_source_dir_library()
  target_link_libraries(${name} PRIVATE saltreign_options ${ARG_DEPS} saltreign_source_dir
                                        saltreign_bench_main benchmark::benchmark)
  saltreign_use_pch(${name})
endfunction()

# Adds every listed sub-folder that has a CMakeLists.txt of its own.
function(saltreign_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
