#pragma once
#include <memory>
#include <optional>

#include "display/textures/Texture.h"

namespace engine::textures {

// A rectangular region of another texture, drawn from the parent's GPU texture
// with texture coordinates mapped into the region.
class SubTexture : public Texture {
public:
    // `region` is in points of the parent; none means the whole parent.
    explicit SubTexture(std::shared_ptr<Texture> parentTexture,
                        const std::optional<runtime::Rectangle>& region = std::nullopt, bool ownsParent = false);

    void dispose() override;
    void adjustVertexData(utils::VertexData& vertexData, int32_t vertexID, int32_t count) override;
    void adjustTexCoords(std::vector<double>& texCoords, int32_t startIndex = 0, int32_t stride = 0,
                         int32_t count = -1) override;

    double width() const override;
    double height() const override;
    double nativeWidth() const override;
    double nativeHeight() const override;
    double scale() const override { return mParent->scale(); }
    const std::shared_ptr<runtime::TextureBase>& base() const override { return mParent->base(); }
    ConcreteTexture* root() const override { return mParent->root(); }
    const std::string& format() const override { return mParent->format(); }
    bool mipMapping() const override { return mParent->mipMapping(); }
    bool premultipliedAlpha() const override { return mParent->premultipliedAlpha(); }

    const std::shared_ptr<Texture>& parent() const { return mParent; }
    bool ownsParent() const { return mOwnsParent; }
    // A copy of the region as fractions of the parent's size.
    runtime::Rectangle clipping() const { return mClipping; }

    std::string className() const override { return "SubTexture"; }

private:
    void setClipping(const runtime::Rectangle& value);

    std::shared_ptr<Texture> mParent;
    runtime::Rectangle mClipping;
    runtime::Rectangle mRootClipping;
    bool mOwnsParent;
};

}  // namespace engine::textures
