#include "platform/runtime/display3D/textures/TextureBase.h"

#include "platform/runtime/lang/Error.h"

namespace runtime {

TextureBase::TextureBase(std::shared_ptr<detail::ContextLink> link, int width, int height, std::string format,
                         bool optimizeForRenderToTexture, int levelCount)
    : mLink(std::move(link)), mWidth(width), mHeight(height), mFormat(std::move(format)),
      mOptimizeForRenderToTexture(optimizeForRenderToTexture), mLevelCount(levelCount),
      mId(detail::nextResourceId()) {}

void TextureBase::checkUsable(const char* what) const {
    if (isDisposed()) detail::throwDisposed(what);
}

void TextureBase::uploadLevel(const uint32_t* pixels, int sourceWidth, int sourceHeight, uint32_t level, bool exact) {
    checkUsable(className().c_str());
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
    backendUpload(level, w, h, pixels, sourceWidth);
    mLevelsFilled |= 1u << level;
}

void TextureBase::dispose() {
    if (mDisposed) return;
    mDisposed = true;
    if (mLink->context) backendDispose();
}

}  // namespace runtime
