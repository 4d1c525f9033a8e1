/*
 * Uploads plain pixels or compressed data into mip levels through the inherited uploadLevel.
 * Compressed data first goes through one process-wide decoder, which must be installed beforehand.
 * An async upload does the same work before returning; only its ready event is left to
 * PendingCalls.
 */
#include "platform/runtime/Texture.h"

#include "platform/runtime/ByteArray.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/PendingCalls.h"

namespace runtime {

namespace {
CompressedTextureDecoder& decoderSlot() {
    static CompressedTextureDecoder decoder;
    return decoder;
}
}  // namespace

CompressedTextureDecoder Texture::setCompressedTextureDecoder(CompressedTextureDecoder decoder) {
    CompressedTextureDecoder previous = std::move(decoderSlot());
    decoderSlot() = std::move(decoder);
    return previous;
}

void Texture::uploadFromPixels(const uint32_t* premultipliedArgb, int sourceWidth, int sourceHeight,
                               uint32_t mipLevel) {
    uploadLevel(premultipliedArgb, sourceWidth, sourceHeight, mipLevel, false);
}

void Texture::uploadCompressedTextureFromByteArray(const ByteArray& data, uint32_t byteArrayOffset, bool async) {
    checkUsable("Texture");
    // An offset equal to the length passes and leaves the decoder no bytes to read.
    if (byteArrayOffset > data.length()) {
        throw RangeError("Offset " + std::to_string(byteArrayOffset) + " is past the end of the data", 2006);
    }
    if (!decoderSlot()) throw Error("No decoder for compressed texture data is installed");
    std::vector<CompressedTextureLevel> levels = decoderSlot()(data, byteArrayOffset);
    if (levels.empty()) throw Error("Compressed texture data holds no image");
    for (const CompressedTextureLevel& l : levels) {
        // Each level is checked just before its upload, so levels ahead of a mismatched one are
        // already uploaded when this throws.
        if (l.pixels.size() != static_cast<size_t>(l.width) * static_cast<size_t>(l.height)) {
            throw Error("Decoded texture level " + std::to_string(l.level) + " has the wrong number of pixels");
        }
        uploadLevel(l.pixels.data(), l.width, l.height, l.level, true);
    }
    if (async) {
        // The queued call holds no ownership: a texture destroyed before the next turn simply gets
        // no event.
        std::weak_ptr<Object> self = weak_from_this();
        PendingCalls::post([self] {
            if (auto o = self.lock()) {
                // The cast holds because the pointer was taken from this Texture.
                auto* texture = static_cast<Texture*>(o.get());
                Event ready(Event::TEXTURE_READY);
                texture->dispatchNativeEvent(ready);
            }
        });
    }
}

}  // namespace runtime
