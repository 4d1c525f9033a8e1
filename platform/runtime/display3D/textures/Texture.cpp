/*
 * Fills mip levels from pixels, bitmaps or ATF data. The compressed path reads the file's layout,
 * uploads the blocks untouched if the context supports one of their encodings, and otherwise
 * decodes them and goes through uploadLevel() like plain pixels. The upload itself is finished
 * before the call returns; async merely adds an event posted to the event loop.
 */
#include "platform/runtime/display3D/textures/Texture.h"

#include <span>

#include "platform/runtime/display3D/Context3D.h"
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
    // An offset equal to the length passes, and read() then reports the missing signature instead
    // of a RangeError.
    if (byteArrayOffset > data.length()) {
        throw RangeError("Offset " + std::to_string(byteArrayOffset) + " is past the end of the data", 2006);
    }
    AtfLayout layout = AtfDecoder::read(data, byteArrayOffset);
    if (layout.cubeMap) throw Error("A cube map cannot be uploaded into a 2D texture", 3675);
    if (layout.width != width() || layout.height != height()) {
        throw ArgumentError("Compressed texture of " + std::to_string(layout.width) + "x" +
                                std::to_string(layout.height) + " does not match the texture of " +
                                std::to_string(width()) + "x" + std::to_string(height()),
                            3677);
    }
    // Surplus levels on either side are ignored: a file with 11 levels fills just the largest one
    // of a single-level texture.
    int levels = layout.numTextures < levelCount() ? layout.numTextures : levelCount();

    // The first block format of the file that the GPU samples as it is; ETC1 blocks
    // are valid ETC2 blocks.
    struct Choice {
        AtfLayout::Family family;
        TextureEncoding encoding;
        size_t blockBytes;
    };
    const Choice opaque[] = {{AtfLayout::DXT, TextureEncoding::DXT1, 8},
                             {AtfLayout::ETC1, TextureEncoding::ETC1, 8},
                             {AtfLayout::ETC2, TextureEncoding::ETC2, 8}};
    const Choice alpha[] = {{AtfLayout::DXT, TextureEncoding::DXT5, 16}};
    // Array order is the order of preference. A file with both DXT1 and ETC1 uses ETC1 when the
    // context lacks DXT1.
    std::span<const Choice> choices = layout.formatCode == 5 ? std::span<const Choice>(alpha) : opaque;
    Context3D* context = link().context;
    bool uploaded = false;
    for (const Choice& c : choices) {
        if (!layout.has(c.family) || !context->supportsEncoding(c.encoding)) continue;
        // Every level is checked before the storage changes.
        for (int l = 0; l < levels; ++l) layout.blocks(0, l, c.family, c.blockBytes);
        // The encoding is settled before the first block goes in, because setting it in the GL
        // backend creates a texture with empty levels.
        useEncoding(c.encoding);
        contentsChange();
        for (int l = 0; l < levels; ++l) {
            std::span<const uint8_t> blocks = layout.blocks(0, l, c.family, c.blockBytes);
            backendUploadBlocks(static_cast<uint32_t>(l), layout.levelWidth(l), layout.levelHeight(l), blocks.data(),
                                blocks.size());
            markFilled(static_cast<uint32_t>(l));
        }
        uploaded = true;
        break;
    }
    // Reached when no stored family matches a supported encoding. decode() throws if it cannot
    // read the file's blocks either, and that happens before uploadLevel() touches the texture.
    if (!uploaded) {
        AtfImage image = AtfDecoder::decode(layout);
        for (int l = 0; l < levels; ++l) {
            uploadLevel(image.level(0, l).data(), image.levelWidth(l), image.levelHeight(l),
                        static_cast<uint32_t>(l), true);
        }
    }
    if (async) {
        // The weak reference keeps a pending event from prolonging the texture's life; if the
        // texture is gone when the task runs, no event is sent.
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
