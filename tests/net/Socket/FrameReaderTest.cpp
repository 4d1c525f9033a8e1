/*
 * Feeds hand-built byte streams to a FrameReader and compares what reaches its sink with the
 * frames put in. On the wire a frame is a big-endian length, a big-endian id and the body; the
 * length counts the id and body but not itself. The recording sink keeps a copy of each delivery
 * and can run a hook inside it, which lets the later tests reset or feed the reader while it is
 * still working through a chunk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "net/Socket/FrameReader.h"

using Socket::FrameReader;
using Bytes = std::vector<uint8_t>;

namespace {

struct Frame {
    uint16_t id;
    uint16_t length;
    Bytes body;
    bool operator==(const Frame&) const = default;
};

struct Recorder : FrameReader::Sink {
    std::vector<Frame> frames;
    std::vector<uint16_t> outOfStep;
    std::function<void(const Frame&)> onEach;
    void onFrame(uint16_t id, uint16_t length, const uint8_t* body, size_t size) override {
        // Copies the body, so later comparisons do not depend on how long the reader keeps its
        // bytes.
        frames.push_back(Frame{id, length, Bytes(body, body + size)});
        // The hook gets a reference into `frames`; another push may reallocate the vector and
        // leave it dangling.
        if (onEach) onEach(frames.back());
    }
    void onOutOfStep(uint16_t length) override { outOfStep.push_back(length); }
};

Bytes frame(uint16_t id, const Bytes& body) {
    // The 2 is the id: body {1, 2, 3} with id 7 gives 00 05 00 07 01 02 03. The sum must fit 16
    // bits, so a body can have at most 65533 bytes.
    size_t len = body.size() + 2;
    Bytes f = {uint8_t(len >> 8), uint8_t(len), uint8_t(id >> 8), uint8_t(id)};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

// Three frames cut into two chunks at every byte position, and into single bytes.
TEST(FrameReader, DeliversEachFrameOnceWhereverTheStreamIsCut) {
    Bytes stream = concat({frame(9002, {0x00, 0x78, 0x00, 0x03, 'a', 'b', 'c'}), frame(106, {}), frame(7, {1, 2, 3})});
    std::vector<Frame> expected = {{9002, 9, {0x00, 0x78, 0x00, 0x03, 'a', 'b', 'c'}}, {106, 2, {}}, {7, 5, {1, 2, 3}}};
    // Both ends are included, so an empty chunk before or after the whole 22-byte stream is tried
    // too.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        Recorder rec;
        reader.feed(stream.data(), cut, rec);
        reader.feed(stream.data() + cut, stream.size() - cut, rec);
        EXPECT_EQ(rec.frames, expected) << "cut at " << cut;
        EXPECT_EQ(reader.pendingBytes(), 0u);
    }
    FrameReader reader;
    Recorder rec;
    for (uint8_t b : stream) reader.feed(&b, 1, rec);
    EXPECT_EQ(rec.frames, expected);
}

// A length field that cannot count the id leaves no frame boundary to go on
// from: reported once, nothing after it is read until the reader is reset.
TEST(FrameReader, ALengthFieldBelowTwoStopsReadingUntilReset) {
    for (uint8_t length : {0, 1}) {
        // The stream has 14 bytes: 64 puts the bad length and what follows in one chunk, 1 spreads
        // them over many feeds.
        for (size_t piece : {size_t(1), size_t(64)}) {
            FrameReader reader;
            Recorder rec;
            Bytes stream = concat({frame(7, {1}), {0x00, length, 0x00, 0x05}, frame(8, {2})});
            for (size_t at = 0; at < stream.size(); at += piece)
                reader.feed(stream.data() + at, std::min(piece, stream.size() - at), rec);
            Bytes later = frame(9, {3});
            reader.feed(later.data(), later.size(), rec);
            EXPECT_EQ(rec.frames, (std::vector<Frame>{{7, 3, {1}}})) << int(length) << " " << piece;
            EXPECT_EQ(rec.outOfStep, (std::vector<uint16_t>{length}));
            EXPECT_TRUE(reader.outOfStep());

            reader.reset();
            reader.feed(later.data(), later.size(), rec);
            EXPECT_EQ(rec.frames.back(), (Frame{9, 3, {3}}));
            EXPECT_EQ(rec.outOfStep.size(), 1u);
        }
    }
}

TEST(FrameReader, KeepsAnIncompleteFrameUntilItsRestArrives) {
    FrameReader reader;
    Recorder rec;
    // Gives a length field of 60002, which would turn negative if read as a signed 16-bit number.
    Bytes big(60000, 0xAB);
    Bytes stream = frame(1, big);
    // A large frame in small pieces: nothing until the last piece.
    size_t fed = 0;
    while (fed < stream.size()) {
        size_t n = std::min<size_t>(997, stream.size() - fed);
        reader.feed(stream.data() + fed, n, rec);
        fed += n;
        if (fed < stream.size()) {
            ASSERT_TRUE(rec.frames.empty());
        }
    }
    ASSERT_EQ(rec.frames.size(), 1u);
    EXPECT_EQ(rec.frames[0].body, big);
}

TEST(FrameReader, ResetFromADeliveryDropsTheRestOfTheChunk) {
    FrameReader reader;
    Recorder rec;
    rec.onEach = [&](const Frame& f) {
        if (f.id == 1) reader.reset();
    };
    // The last three bytes start a frame that never ends; left in the reader, they would corrupt
    // the header of frame 3 below.
    Bytes stream = concat({frame(1, {}), frame(2, {}), {0x00, 0x05, 0x00}});
    reader.feed(stream.data(), stream.size(), rec);
    EXPECT_EQ(rec.frames.size(), 1u);
    EXPECT_EQ(reader.pendingBytes(), 0u);
    EXPECT_FALSE(reader.frameUnderWay());
    Bytes next = frame(3, {9});
    reader.feed(next.data(), next.size(), rec);
    ASSERT_EQ(rec.frames.size(), 2u);
    EXPECT_EQ(rec.frames[1].id, 3);
}

TEST(FrameReader, AChunkFedDuringADeliveryComesAfterTheCurrentOne) {
    FrameReader reader;
    Recorder rec;
    // Declared outside the hook, so the bytes stay valid until the outer feed returns.
    Bytes late = frame(9, {});
    rec.onEach = [&](const Frame& f) {
        if (f.id == 1) reader.feed(late.data(), late.size(), rec);
    };
    Bytes stream = concat({frame(1, {}), frame(2, {})});
    reader.feed(stream.data(), stream.size(), rec);
    ASSERT_EQ(rec.frames.size(), 3u);
    EXPECT_EQ(rec.frames[1].id, 2);
    EXPECT_EQ(rec.frames[2].id, 9);
}
