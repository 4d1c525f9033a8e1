#pragma once
// Shared by the libFuzzer target and the deterministic replay test: runs bytes
// from outside through the frame reader and the message codec.
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "net/Socket/Message.h"

namespace testsupport {

struct FrameRecord {
    uint16_t id;
    std::vector<uint8_t> body;
    bool operator==(const FrameRecord&) const = default;
};

struct CodecFuzzOutcome {
    std::vector<FrameRecord> whole;    // frames found feeding the stream at once
    std::vector<FrameRecord> chunked;  // frames found feeding it in pieces
    size_t decoded = 0;
    size_t malformed = 0;
};

// The first byte picks how the rest is cut into pieces; the rest is the stream
// from the server. Every frame is decoded into the class the command map gives
// for its id, or else into one of all known classes chosen by the id, then
// written back and read again. Compressed ids are inflated with the cap.
CodecFuzzOutcome runCodecFuzzInput(const uint8_t* data, size_t size);

// Every class the fuzzing decodes into (client and server messages, records,
// and the codec's own test classes).
const std::vector<const Socket::ClassInfo*>& fuzzClasses();

// A message of the class with random field values and array lengths.
std::shared_ptr<Socket::Message> randomMessage(const Socket::ClassInfo& info, std::mt19937& rng, int depth = 0);

}  // namespace testsupport
