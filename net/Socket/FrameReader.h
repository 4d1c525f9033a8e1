#pragma once
// Cuts the byte stream from the server back into frames: an unsigned 16-bit
// length (2 + body length), an unsigned 16-bit command id and the body, all
// big-endian. A frame split across any number of chunks, even inside its header,
// is delivered once when complete; every frame of a chunk is delivered, in
// order, before feed() returns. Complete frames are read straight from the
// chunk; only an incomplete tail is copied and kept.
//
// A length field below 2 cannot count the id, so nothing after it can be cut
// into frames: the reader reports it once and reads nothing more until reset().
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace Socket {

class FrameReader {
public:
    static constexpr size_t HEADLENGTH = 4;

    class Sink {
    public:
        virtual ~Sink() = default;
        // `lengthField` is the frame's length field as sent; `body` is valid only
        // during the call.
        virtual void onFrame(uint16_t id, uint16_t lengthField, const uint8_t* body, size_t size) = 0;
        // The stream is out of step at a frame with this length field (0 or 1).
        virtual void onOutOfStep(uint16_t /*lengthField*/) {}
    };

    // Delivers the frames that complete with these bytes to `sink`. A feed made
    // from inside a delivery is queued and processed after the current chunk.
    void feed(const uint8_t* data, size_t size, Sink& sink);
    // Forgets kept bytes, queued chunks and the frame under way, and reads again
    // after the stream went out of step. From inside a delivery it also stops
    // the delivery of the rest of the current chunk.
    void reset();

    // Bytes kept for the next chunk (a partial header or an incomplete frame).
    size_t pendingBytes() const { return mBuf.size() - mHead; }
    bool frameUnderWay() const { return mHaveLength; }
    bool outOfStep() const { return mOutOfStep; }

private:
    // Parses `data`; returns how many bytes were consumed.
    size_t parse(const uint8_t* data, size_t size, Sink& sink);
    void process(const uint8_t* data, size_t size, Sink& sink);

    std::vector<uint8_t> mBuf;  // kept bytes from mHead on
    size_t mHead = 0;
    uint16_t mContentLen = 0;
    bool mHaveLength = false;
    bool mProcessing = false;
    bool mOutOfStep = false;
    uint64_t mResets = 0;
    std::deque<std::vector<uint8_t>> mQueued;
};

}  // namespace Socket
