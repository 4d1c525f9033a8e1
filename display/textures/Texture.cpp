/*
 * Creates textures and supplies the default behaviour of the base class. The bitmap and color
 * factories go through empty(), which picks the kind and size of the GPU texture and may wrap the
 * root in a sub-texture; compressed data gets its GPU texture directly. Content is put on the
 * root, and a restore callback is then stored there so that the same content can be produced again
 * after a context loss. Later callbacks replace earlier ones, so the outermost factory decides
 * what a restore does.
 */
#include "display/textures/Texture.h"

#include "display/core/Engine.h"
#include "display/textures/AtfData.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/SubTexture.h"
#include "display/utils/Color.h"
#include "display/utils/VertexData.h"
#include "display/utils/getNextPowerOfTwo.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/textures/RectangleTexture.h"
#include "platform/runtime/display3D/textures/Texture.h"

namespace engine::textures {

Texture::Texture() = default;
Texture::~Texture() = default;

void Texture::dispose() {}

const std::string& Texture::format() const {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::string bgra = "bgra";
    return bgra;
}

const std::shared_ptr<runtime::TextureBase>& Texture::base() const {
    static const std::shared_ptr<runtime::TextureBase> none;
    return none;
}

runtime::Rectangle Texture::frame() const {
    return mFrame ? *mFrame : runtime::Rectangle(0, 0, width(), height());
}

// Shrinks a quad of the frame's size to the area the texture really covers. With a 20 x 20 texture
// and the frame (-5, -5, 30, 30), the left edge moves by +5 and deltaRight is 30 - 5 - 20 = 5, so
// a quad from 0 to 30 ends up from 5 to 25. The vertices must come in the order top left, top
// right, bottom left, bottom right.
void Texture::adjustVertexData(utils::VertexData& vertexData, int32_t vertexID, int32_t count) {
    if (!mFrame) return;
    // Each corner needs its own offset, so only a quad will do. Without a frame, any count is
    // accepted.
    if (count != 4) throw runtime::ArgumentError("Textures with a frame can only be used on quads");
    const runtime::Rectangle& f = *mFrame;
    double deltaRight = f.width + f.x - width();
    double deltaBottom = f.height + f.y - height();
    vertexData.translateVertex(vertexID, -f.x, -f.y);
    vertexData.translateVertex(vertexID + 1, -deltaRight, -f.y);
    vertexData.translateVertex(vertexID + 2, -f.x, -deltaBottom);
    vertexData.translateVertex(vertexID + 3, -deltaRight, -deltaBottom);
}

// A texture that is no sub-region already uses the full 0 to 1 range, so there is nothing to map.
void Texture::adjustTexCoords(std::vector<double>&, int32_t, int32_t, int32_t) {}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& texture,
                                              const std::optional<runtime::Rectangle>& region,
                                              const std::optional<runtime::Rectangle>& frame) {
    // Passing false leaves the source alone when this view is disposed. A null texture is rejected
    // by the SubTexture constructor.
    auto subTexture = std::make_shared<SubTexture>(texture, region, false);
    subTexture->mFrame = frame;
    return subTexture;
}

// Takes a size in points and allocates in pixels. At scale 2, 100 x 50 points are 200 x 100
// pixels; if no rectangle texture can be used, the GPU texture gets 256 x 128 pixels, which is 128
// x 64 points, and the caller receives a sub-texture over the 100 x 50 points asked for.
std::shared_ptr<Texture> Texture::empty(double width, double height, bool premultipliedAlpha, bool mipMapping,
                                        bool optimizeForRenderToTexture, double scale, const std::string& format) {
    // This must come before the pixel sizes are computed and before the scale is handed to the
    // root.
    if (scale <= 0) scale = core::Engine::contentScaleFactor();
    runtime::Context3D& context = core::Engine::requireContext();

    int32_t origWidth = runtime::toInt32(width * scale);
    int32_t origHeight = runtime::toInt32(height * scale);
    int32_t potWidth = utils::getNextPowerOfTwo(origWidth);
    int32_t potHeight = utils::getNextPowerOfTwo(origHeight);
    bool isPot = origWidth == potWidth && origHeight == potHeight;
    core::Engine* engine = core::Engine::current();
    // Rectangle textures avoid the padding, but serve only sizes that are not powers of two,
    // without mipmaps and in an uncompressed format. With no current engine or in the constrained
    // profile, the padded texture is used.
    bool useRectTexture = !mipMapping && !isPot && engine && engine->profile() != "baselineConstrained" &&
                          runtime::Context3D::supportsRectangleTextures() &&
                          format.find("compressed") == std::string::npos;

    std::shared_ptr<runtime::TextureBase> nativeTexture;
    int32_t actualWidth, actualHeight;
    if (useRectTexture) {
        actualWidth = origWidth;
        actualHeight = origHeight;
        nativeTexture = context.createRectangleTexture(origWidth, origHeight, format, optimizeForRenderToTexture);
    } else {
        actualWidth = potWidth;
        actualHeight = potHeight;
        nativeTexture = context.createTexture(potWidth, potHeight, format, optimizeForRenderToTexture, 0);
    }

    auto concreteTexture =
        std::make_shared<ConcreteTexture>(std::move(nativeTexture), format, actualWidth, actualHeight, mipMapping,
                                          premultipliedAlpha, optimizeForRenderToTexture, scale);
    // The callback belongs to the texture it names, so a plain pointer cannot dangle.
    ConcreteTexture* root = concreteTexture.get();
    // A default for textures that get no other content. Factories that upload or fill something
    // set their own callback over this one.
    concreteTexture->setOnRestore([root] { root->clear(); });

    // In both cases the GPU texture has exactly the requested pixel size, so no region is needed
    // to hide padding.
    if (isPot || useRectTexture) return concreteTexture;
    // The view owns the root because the caller gets only the view: disposing it has to reach the
    // GPU texture.
    return std::make_shared<SubTexture>(concreteTexture, runtime::Rectangle(0, 0, width, height), true);
}

std::shared_ptr<Texture> Texture::fromBitmapData(const std::shared_ptr<runtime::BitmapData>& data,
                                                 bool generateMipMaps, bool optimizeForRenderToTexture, double scale,
                                                 const std::string& format) {
    if (!data) throw runtime::ArgumentError("Bitmap data cannot be null");
    // The bitmap's pixels are turned into points here and multiplied by the same scale again in
    // empty(): 200 pixels at scale 2 are passed as 100 points and allocated as 200 pixels.
    auto texture = empty(data->width() / scale, data->height() / scale, true, generateMipMaps,
                         optimizeForRenderToTexture, scale, format);
    // empty() may have returned a sub-texture, while uploads and the restore callback exist only
    // on the root.
    ConcreteTexture* root = texture->root();
    root->uploadBitmapData(*data);
    // The callback shares ownership of the bitmap data, which therefore stays in memory as long as
    // the callback is kept.
    root->setOnRestore([root, data] { root->uploadBitmapData(*data); });
    return texture;
}

std::shared_ptr<Texture> Texture::fromBitmap(const std::shared_ptr<runtime::Bitmap>& bitmap, bool generateMipMaps,
                                             bool optimizeForRenderToTexture, double scale,
                                             const std::string& format) {
    if (!bitmap) throw runtime::ArgumentError("Bitmap cannot be null");
    // A bitmap that holds no data is caught by the null check in fromBitmapData.
    return fromBitmapData(bitmap->bitmapData(), generateMipMaps, optimizeForRenderToTexture, scale, format);
}

std::shared_ptr<Texture> Texture::fromAtfData(const std::shared_ptr<runtime::ByteArray>& data, double scale,
                                              bool useMipMaps, const UploadCallback& async) {
    runtime::Context3D& context = core::Engine::requireContext();
    if (!data) throw runtime::ArgumentError("Compressed texture data cannot be null");
    // Size, format and number of mipmap levels come from the data itself, so the root is returned
    // without a sub-texture around it.
    AtfData atfData(data);
    auto nativeTexture = context.createTexture(atfData.width(), atfData.height(), atfData.format(), false, 0);
    auto concreteTexture = std::make_shared<ConcreteTexture>(
        std::move(nativeTexture), atfData.format(), atfData.width(), atfData.height(),
        useMipMaps && atfData.numTextures() > 1, false, false, scale);
    // The false does not force a synchronous upload: a callback in `async` is enough to make it
    // asynchronous.
    concreteTexture->uploadAtfData(*data, 0, false, async);
    ConcreteTexture* root = concreteTexture.get();
    // No callback is passed on a restore, so that upload is synchronous and the caller's callback
    // does not run again.
    concreteTexture->setOnRestore([root, data] { root->uploadAtfData(*data, 0); });
    return concreteTexture;
}

std::shared_ptr<Texture> Texture::fromColor(double width, double height, uint32_t color,
                                            bool optimizeForRenderToTexture, double scale,
                                            const std::string& format) {
    auto texture = empty(width, height, true, false, optimizeForRenderToTexture, scale, format);
    ConcreteTexture* root = texture->root();
    // clear() takes alpha as a fraction, so 255 becomes 1.0 and 128 about 0.502.
    double alpha = utils::Color::getAlpha(color) / 255.0;
    // Clearing the root also colors any padding outside the visible region.
    root->clear(color, alpha);
    root->setOnRestore([root, color, alpha] { root->clear(color, alpha); });
    return texture;
}

std::shared_ptr<Texture> Texture::fromEmbeddedAsset(const AssetClass& assetClass, bool mipMapping,
                                                    bool optimizeForRenderToTexture, double scale,
                                                    const std::string& format) {
    // The object the asset yields decides the path: a bitmap is uploaded as pixels, a byte array
    // as compressed texture data.
    runtime::Value asset = assetClass();
    std::shared_ptr<Texture> texture;
    if (auto bitmap = asset.as<runtime::Bitmap>()) {
        texture = fromBitmap(bitmap, mipMapping, false, scale, format);
        ConcreteTexture* root = texture->root();
        // A fresh asset per restore, so the first bitmap is not kept.
        root->setOnRestore([root, assetClass] {
            if (auto restored = assetClass().as<runtime::Bitmap>()) root->uploadBitmap(*restored);
        });
    } else if (auto bytes = asset.as<runtime::ByteArray>()) {
        texture = fromAtfData(bytes, scale, mipMapping, nullptr);
        ConcreteTexture* root = texture->root();
        // Replaces the callback from fromAtfData, which would have kept the first byte array
        // alive.
        root->setOnRestore([root, assetClass] {
            if (auto restored = assetClass().as<runtime::ByteArray>()) root->uploadAtfData(*restored, 0);
        });
    } else {
        // Names the class for an object and falls back to the text of the value for anything else.
        auto object = asset.getObject();
        throw runtime::ArgumentError("Invalid asset type: " + (object ? object->className() : asset.toString()));
    }
    return texture;
}

}  // namespace engine::textures
