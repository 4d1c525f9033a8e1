#pragma once
// The abstract image every textured display object draws, and the factories
// through which all textures are made.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/utils/VertexData.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class Bitmap;
class BitmapData;
class ByteArray;
class TextureBase;
}  // namespace runtime

namespace engine::textures {

class ConcreteTexture;

class Texture : public runtime::Object {
public:
    // A class constructed without arguments that yields a Bitmap or a ByteArray
    // (an embedded asset); its result travels as a Value holding the object.
    using AssetClass = std::function<runtime::Value()>;
    // Completion callback of an asynchronous compressed upload; it receives the texture.
    using UploadCallback = std::function<void(ConcreteTexture*)>;

    ~Texture() override;

    // Frees what the texture owns.
    virtual void dispose();
    // Moves the positions for the frame (a quad only: count must be 4).
    virtual void adjustVertexData(utils::VertexData& vertexData, int32_t vertexID, int32_t count);
    // Maps packed (u, v) pairs, `stride` other numbers apart, into this texture's region.
    virtual void adjustTexCoords(std::vector<double>& texCoords, int32_t startIndex = 0, int32_t stride = 0,
                                 int32_t count = -1);

    // The rectangle that images of this texture at its own size draw (positions and coordinates
    // adjusted to the frame and region), kept by the first such image that makes one: the
    // others read this one instead of a copy each. nullptr until then.
    const utils::VertexData::RectQuad* ownSizeQuad() const { return mHasOwnSizeQuad ? &mOwnSizeQuad : nullptr; }
    const utils::VertexData::RectQuad& keepOwnSizeQuad(const utils::VertexData::RectQuad& quad) {
        mOwnSizeQuad = quad;
        mHasOwnSizeQuad = true;
        return mOwnSizeQuad;
    }

    // A copy of the frame, or (0, 0, width, height) without one.
    runtime::Rectangle frame() const;
    bool hasFrame() const { return mFrame.has_value(); }
    bool repeat() const { return mRepeat; }
    void setRepeat(bool value) { mRepeat = value; }

    // Points.
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }
    // Pixels.
    virtual double nativeWidth() const { return 0; }
    virtual double nativeHeight() const { return 0; }
    virtual double scale() const { return 1.0; }
    // The GPU texture (shared by every sub-texture of one root); nullptr when none.
    virtual const std::shared_ptr<runtime::TextureBase>& base() const;
    virtual ConcreteTexture* root() const { return nullptr; }
    virtual const std::string& format() const;
    virtual bool mipMapping() const { return false; }
    virtual bool premultipliedAlpha() const { return false; }

    std::string className() const override { return "Texture"; }

    // Factories. A scale of zero or less in fromColor and empty stands for the
    // engine's content scale factor. All need a current GPU context.
    static std::shared_ptr<Texture> fromEmbeddedAsset(const AssetClass& assetClass, bool mipMapping = true,
                                                      bool optimizeForRenderToTexture = false, double scale = 1,
                                                      const std::string& format = "bgra");
    static std::shared_ptr<Texture> fromBitmap(const std::shared_ptr<runtime::Bitmap>& bitmap,
                                               bool generateMipMaps = true, bool optimizeForRenderToTexture = false,
                                               double scale = 1, const std::string& format = "bgra");
    static std::shared_ptr<Texture> fromBitmapData(const std::shared_ptr<runtime::BitmapData>& data,
                                                   bool generateMipMaps = true,
                                                   bool optimizeForRenderToTexture = false, double scale = 1,
                                                   const std::string& format = "bgra");
    static std::shared_ptr<Texture> fromAtfData(const std::shared_ptr<runtime::ByteArray>& data, double scale = 1,
                                                bool useMipMaps = true, const UploadCallback& async = nullptr);
    static std::shared_ptr<Texture> fromColor(double width, double height, uint32_t color = 0xFFFFFFFF,
                                              bool optimizeForRenderToTexture = false, double scale = -1,
                                              const std::string& format = "bgra");
    static std::shared_ptr<Texture> empty(double width, double height, bool premultipliedAlpha = true,
                                          bool mipMapping = true, bool optimizeForRenderToTexture = false,
                                          double scale = -1, const std::string& format = "bgra");
    // A sub-texture showing `region` of `texture` (all of it without one); it does
    // not own `texture`.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& texture,
                                                const std::optional<runtime::Rectangle>& region = std::nullopt,
                                                const std::optional<runtime::Rectangle>& frame = std::nullopt);

protected:
    Texture();

private:
    utils::VertexData::RectQuad mOwnSizeQuad{};
    bool mHasOwnSizeQuad = false;
    std::optional<runtime::Rectangle> mFrame;
    bool mRepeat = false;
};

}  // namespace engine::textures
