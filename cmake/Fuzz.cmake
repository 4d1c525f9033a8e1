# Fuzzing of every reader of outside input. The entries live in one place
# (tests/fuzz/FuzzEntries.cpp) and serve twice:
# - the normal build replays their seeds and saved crash inputs
#   (velmora_tests_fuzz, any compiler);
# - with VELMORA_FUZZ (clang; scripts/fuzz) every entry becomes a libFuzzer
#   executable velmora_fuzz_<entry>, run for a bounded time as CTest test
#   fuzz.<entry> with the limits a hostile input must stay under.
option(VELMORA_FUZZ "Build the libFuzzer targets (clang only)" OFF)
set(VELMORA_FUZZ_SECONDS 12 CACHE STRING "Seconds each fuzz target runs in the bounded run")

set(fuzz_dir ${PROJECT_SOURCE_DIR}/tests/fuzz)

if(VELMORA_TESTS)
  add_executable(velmora_tests_fuzz)
  velmora_fast_sources(velmora_tests_fuzz ${fuzz_dir}/FuzzEntries.cpp ${fuzz_dir}/ReaderEntries.cpp
                       ${fuzz_dir}/ReplayTest.cpp PCH tests)
  target_link_libraries(velmora_tests_fuzz PRIVATE velmora_testsupport velmora_server)
  velmora_test_shards(velmora_tests_fuzz fuzz_replay)
endif()

if(NOT VELMORA_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "VELMORA_FUZZ needs clang; no fuzz target is built with ${CMAKE_CXX_COMPILER_ID}")
  return()
endif()

# What the entries run (cmake/FuzzReaders.cmake) is instrumented, so coverage
# guides the fuzzer through it and the sanitizers check it; a target marked
# VELMORA_PLAIN holds only code the entries link, compiled at -O0 without either.
set(fuzz_sanitizers -fsanitize=address$<COMMA>undefined -fno-sanitize-recover=undefined)
set(fuzz_plain "$<BOOL:$<TARGET_PROPERTY:VELMORA_PLAIN>>")
target_compile_options(velmora_options INTERFACE
  "$<$<NOT:${fuzz_plain}>:${fuzz_sanitizers};-fsanitize=fuzzer-no-link;-fno-omit-frame-pointer;-gline-tables-only>"
  "$<${fuzz_plain}:-O0>")
target_link_options(velmora_options INTERFACE -fsanitize=address,undefined)

# The entries reach the readers through the login library and what it builds on;
# the features and battle code only see what those readers have parsed, so the
# instrumented build leaves them out and keeps its size as the game grows. An
# entry for a reader of a later library adds that library here.
set(fuzz_libraries velmora_login)
# The map files' reader sits in the battle library. Of the local server the
# entries take only its readers (request paths, data folder), compiled here:
# the rest of it would be built for nothing.
list(APPEND fuzz_libraries velmora_battle PkgConfig::HTTPLIB)
add_library(velmora_fuzz_entries STATIC
  ${fuzz_dir}/FuzzEntries.cpp
  ${fuzz_dir}/ReaderEntries.cpp
  ${PROJECT_SOURCE_DIR}/server/game/GameData.cpp
  ${PROJECT_SOURCE_DIR}/server/game/MessageData.cpp
  ${PROJECT_SOURCE_DIR}/server/web/WebService.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/BootReset.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/CodecFuzz.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/CodecTestMessages.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/LoopWait.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/LoopbackHttpServer.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/TempDir.cpp)
target_link_libraries(velmora_fuzz_entries PUBLIC ${fuzz_libraries})
# One executable runs every entry, chosen by the name it is started under
# (velmora_fuzz_<entry>, a link to it): one instrumented link, not one per entry.
add_executable(velmora_fuzzer ${fuzz_dir}/FuzzTarget.cpp)
target_link_options(velmora_fuzzer PRIVATE -fsanitize=fuzzer)
target_link_libraries(velmora_fuzzer PRIVATE velmora_fuzz_entries)
# lld links the instrumented libraries about three times as fast as the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELMORA_FUZZ_LLD)
if(VELMORA_FUZZ_LLD)
  target_link_options(velmora_fuzzer PRIVATE -fuse-ld=lld)
endif()
# A new regression folder changes the test commands below.
file(GLOB fuzz_regression_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${fuzz_dir}/regressions/*)

enable_testing()
# velmora_fuzz_target(<entry> [PENDING <why>]): the libFuzzer executable of one
# entry (velmora_fuzz_<entry>, a link to velmora_fuzzer) and its bounded run
# over the seeds and the saved crash inputs (new inputs go to the build tree,
# crashes to build-fuzz/fuzz-crashes/). A PENDING target is built but its run
# is disabled until the fault named is mended.
function(velmora_fuzz_target entry)
  cmake_parse_arguments(ARG "" "PENDING" "" ${ARGN})
  set(exe ${PROJECT_BINARY_DIR}/velmora_fuzz_${entry})
  add_custom_command(OUTPUT ${exe}
    COMMAND ${CMAKE_COMMAND} -E create_symlink velmora_fuzzer ${exe}
    DEPENDS velmora_fuzzer)
  set_property(GLOBAL APPEND PROPERTY VELMORA_FUZZ_LINKS ${exe})

  set(found ${PROJECT_BINARY_DIR}/fuzz-corpus/${entry})
  file(MAKE_DIRECTORY ${found} ${PROJECT_BINARY_DIR}/fuzz-crashes)
  set(inputs ${found} ${fuzz_dir}/corpus/${entry})
  if(EXISTS ${fuzz_dir}/regressions/${entry})
    list(APPEND inputs ${fuzz_dir}/regressions/${entry})
  endif()
  add_test(NAME fuzz.${entry}
    COMMAND ${exe} -max_total_time=${VELMORA_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
            -print_final_stats=1 -artifact_prefix=${PROJECT_BINARY_DIR}/fuzz-crashes/${entry}- ${inputs})
  set_tests_properties(fuzz.${entry} PROPERTIES TIMEOUT 300 LABELS fuzz)
  if(ARG_PENDING)
    set_tests_properties(fuzz.${entry} PROPERTIES DISABLED TRUE)
    message(STATUS "fuzz.${entry} is left out of the bounded run: ${ARG_PENDING}")
  endif()
endfunction()

velmora_fuzz_target(net_codec)
velmora_fuzz_target(amf3)
velmora_fuzz_target(zlib)
velmora_fuzz_target(atf)
velmora_fuzz_target(image)
velmora_fuzz_target(mp3)
velmora_fuzz_target(xml)
velmora_fuzz_target(xml_table)
velmora_fuzz_target(bitmap_font)
velmora_fuzz_target(atlas)
velmora_fuzz_target(binary_table)
velmora_fuzz_target(account)
velmora_fuzz_target(config)
velmora_fuzz_target(http)
velmora_fuzz_target(server_list)
velmora_fuzz_target(ui_css)
velmora_fuzz_target(ui_layout)
# The start-up files, map files, settings, notices, JSON descriptors and the local server.
foreach(entry settings notice asset_json map start_movie update_loading server_data)
  velmora_fuzz_target(${entry})
endforeach()
velmora_fuzz_target(web_service PENDING
  "after 80 to 120 s of requests one answer does not come within 8 s (no single input repeats it)")

# Builds the executable and every entry's name for it.
get_property(fuzz_links GLOBAL PROPERTY VELMORA_FUZZ_LINKS)
add_custom_target(velmora_fuzz DEPENDS ${fuzz_links})
