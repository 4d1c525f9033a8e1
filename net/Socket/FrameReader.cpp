/*
 * Turns chunks of bytes into frames for a sink, keeping state between calls. feed passes each
 * chunk to process, which parses it in place or joins it to the kept tail, and parse calls the
 * sink for each complete frame. The sink may call feed or reset from inside a delivery: the first
 * is queued, and the second raises mResets, which tells parse and process to drop their positions.
 */
#include "net/Socket/FrameReader.h"

#include <cstddef>

namespace Socket {

void FrameReader::reset() {
    mQueued.clear();
    mContentLen = 0;
    mHaveLength = false;
    mOutOfStep = false;
    ++mResets;
    if (!mProcessing) {
        mBuf.clear();
        mHead = 0;
    } else {
        // The buffer may be under the parser: empty it once the parser is out.
        mHead = mBuf.size();
    }
}

void FrameReader::feed(const uint8_t* data, size_t size, Sink& sink) {
    if (size == 0 || mOutOfStep) return;
    if (mProcessing) {
        mQueued.emplace_back(data, data + size);
        return;
    }
    mProcessing = true;
    // Runs on an exception from the sink too; with mProcessing left true, later feeds would only
    // be queued.
    struct Done {
        FrameReader* r;
        ~Done() {
            r->mProcessing = false;
            if (r->mHead == r->mBuf.size()) {
                r->mBuf.clear();
                r->mHead = 0;
            }
        }
    } done{this};
    process(data, size, sink);
    while (!mQueued.empty()) {
        std::vector<uint8_t> chunk = std::move(mQueued.front());
        mQueued.pop_front();
        process(chunk.data(), chunk.size(), sink);
    }
}

void FrameReader::process(const uint8_t* data, size_t size, Sink& sink) {
    if (mHead == mBuf.size()) {
        mBuf.clear();
        mHead = 0;
        uint64_t resets = mResets;
        size_t used = parse(data, size, sink);
        if (mResets != resets) return;
        mBuf.assign(data + used, data + size);
        return;
    }
    // Compacting only when half is used up moves no more bytes than it drops: with 600 of 1000
    // read, 400 move.
    if (mHead > 0 && mHead >= mBuf.size() / 2) {
        mBuf.erase(mBuf.begin(), mBuf.begin() + static_cast<std::ptrdiff_t>(mHead));
        mHead = 0;
    }
    mBuf.insert(mBuf.end(), data, data + size);
    uint64_t resets = mResets;
    size_t used = parse(mBuf.data() + mHead, mBuf.size() - mHead, sink);
    if (mResets != resets) return;
    mHead += used;
}

size_t FrameReader::parse(const uint8_t* data, size_t size, Sink& sink) {
    size_t pos = 0;
    uint64_t resets = mResets;
    for (;;) {
        size_t avail = size - pos;
        if (!mHaveLength) {
            // The shortest valid frame is four bytes, so waiting for four holds back no complete
            // frame.
            if (avail < HEADLENGTH) return pos;
            mContentLen = static_cast<uint16_t>((data[pos] << 8) | data[pos + 1]);
            mHaveLength = true;
            pos += 2;
            avail -= 2;
        }
        if (mContentLen < 2) {
            // Reading the id anyway would take bytes of the next frame.
            uint16_t lengthField = mContentLen;
            mOutOfStep = true;
            mQueued.clear();
            sink.onOutOfStep(lengthField);
            return size;
        }
        // The length counts the id: a field of 5 means 2 id bytes and a body of 3.
        size_t need = mContentLen;
        if (avail < need) return pos;
        uint16_t id = static_cast<uint16_t>((data[pos] << 8) | data[pos + 1]);
        uint16_t lengthField = mContentLen;
        const uint8_t* body = data + pos + 2;
        size_t bodySize = need - 2;
        pos += need;
        mHaveLength = false;
        mContentLen = 0;
        sink.onFrame(id, lengthField, body, bodySize);
        if (mResets != resets) return pos;
    }
}

}  // namespace Socket
