#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/utils/ByteArray.h"

namespace testsupport {

// A compressed texture file of one or more square levels of opaque DXT blocks
// (format 3: DXT1, format 5: DXT5), without PVRTC or ETC1 images.
inline std::shared_ptr<runtime::ByteArray> atfBytes(uint8_t format, uint8_t log2Size, uint8_t count) {
    std::vector<uint8_t> body = {format, log2Size, log2Size, count};
    size_t blockSize = format == 5 ? 16 : 8;
    for (int level = 0; level < count; ++level) {
        int side = std::max(1, (1 << log2Size) >> level);
        size_t blocks = static_cast<size_t>((side + 3) / 4) * ((side + 3) / 4);
        size_t length = blocks * blockSize;
        body.insert(body.end(), {uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)});
        for (size_t i = 0; i < blocks; ++i) {
            if (format == 5) body.insert(body.end(), {0xFF, 0xFF, 0, 0, 0, 0, 0, 0});  // alpha 255
            body.insert(body.end(), {0xE0, 0x07, 0xE0, 0x07, 0, 0, 0, 0});             // green
        }
        body.insert(body.end(), {0, 0, 0, 0, 0, 0});  // no PVRTC, no ETC1
    }
    std::vector<uint8_t> file = {
        'A', 'T', 'F', uint8_t(body.size() >> 16), uint8_t(body.size() >> 8), uint8_t(body.size())};
    file.insert(file.end(), body.begin(), body.end());
    return std::make_shared<runtime::ByteArray>(std::move(file));
}

}  // namespace testsupport
