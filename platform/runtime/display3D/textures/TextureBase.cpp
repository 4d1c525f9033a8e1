/*
 * Keeps the bookkeeping that concrete textures share: the encoding of the storage, the filled
 * levels, the bytes held and the share in the context's totals. An upload passes its checks,
 * settles the encoding, announces the content change and only then reaches the backend. The
 * context can go away before the texture, so the totals are touched only while the link still
 * points to one.
 */
#include "platform/runtime/display3D/textures/TextureBase.h"

#include "platform/runtime/lang/Error.h"

namespace runtime {

const char* encodingName(TextureEncoding encoding) {
    switch (encoding) {
        case TextureEncoding::RGBA8: return "rgba8";
        case TextureEncoding::DXT1: return "dxt1";
        case TextureEncoding::DXT5: return "dxt5";
        case TextureEncoding::ETC1: return "etc1";
        case TextureEncoding::ETC2: return "etc2";
        case TextureEncoding::NONE: break;
    }
    return "none";
}

// Block formats cover 4x4 texels, so sides round up: a 5x3 level has 2x1 blocks, 16 bytes in DXT1
// and 32 in DXT5, against 60 in RGBA8.
uint64_t encodedLevelSize(TextureEncoding encoding, int width, int height) {
    uint64_t blocks = static_cast<uint64_t>((width + 3) / 4) * static_cast<uint64_t>((height + 3) / 4);
    switch (encoding) {
        case TextureEncoding::RGBA8: return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
        case TextureEncoding::DXT5: return blocks * 16;
        case TextureEncoding::DXT1:
        case TextureEncoding::ETC1:
        case TextureEncoding::ETC2: return blocks * 8;
        case TextureEncoding::NONE: break;
    }
    return 0;
}

TextureBase::TextureBase(std::shared_ptr<detail::ContextLink> link, int width, int height, std::string format,
                         bool optimizeForRenderToTexture, int levelCount)
    : mLink(std::move(link)), mWidth(width), mHeight(height), mFormat(std::move(format)),
      mOptimizeForRenderToTexture(optimizeForRenderToTexture), mLevelCount(levelCount),
      mId(detail::nextResourceId()) {
    if (mLink->context) ++mLink->textures;
}

// A disposed texture has already left the count. backendDispose() cannot be reached from here,
// because the derived part is already destroyed.
TextureBase::~TextureBase() {
    if (!mDisposed && mLink->context) --mLink->textures;
    setMemory(0);
}

// Swaps this texture's old share of the total for the new one: with a total of 5000, going from
// 1000 to 400 leaves 4400.
void TextureBase::setMemory(uint64_t bytes) {
    if (mLink->context) mLink->textureBytes = mLink->textureBytes - mMemoryBytes + bytes;
    mMemoryBytes = bytes;
}

void TextureBase::useEncoding(TextureEncoding encoding) {
    if (encoding == mEncoding) return;
    contentsChange();
    backendSetEncoding(encoding);
    mEncoding = encoding;
    mLevelsFilled = 0;
    uint64_t bytes = 0;
    // Sides halve per level but stop at 1: 8x2 with four levels in RGBA8 is 64 + 16 + 8 + 4 = 92
    // bytes.
    for (int level = 0; level < mLevelCount; ++level) {
        int w = mWidth >> level, h = mHeight >> level;
        bytes += encodedLevelSize(encoding, w < 1 ? 1 : w, h < 1 ? 1 : h);
    }
    setMemory(bytes);
}

void TextureBase::checkUsable(const char* what) const {
    if (isDisposed()) detail::throwDisposed(what ? what : className().c_str());
}

void TextureBase::uploadLevel(const uint32_t* pixels, int sourceWidth, int sourceHeight, uint32_t level, bool exact) {
    checkUsable();
    if (level >= static_cast<uint32_t>(mLevelCount)) {
        throw ArgumentError("Mip level " + std::to_string(level) + " does not exist in a " + std::to_string(mWidth) +
                                "x" + std::to_string(mHeight) + " texture",
                            3682);
    }
    int w = mWidth >> level, h = mHeight >> level;
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    if (!pixels || sourceWidth < 1 || sourceHeight < 1) throw ArgumentError("Invalid source pixels", 2007);
    bool fits = exact ? (sourceWidth == w && sourceHeight == h) : (sourceWidth >= w && sourceHeight >= h);
    if (!fits) {
        throw ArgumentError("Pixels of " + std::to_string(sourceWidth) + "x" + std::to_string(sourceHeight) +
                                (exact ? " do not match " : " are smaller than ") + "level " + std::to_string(level) +
                                " of " + std::to_string(w) + "x" + std::to_string(h),
                            2015);
    }
    // Must come before the level is marked, since a change of encoding clears every filled bit.
    useEncoding(TextureEncoding::RGBA8);
    contentsChange();
    backendUpload(level, w, h, pixels, sourceWidth);
    mLevelsFilled |= 1u << level;
}

// The backend is called only while the context lives; the flag makes a second call do nothing.
void TextureBase::dispose() {
    if (mDisposed) return;
    contentsChange();
    mDisposed = true;
    if (mLink->context) {
        backendDispose();
        --mLink->textures;
    }
    setMemory(0);
}

}  // namespace runtime
