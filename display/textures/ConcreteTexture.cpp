/*
 * Fills a GPU texture from a bitmap, compressed data or a plain colour, and makes it anew after
 * the GPU context was lost. Each way of filling it sets mDataUploaded and createBase resets it, so
 * the restore step can tell whether the owner's callback brought contents back. Only a texture
 * given a callback through setOnRestore takes part in restoring. The runtime type of mBase picks
 * the upload path: a power-of-two texture takes mip levels and compressed data, a rectangle
 * texture one bitmap.
 */
#include "display/textures/ConcreteTexture.h"

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "display/events/Event.h"
#include "display/utils/Color.h"
#include "display/utils/getNextPowerOfTwo.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/display3D/textures/RectangleTexture.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/display3D/textures/Texture.h"

namespace engine::textures {

using utils::Color;

ConcreteTexture::ConcreteTexture(std::shared_ptr<runtime::TextureBase> base, const std::string& format,
                                 int32_t width, int32_t height, bool mipMapping, bool premultipliedAlpha,
                                 bool optimizedForRenderTexture, double scale)
    : mBase(std::move(base)),
      mFormat(format),
      mWidth(width),
      mHeight(height),
      mMipMapping(mipMapping),
      mPremultipliedAlpha(premultipliedAlpha),
      mOptimizedForRenderTexture(optimizedForRenderTexture),
      mScale(scale <= 0 ? 1.0 : scale) {}

// The restore listener captures a bare this, so it must end before the object does.
ConcreteTexture::~ConcreteTexture() { removeRestoreListener(); }

void ConcreteTexture::dispose() {
    // A batch of this frame still waiting to be drawn with it is drawn first.
    if (core::Engine* engine = core::Engine::current(); engine && mBase && !mBase->isDisposed())
        engine->support().finishQuadBatchWith(*this);
    // mBase keeps pointing at the disposed texture, which is why the check above asks isDisposed
    // as well as for null.
    if (mBase) mBase->dispose();
    // Without this, the next context creation would build a new GPU texture for a disposed object.
    setOnRestore(nullptr);
    Texture::dispose();
}

void ConcreteTexture::uploadBitmap(const runtime::Bitmap& bitmap) {
    if (!bitmap.bitmapData()) throw runtime::ArgumentError("Bitmap has no bitmap data");
    uploadBitmapData(*bitmap.bitmapData());
}

void ConcreteTexture::uploadBitmapData(const runtime::BitmapData& data) {
    const runtime::BitmapData* source = &data;
    std::shared_ptr<runtime::BitmapData> potData;
    // A bitmap of another size is copied unscaled to the top-left corner: 100x60 in a 128x64
    // texture leaves a transparent margin at the right and bottom, and a larger one is cropped.
    if (data.width() != mWidth || data.height() != mHeight) {
        potData = std::make_shared<runtime::BitmapData>(mWidth, mHeight, true, 0);
        potData->copyPixels(data, data.rect(), runtime::Point(0, 0));
        source = potData.get();
    }

    if (auto* potTexture = dynamic_cast<runtime::Texture*>(mBase.get())) {
        potTexture->uploadFromBitmapData(*source, 0);
        // A source with a side of 1 gets no smaller levels, so the canvas below never has a zero
        // side.
        if (mMipMapping && source->width() > 1 && source->height() > 1) {
            int32_t currentWidth = source->width() >> 1;
            int32_t currentHeight = source->height() >> 1;
            uint32_t level = 1;
            // Every level is drawn from the full-size bitmap into the top-left of one canvas.
            runtime::BitmapData canvas(currentWidth, currentHeight, true, 0);
            runtime::Matrix transform(0.5, 0, 0, 0.5, 0, 0);
            runtime::Rectangle bounds;
            while (currentWidth > 0 || currentHeight > 0) {
                bounds.setTo(0, 0, currentWidth, currentHeight);
                canvas.fillRect(bounds, 0);
                canvas.draw(*source, &transform, nullptr, true);
                potTexture->uploadFromBitmapData(canvas, level++);
                // The scale accumulates because each level starts from the full bitmap: 0.5, then
                // 0.25, then 0.125. An 8x8 source gives levels 1 to 3 with sides 4, 2 and 1.
                transform.scale(0.5, 0.5);
                currentWidth >>= 1;
                currentHeight >>= 1;
            }
        }
    } else if (auto* rectTexture = dynamic_cast<runtime::RectangleTexture*>(mBase.get())) {
        rectTexture->uploadFromBitmapData(*source);
    } else {
        throw runtime::ArgumentError("Texture has no GPU texture to upload to");
    }
    mDataUploaded = true;
}

void ConcreteTexture::uploadAtfData(const runtime::ByteArray& data, int32_t offset, bool async,
                                    const UploadCallback& callback) {
    // A callback forces an asynchronous upload even when async is false, as it waits for the
    // "textureReady" event.
    bool isAsync = async || static_cast<bool>(callback);
    auto* potTexture = dynamic_cast<runtime::Texture*>(mBase.get());
    if (!potTexture) throw runtime::ArgumentError("Compressed data needs a power-of-two texture");
    if (offset < 0) throw runtime::RangeError("Invalid offset into compressed texture data");

    if (callback) {
        // Ends itself on the first "textureReady", then tells the caller; ended with the texture too.
        auto self = std::make_shared<runtime::Subscription>();
        *self = mBase->addEventListener(runtime::Event::TEXTURE_READY,
                                        runtime::Listener([this, callback, self](runtime::Event*) {
                                            self->cancel();
                                            callback(this);
                                        }));
        mListening += *self;
    }

    potTexture->uploadCompressedTextureFromByteArray(data, static_cast<uint32_t>(offset), isAsync);
    // Set at once, even while an asynchronous upload is still running: the flag means that
    // contents were supplied, not that they are ready.
    mDataUploaded = true;
}

void ConcreteTexture::clear(uint32_t color, double alpha) {
    runtime::Context3D& context = core::Engine::requireContext();
    // Premultiplied textures store colour already multiplied by alpha, with fractions cut off:
    // 0xFF8000 at alpha 0.5 becomes 0x7F4000.
    if (mPremultipliedAlpha && alpha < 1.0) {
        color = Color::rgb(static_cast<int32_t>(Color::getRed(color) * alpha),
                           static_cast<int32_t>(Color::getGreen(color) * alpha),
                           static_cast<int32_t>(Color::getBlue(color) * alpha));
    }
    context.setRenderToTexture(mBase, false, 0, 0);
    try {
        core::RenderSupport::clear(color, alpha);
    } catch (...) {
        // A failed clear leaves the texture as it was; the target is switched back regardless.
    }
    // The target becomes the back buffer, not whatever was set before, so a caller drawing into
    // another texture must set its target again.
    context.setRenderToBackBuffer();
    mDataUploaded = true;
}

void ConcreteTexture::createBase() {
    runtime::Context3D& context = core::Engine::requireContext();
    // Both sides must be powers of two: 256x128 gets a Texture, 300x128 a RectangleTexture.
    if (mWidth == utils::getNextPowerOfTwo(mWidth) && mHeight == utils::getNextPowerOfTwo(mHeight))
        mBase = context.createTexture(mWidth, mHeight, mFormat, mOptimizedForRenderTexture, 0);
    else
        mBase = context.createRectangleTexture(mWidth, mHeight, mFormat, mOptimizedForRenderTexture);
    mDataUploaded = false;
}

// The old listener goes first, so there is at most one. Lost-context handling must already be on
// and an engine current, otherwise the callback is dropped; switching it on later does not bring
// it back.
void ConcreteTexture::setOnRestore(std::function<void()> value) {
    removeRestoreListener();
    core::Engine* engine = core::Engine::current();
    if (core::Engine::handleLostContext() && value && engine) {
        mOnRestore = std::move(value);
        mRestoreListening += engine->addEventListener(events::Event::CONTEXT3D_CREATE,
                                                      events::EventListener([this] { onContextCreated(); }));
    } else {
        mOnRestore = nullptr;
    }
}

void ConcreteTexture::removeRestoreListener() { mRestoreListening.clear(); }

void ConcreteTexture::onContextCreated() {
    // The old GPU texture went with the lost context.
    createBase();
    if (mOnRestore) mOnRestore();
    // Still false only if the callback supplied nothing; the new texture is then cleared to full
    // transparency.
    if (!mDataUploaded) clear(0, 0.0);
}

}  // namespace engine::textures
