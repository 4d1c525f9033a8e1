# Shared compile settings for every target of the project.
add_library(velmora_options INTERFACE)
target_compile_options(velmora_options INTERFACE -Wall -Wextra -Wno-unused-parameter
  # A test fixture in an anonymous namespace is fine; GCC only warns once the
  # test file is compiled as part of a batch.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
target_include_directories(velmora_options INTERFACE ${PROJECT_SOURCE_DIR})
# lld links a test executable about six times as fast as the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELMORA_LLD)
if(VELMORA_LLD)
  target_link_options(velmora_options INTERFACE -fuse-ld=lld)
endif()
# CI (.ci/run) turns warnings into errors; the test and release builds have none.
option(VELMORA_WERROR "Treat compiler warnings as errors" OFF)
if(VELMORA_WERROR)
  target_compile_options(velmora_options INTERFACE -Werror)
endif()

# Build speed (docs/ARCHITECTURE.md, "Build"): sources are compiled in
# batches, and each target precompiles the headers most of its sources read.
option(VELMORA_UNITY "Compile the sources of a target in batches" ON)
# A batch spends much of its time on the headers its files share: 25 files a
# batch compile in a quarter less time than 10, and still make enough compiler
# calls to keep two cores busy.
if(VELMORA_FUZZ)
  include(${CMAKE_CURRENT_LIST_DIR}/FuzzReaders.cmake)
endif()
set(VELMORA_BATCH_SIZE 25 CACHE STRING "Sources per batch of a unity build")
option(VELMORA_PCH "Precompile the most included headers" ON)

set(VELMORA_UNITY_ALONE
  # Replaces operator new and delete; the benchmarks must not see it inline.
  bench/support/AllocCounter.cpp)
# Headers that most sources of every target read; written as they are found
# through the include path, so the generated files hold no absolute path and
# ccache shares entries between checkouts.
set(VELMORA_PCH_HEADERS
  <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <utility> <vector>
  <platform/runtime/lang/Error.h> <platform/runtime/lang/Object.h>
  <platform/runtime/lang/Value.h> <platform/runtime/lang/Delegate.h>)

# velmora_test_code(<target>): in the test build this code compiles at -O0, about
# twice as fast as -O1. The tests spend their time in the GL driver, the image
# libraries and the engine's per-frame code, so only the engine's folders
# (VELMORA_TEST_FAST_FOLDERS) keep -O1; the tests', benchmarks', features' and
# local server's code and the other folders take -O0.
set(VELMORA_TEST_FAST_FOLDERS platform display)
function(velmora_test_code target)
  if(VELMORA_TEST_BUILD)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# The precompiled headers are built once per kind of target and reused by every
# target of that kind, which has the same flags: libraries and features (lib),
# test executables (tests, with GoogleTest), benchmarks (bench).
function(velmora_pch_kind kind)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
  set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "" @ONLY)
  add_library(velmora_pch_${kind} STATIC ${source})
  target_link_libraries(velmora_pch_${kind} PRIVATE velmora_options ${ARG_LINK})
  target_precompile_headers(velmora_pch_${kind} PRIVATE ${VELMORA_PCH_HEADERS} ${ARG_HEADERS})
  if(kind STREQUAL "tests" OR kind STREQUAL "bench")
    velmora_test_code(velmora_pch_${kind})
  endif()
  # ccache caches compilations with a clang precompiled header only without its timestamp.
  target_compile_options(velmora_pch_${kind} PUBLIC "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endfunction()
# A clang precompiled header holds the absolute paths of the tree it was built
# in, so ccache cannot share what compiled over one between checkouts (a fresh
# clone, the skeleton test's scratch tree). In clang's test build the game's
# code, which clang compiles as fast without, takes none; tests and benchmarks
# keep theirs. The fuzz build keeps all: its header check leans on them.
set(VELMORA_PCH_KINDS lib plain tests bench)
if(VELMORA_TEST_BUILD AND NOT VELMORA_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(VELMORA_PCH_KINDS tests bench)
endif()
if(VELMORA_PCH)
  if("lib" IN_LIST VELMORA_PCH_KINDS)
    velmora_pch_kind(lib LINK velmora::deps_platform)
  endif()
  if(VELMORA_FUZZ)
    velmora_pch_kind(plain LINK velmora::deps_platform)
    set_target_properties(velmora_pch_plain PROPERTIES VELMORA_PLAIN ON)
  endif()
  if(VELMORA_TESTS)
    find_package(GTest REQUIRED)
    velmora_pch_kind(tests HEADERS <gtest/gtest.h> LINK velmora::deps_platform GTest::gtest)
  endif()
  if(VELMORA_BENCH)
    find_package(benchmark REQUIRED)
    velmora_pch_kind(bench HEADERS <benchmark/benchmark.h> LINK velmora::deps_platform benchmark::benchmark)
  endif()
endif()

# velmora_fast_sources(<target> <sources...> [PCH lib|tests|bench]): adds the
# sources to the target in batches of VELMORA_BATCH_SIZE (one generated file
# per batch that includes them by their path from the source root), and the
# precompiled headers of that kind (lib unless given). A source that cannot
# share a batch goes in VELMORA_UNITY_ALONE (its path from the source root).
function(velmora_fast_sources target)
  cmake_parse_arguments(ARG "" "PCH" "" ${ARGN})
  set(sources ${ARG_UNPARSED_ARGUMENTS})
  list(SORT sources)
  if(VELMORA_UNITY AND VELMORA_BATCH_SIZE GREATER 1)
    set(batched)
    set(alone)
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${source})
      if(rel IN_LIST VELMORA_UNITY_ALONE)
        list(APPEND alone ${source})
      else()
        list(APPEND batched ${source})
      endif()
    endforeach()
    set(generated)
    set(text "")
    set(count 0)
    set(index 0)
    list(LENGTH batched total)
    foreach(source IN LISTS batched)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${source})
      string(APPEND text "#include \"${rel}\"\n")
      math(EXPR count "${count} + 1")
      math(EXPR total "${total} - 1")
      if(count EQUAL VELMORA_BATCH_SIZE OR total EQUAL 0)
        set(out ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${index}.cpp)
        # Written only when it changes, so a reconfigure rebuilds nothing.
        file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
        list(APPEND generated ${out})
        set(text "")
        set(count 0)
        math(EXPR index "${index} + 1")
      endif()
    endforeach()
    # Only the batches are the target's sources: marking the originals as
    # headers would hide them from other targets that compile them (the fuzzer).
    target_sources(${target} PRIVATE ${generated} ${alone})
  else()
    target_sources(${target} PRIVATE ${sources})
  endif()
  if(ARG_PCH STREQUAL "tests" OR ARG_PCH STREQUAL "bench")
    velmora_test_code(${target})
  endif()
  if(NOT ARG_PCH)
    set(ARG_PCH lib)
  endif()
  if(VELMORA_PCH AND ARG_PCH IN_LIST VELMORA_PCH_KINDS)
    target_precompile_headers(${target} REUSE_FROM velmora_pch_${ARG_PCH})
    target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
  endif()
endfunction()

# Each test executable runs as a few processes (gtest shards), not one process
# per test: starting a process per test costs more than most tests. Only
# failures are printed, with the trace lines of the failing test; each process
# leaves its results in test-results/ for the count that scripts/test prints.
# Run one test with the executable itself: velmora_tests_display --gtest_filter=...
set(VELMORA_TEST_SHARDS 2 CACHE STRING "Processes per test executable")

# velmora_test_shards(<executable> <name>): registers the executable as the
# CTest tests <name>.0, <name>.1, ...
function(velmora_test_shards executable name)
  math(EXPR last "${VELMORA_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(test ${name})
    if(VELMORA_TEST_SHARDS GREATER 1)
      set(test ${name}.${shard})
    endif()
    add_test(NAME ${test} COMMAND ${executable} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # Label gtest: scripts/test runs these executables whole instead (its second pass).
    set_tests_properties(${test} PROPERTIES LABELS gtest ENVIRONMENT
      "VELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR};GTEST_TOTAL_SHARDS=${VELMORA_TEST_SHARDS};GTEST_SHARD_INDEX=${shard};GTEST_OUTPUT=xml:${PROJECT_BINARY_DIR}/test-results/${test}.xml")
  endforeach()
endfunction()

# velmora_fuzz_split_sources(<sources var> <plain var>): keeps in <sources var>
# what VELMORA_FUZZ_READERS names and moves the rest to <plain var>. An entry is
# a path from the root or its beginning; a "*" in it stands for any part of a
# path, slashes included.
function(velmora_fuzz_split_sources sources_var plain_var)
  set(read)
  set(plain)
  foreach(source IN LISTS ${sources_var})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${source})
    set(reader FALSE)
    foreach(prefix IN LISTS VELMORA_FUZZ_READERS)
      if(prefix MATCHES "\\*")
        string(REPLACE "*" ".*" pattern "^${prefix}")
        if(rel MATCHES "${pattern}")
          set(reader TRUE)
          break()
        endif()
        continue()
      endif()
      string(FIND "${rel}" "${prefix}" at)
      if(at EQUAL 0)
        set(reader TRUE)
        break()
      endif()
    endforeach()
    if(reader)
      list(APPEND read ${source})
    else()
      list(APPEND plain ${source})
    endif()
  endforeach()
  set(${sources_var} ${read} PARENT_SCOPE)
  set(${plain_var} ${plain} PARENT_SCOPE)
endfunction()

# velmora_library(<folder> DEPS <targets>): a static library velmora_<folder> from
# every .cpp below <folder>/, and, when tests/<folder>/ has sources, a test
# executable velmora_tests_<folder> registered with CTest.
function(velmora_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(VELMORA_FUZZ AND sources)
    velmora_fuzz_split_sources(sources plain)
    if(plain)
      add_library(velmora_${folder}_plain STATIC)
      set_target_properties(velmora_${folder}_plain PROPERTIES VELMORA_PLAIN ON)
      velmora_fast_sources(velmora_${folder}_plain ${plain} PCH plain)
      # Plain and instrumented halves call each other: a cycle of static
      # libraries, which CMake repeats on the link line.
      target_link_libraries(velmora_${folder}_plain PUBLIC velmora_options ${ARG_DEPS} velmora_${folder})
    endif()
  endif()
  if(NOT sources)
    # A folder whose first sources have not landed yet still gives a library.
    set(sources ${PROJECT_BINARY_DIR}/empty_${folder}.cpp)
    file(WRITE ${sources} "")
    add_library(velmora_${folder} STATIC ${sources})
  else()
    add_library(velmora_${folder} STATIC)
    velmora_fast_sources(velmora_${folder} ${sources})
  endif()
  target_link_libraries(velmora_${folder} PUBLIC velmora_options ${ARG_DEPS})
  if(NOT folder IN_LIST VELMORA_TEST_FAST_FOLDERS)
    velmora_test_code(velmora_${folder})
  endif()
  if(TARGET velmora_${folder}_plain)
    target_link_libraries(velmora_${folder} PUBLIC velmora_${folder}_plain)
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMORA_LIBRARIES ${folder})
endfunction()
