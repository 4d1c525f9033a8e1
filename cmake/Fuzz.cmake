# libFuzzer target for the frame reader and the message codec; clang only
# (configure with CXX=clang++ -DVELMORA_FUZZ=ON, or run scripts/fuzz). It is
# built from the few sources it needs, so building it does not build the rest.
option(VELMORA_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(NOT VELMORA_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "VELMORA_FUZZ needs clang; no fuzz target is built with ${CMAKE_CXX_COMPILER_ID}")
  return()
endif()

file(GLOB fuzz_package_rows CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/net/Socket/*/Commands.cpp
  ${PROJECT_SOURCE_DIR}/net/Socket/*/Messages.cpp)
add_executable(velmora_fuzz_net
  ${PROJECT_SOURCE_DIR}/tests/fuzz/NetCodecFuzz.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/CodecFuzz.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/CodecTestMessages.cpp
  ${PROJECT_SOURCE_DIR}/net/Socket/Message.cpp
  ${PROJECT_SOURCE_DIR}/net/Socket/MessageCodec.cpp
  ${PROJECT_SOURCE_DIR}/net/Socket/FrameReader.cpp
  ${PROJECT_SOURCE_DIR}/net/Socket/CommandMap.cpp
  ${PROJECT_SOURCE_DIR}/platform/runtime/utils/ByteArray.cpp
  ${PROJECT_SOURCE_DIR}/platform/runtime/lang/Object.cpp
  ${PROJECT_SOURCE_DIR}/platform/runtime/lang/Fields.cpp
  ${fuzz_package_rows})
set(fuzz_flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
target_compile_options(velmora_fuzz_net PRIVATE ${fuzz_flags})
target_link_options(velmora_fuzz_net PRIVATE ${fuzz_flags})
target_link_libraries(velmora_fuzz_net PRIVATE velmora_options ZLIB::ZLIB)

# A bounded run; new inputs go to the build tree, the seeds stay untouched.
enable_testing()
set(fuzz_corpus ${PROJECT_BINARY_DIR}/fuzz-corpus/net_codec)
file(MAKE_DIRECTORY ${fuzz_corpus})
add_test(NAME fuzz.net_codec
  COMMAND velmora_fuzz_net -max_total_time=20 -timeout=10 -rss_limit_mb=1024 -print_final_stats=1
          ${fuzz_corpus} ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/net_codec)
set_tests_properties(fuzz.net_codec PROPERTIES TIMEOUT 180)
