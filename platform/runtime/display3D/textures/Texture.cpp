#include "platform/runtime/display3D/textures/Texture.h"

#include "platform/runtime/display3D/textures/AtfDecoder.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {

void Texture::uploadFromPixels(const uint32_t* premultipliedArgb, int sourceWidth, int sourceHeight,
                               uint32_t mipLevel) {
    uploadLevel(premultipliedArgb, sourceWidth, sourceHeight, mipLevel, false);
}

void Texture::uploadFromBitmapData(const BitmapData& source, uint32_t miplevel) {
    uploadLevel(source.data(), source.width(), source.height(), miplevel, false);
}

void Texture::uploadCompressedTextureFromByteArray(const ByteArray& data, uint32_t byteArrayOffset, bool async) {
    checkUsable("Texture");
    if (byteArrayOffset > data.length()) {
        throw RangeError("Offset " + std::to_string(byteArrayOffset) + " is past the end of the data", 2006);
    }
    AtfImage image = AtfDecoder::decode(data, byteArrayOffset);
    if (image.cubeMap) throw Error("A cube map cannot be uploaded into a 2D texture", 3675);
    if (image.width != width() || image.height != height()) {
        throw ArgumentError("Compressed texture of " + std::to_string(image.width) + "x" +
                                std::to_string(image.height) + " does not match the texture of " +
                                std::to_string(width()) + "x" + std::to_string(height()),
                            3677);
    }
    int levels = image.numTextures < levelCount() ? image.numTextures : levelCount();
    for (int l = 0; l < levels; ++l) {
        uploadLevel(image.level(0, l).data(), image.levelWidth(l), image.levelHeight(l), static_cast<uint32_t>(l),
                    true);
    }
    if (async) {
        std::weak_ptr<Object> self = weak_from_this();
        EventLoop::instance().post([self] {
            if (auto o = self.lock()) {
                Event ready(Event::TEXTURE_READY);
                static_cast<Texture*>(o.get())->dispatchEvent(ready);
            }
        });
    }
}

}  // namespace runtime
