#pragma once
// The texture that owns one GPU texture: uploads, clears, and recreates it
// after a loss of the GPU context through a restore callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "display/textures/Texture.h"
#include "platform/runtime/lang/Subscription.h"

namespace runtime {
class Event;
}

namespace engine::textures {

class ConcreteTexture : public Texture {
public:
    // `width` and `height` in pixels; a scale of zero or less becomes 1.
    ConcreteTexture(std::shared_ptr<runtime::TextureBase> base, const std::string& format, int32_t width,
                    int32_t height, bool mipMapping, bool premultipliedAlpha, bool optimizedForRenderTexture = false,
                    double scale = 1);
    ~ConcreteTexture() override;

    void dispose() override;

    double width() const override { return mWidth / mScale; }
    double height() const override { return mHeight / mScale; }
    double nativeWidth() const override { return mWidth; }
    double nativeHeight() const override { return mHeight; }
    double scale() const override { return mScale; }
    const std::shared_ptr<runtime::TextureBase>& base() const override { return mBase; }
    ConcreteTexture* root() const override { return const_cast<ConcreteTexture*>(this); }
    const std::string& format() const override { return mFormat; }
    bool mipMapping() const override { return mMipMapping; }
    bool premultipliedAlpha() const override { return mPremultipliedAlpha; }
    bool optimizedForRenderTexture() const { return mOptimizedForRenderTexture; }

    void uploadBitmap(const runtime::Bitmap& bitmap);
    // Pads or cuts the bitmap to the texture's size; generates the mipmaps.
    void uploadBitmapData(const runtime::BitmapData& data);
    // Synchronous unless `async` is true or a callback is given; the callback
    // receives this texture when the GPU texture reports "textureReady".
    void uploadAtfData(const runtime::ByteArray& data, int32_t offset = 0, bool async = false,
                       const UploadCallback& callback = nullptr);
    // Fills the whole GPU texture; leaves the back buffer as the render target.
    void clear(uint32_t color = 0, double alpha = 0.0);
    // Engine-internal: a new GPU texture of the stored size, format and flag.
    void createBase();

    // Kept only while the engine handles lost contexts; otherwise set to nothing.
    const std::function<void()>& onRestore() const { return mOnRestore; }
    void setOnRestore(std::function<void()> value);
    bool dataUploaded() const { return mDataUploaded; }

    std::string className() const override { return "ConcreteTexture"; }

private:
    void onContextCreated();
    void removeRestoreListener();

    std::shared_ptr<runtime::TextureBase> mBase;
    std::string mFormat;
    int32_t mWidth;
    int32_t mHeight;
    bool mMipMapping;
    bool mPremultipliedAlpha;
    bool mOptimizedForRenderTexture;
    double mScale;
    std::function<void()> mOnRestore;
    bool mDataUploaded = false;
    // The restore listener on the engine, and one-off upload listeners on the GPU texture.
    runtime::Subscriptions mRestoreListening;
    runtime::Subscriptions mListening;
};

}  // namespace engine::textures
