// Random and mutated server streams through the frame reader and the codec, from
// a fixed seed: the same cases on every run (the libFuzzer target explores more).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "net/Socket/MessageCodec.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/CodecFuzz.h"

using Bytes = std::vector<uint8_t>;

namespace {

Bytes frameOf(uint16_t id, const Bytes& body) {
    size_t len = body.size() + 2;
    Bytes f = {uint8_t(len >> 8), uint8_t(len), uint8_t(id >> 8), uint8_t(id)};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

void mutate(Bytes& f, std::mt19937& rng) {
    if (f.empty()) return;
    switch (rng() % 6) {
        case 0:  // flip a few bits
            for (int i = 0, n = 1 + int(rng() % 4); i < n; ++i) f[rng() % f.size()] ^= uint8_t(1u << (rng() % 8));
            break;
        case 1:  // cut the body but keep the length field
            f.resize(4 + (f.size() > 4 ? rng() % (f.size() - 4) : 0));
            break;
        case 2: {  // a length field that lies
            uint16_t len = uint16_t(rng() % 8 == 0 ? rng() % 3 : rng());
            f[0] = uint8_t(len >> 8);
            f[1] = uint8_t(len);
            break;
        }
        case 3:  // a huge count or text length somewhere in the body
            if (f.size() > 6) {
                size_t at = 4 + rng() % (f.size() - 5);
                f[at] = 0x7F;
                f[at + 1] = 0xFF;
            }
            break;
        case 4:  // stray bytes
            f.insert(f.begin() + long(rng() % f.size()), uint8_t(rng()));
            break;
        default:  // random tail
            for (int i = 0, n = int(rng() % 16); i < n; ++i) f.push_back(uint8_t(rng()));
            break;
    }
}

}  // namespace

TEST(CodecReplay, RandomAndMutatedStreamsAreReadTheSameWhereverTheyAreCut) {
    std::mt19937 rng(0x5EED);
    const auto& classes = testsupport::fuzzClasses();
    const uint16_t ids[] = {100, 101, 107, 9002, 9005, 4300, 12002, 106, 1, 65535};
    size_t decoded = 0, malformed = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes input = {uint8_t(rng())};
        int frames = 1 + int(rng() % 5);
        for (int i = 0; i < frames; ++i) {
            Bytes f;
            if (rng() % 8 == 0) {
                for (int k = 0, n = int(rng() % 40); k < n; ++k) f.push_back(uint8_t(rng()));
            } else {
                auto message = testsupport::randomMessage(*classes[rng() % classes.size()], rng);
                Bytes body;
                Socket::MessageCodec::encodeMessage(*message, body);
                uint16_t id = ids[rng() % std::size(ids)];
                if (id == 12002) {
                    runtime::ByteArray z(body.data(), body.size());
                    z.compress();
                    body = z.data();
                }
                f = frameOf(id, body);
                if (rng() % 2) mutate(f, rng);
            }
            input.insert(input.end(), f.begin(), f.end());
        }
        auto outcome = testsupport::runCodecFuzzInput(input.data(), input.size());
        ASSERT_EQ(outcome.whole, outcome.chunked) << "round " << round;
        decoded += outcome.decoded;
        malformed += outcome.malformed;
    }
    // The corpus reaches both the sound and the malformed paths.
    EXPECT_GT(decoded, 1000u);
    EXPECT_GT(malformed, 100u);
}

TEST(CodecReplay, TheFuzzSeedsStillDecode) {
    // The worked 9002 frame, cut in pieces chosen by the first byte.
    Bytes input = {0x03, 0x00, 0x09, 0x23, 0x2A, 0x00, 0x78, 0x00, 0x03, 'a', 'b', 'c'};
    auto outcome = testsupport::runCodecFuzzInput(input.data(), input.size());
    ASSERT_EQ(outcome.chunked.size(), 1u);
    EXPECT_EQ(outcome.chunked[0].id, 9002);
    EXPECT_EQ(outcome.decoded, 1u);
}
