// libFuzzer entry: bytes from the server through the frame reader and the codec.
#include <cstddef>
#include <cstdint>

#include "tests/support/CodecFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto outcome = testsupport::runCodecFuzzInput(data, size);
    // Where the stream is cut must not change the frames found.
    if (outcome.whole != outcome.chunked) __builtin_trap();
    return 0;
}
