# Build conventions: every source folder is one static library named after its
# path (engine/core -> engine_core), every test folder one test program
# (tests/engine/core -> test_engine_core). Sources are found by glob, so adding
# a file never means editing a list.

set(KNOCK_ROOT ${CMAKE_SOURCE_DIR})

# Physics must stay bit-deterministic: no fast-math, no host-specific target.
set(KNOCK_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)

# Debian 12's libstdc++ (12) calls its own deprecated std::get_temporary_buffer
# from std::stable_sort without hiding the warning, and clang 18 and later
# report it from inside the header at every stable_sort. Only a toolchain that
# does so loses that one warning; g++ and clang 14 still see every deprecated
# call of ours.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-Werror=deprecated-declarations")
check_cxx_source_compiles("#include <algorithm>
#include <vector>
int main() { std::vector<int> values{2, 1}; std::stable_sort(values.begin(), values.end()); return values[0]; }"
                          KNOCK_STABLE_SORT_IS_QUIET)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT KNOCK_STABLE_SORT_IS_QUIET)
  list(APPEND KNOCK_WARNINGS -Wno-deprecated-declarations)
endif()

function(knock_apply_flags target)
  target_compile_options(${target} PRIVATE ${KNOCK_WARNINGS} -ffp-contract=off)
  if(KNOCK_SANITIZE)
    # Undefined behaviour stops the program that meets it: by default the
    # sanitizer only prints, and the test or run still passes.
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                            -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    # Code that behaves differently under the sanitizers tests this one name,
    # instead of each compiler's own spelling of it.
    target_compile_definitions(${target} PUBLIC KNOCK_SANITIZED=1)
  endif()
endfunction()

# Adds every direct child folder of DIR that has a CMakeLists.txt.
function(knock_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# knock_library(DEPS a b c): a static library of every .cpp below this folder.
function(knock_library)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(RELATIVE_PATH rel ${KNOCK_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${KNOCK_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  knock_apply_flags(${name})
endfunction()

# knock_tests(DEPS a b c [LABELS l]): one GoogleTest program of every .cpp below this folder.
function(knock_tests)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(RELATIVE_PATH rel ${KNOCK_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  string(REGEX REPLACE "^tests_" "test_" name ${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${KNOCK_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  knock_apply_flags(${name})
  set(labels unit)
  if(ARG_LABELS)
    set(labels ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${KNOCK_ROOT}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;KNOCK_CONTENT_DIR=${KNOCK_ROOT}/content"
               LABELS "${labels}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# knock_bench(NAME DEPS a b c): one Google Benchmark program of the given .cpp files.
function(knock_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${KNOCK_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  knock_apply_flags(${name})
endfunction()
