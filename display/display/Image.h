#pragma once
// A quad that shows a texture.
#include <memory>
#include <string>

#include "display/display/Quad.h"
#include "display/utils/VertexData.h"

namespace runtime {
class Bitmap;
struct Point;
}  // namespace runtime

namespace engine::textures {
class Texture;
}

namespace engine::display {

class Image : public Quad {
public:
    // Sized to the texture's frame; throws ArgumentError "Texture cannot be null".
    explicit Image(std::shared_ptr<textures::Texture> texture);
    ~Image() override;

    // A new image on a new mip-mapped texture; the image does not own that texture.
    static std::shared_ptr<Image> fromBitmap(const std::shared_ptr<runtime::Bitmap>& bitmap,
                                             bool generateMipMaps = true, double scale = 1);

    void render(core::RenderSupport& support, double parentAlpha) override;
    void copyVertexDataTo(utils::VertexData& targetData, int32_t targetVertexID = 0) override;
    // Final: drawing writes the rectangle form itself without this call.
    void copyVertexDataTransformedTo(utils::VertexData& targetData, int32_t targetVertexID = 0,
                                     const runtime::Matrix* matrix = nullptr) final;

    // Resizes the quad to the texture's frame (or size).
    virtual void readjustSize();
    virtual void setTexCoords(int32_t vertexID, const runtime::Point& coords);
    virtual void setTexCoordsTo(int32_t vertexID, double u, double v);
    // The stored coordinates, before the texture adjusts them.
    virtual runtime::Point getTexCoords(int32_t vertexID) const;
    virtual runtime::Point& getTexCoords(int32_t vertexID, runtime::Point& resultPoint) const;
    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }
    // Throws ArgumentError "Texture cannot be null"; keeps the size.
    virtual void setTexture(std::shared_ptr<textures::Texture> value);
    // Interned.
    const std::string& smoothing() const;
    // Throws ArgumentError "Invalid smoothing mode: <name>".
    virtual void setSmoothing(const std::string& value);

    std::string className() const override { return "Image"; }

protected:
    void onVertexDataChanged() override;

private:
    Image(std::shared_ptr<textures::Texture> texture, const runtime::Rectangle& frame);

    // Adjusts a copy of the vertices to the texture and keeps it in the smallest form that
    // holds it: every frame reads it, and in large trees each line read costs.
    void updateVertexDataCache();

    // The state bits, in the quad's mSubclassBits.
    static constexpr uint8_t kCacheInvalid = 1;    // the adjusted vertices are to be made again
    static constexpr uint8_t kOwnRect = 2;         // mOwn holds a rectangle, else vertex data (or nothing)
    static constexpr uint8_t kSmoothingShift = 2;  // then the index of the smoothing name
    bool cacheInvalid() const { return mSubclassBits & kCacheInvalid; }
    bool ownRect() const { return mSubclassBits & kOwnRect; }
    // Drops what mOwn holds.
    void releaseOwn();
    // The vertices are those of a new image of the texture (its own size, no colour, whole coordinates).
    bool atTextureSize() const;

    std::shared_ptr<textures::Texture> mTexture;
    // The texture-adjusted vertices: a rectangle (the texture's own-size one, which images at
    // their texture's size share, or mOwn.rect), else nullptr and mOwn.other.
    const utils::VertexData::RectQuad* mRect = nullptr;
    // Made for the first vertices of a form and kept for the next ones of that form.
    union {
        utils::VertexData::RectQuad* rect;
        utils::VertexData* other;
    } mOwn;
};

}  // namespace engine::display
