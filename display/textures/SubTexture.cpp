/*
 * Shows part of a parent texture by remapping coordinates. A region in points becomes fractions of
 * the parent, and these are folded through all enclosing sub-textures into one rectangle relative
 * to the root. Sizes come from the parent-relative fractions, texture coordinates from the
 * root-relative ones.
 */
#include "display/textures/SubTexture.h"

#include "display/utils/VertexData.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/geom/Point.h"

namespace engine::textures {

SubTexture::SubTexture(std::shared_ptr<Texture> parentTexture, const std::optional<runtime::Rectangle>& region,
                       bool ownsParent)
    : mParent(std::move(parentTexture)), mOwnsParent(ownsParent) {
    if (!mParent) throw runtime::ArgumentError("Parent texture cannot be null");
    if (!region) {
        setClipping(runtime::Rectangle(0, 0, 1, 1));
    } else {
        double w = mParent->width(), h = mParent->height();
        // For a parent of 128 x 64 points, the region (64, 0, 32, 32) becomes (0.5, 0, 0.25, 0.5).
        setClipping(runtime::Rectangle(region->x / w, region->y / h, region->width / w, region->height / h));
    }
}

// Walks outward from the direct parent. A clipping with x 0.5 and width 0.5, inside a parent with
// x 0.25 and width 0.5, gives a root x of 0.25 + 0.5 * 0.5 = 0.5 and a width of 0.25.
void SubTexture::setClipping(const runtime::Rectangle& value) {
    mClipping = value;
    mRootClipping = value;
    // Composed once, so adjusting coordinates costs the same at any depth of the chain.
    for (auto* p = dynamic_cast<SubTexture*>(mParent.get()); p; p = dynamic_cast<SubTexture*>(p->mParent.get())) {
        const runtime::Rectangle& c = p->mClipping;
        mRootClipping.x = c.x + mRootClipping.x * c.width;
        mRootClipping.y = c.y + mRootClipping.y * c.height;
        mRootClipping.width *= c.width;
        mRootClipping.height *= c.height;
    }
}

void SubTexture::dispose() {
    if (mOwnsParent) mParent->dispose();
    Texture::dispose();
}

void SubTexture::adjustVertexData(utils::VertexData& vertexData, int32_t vertexID, int32_t count) {
    // The frame goes first: it moves positions only, and its check of the count throws before any
    // coordinate has changed.
    Texture::adjustVertexData(vertexData, vertexID, count);
    const runtime::Rectangle& r = mRootClipping;
    runtime::Point texCoords;
    for (int32_t i = vertexID; i < vertexID + count; ++i) {
        vertexData.getTexCoords(i, texCoords);
        vertexData.setTexCoords(i, r.x + texCoords.x * r.width, r.y + texCoords.y * r.height);
    }
}

void SubTexture::adjustTexCoords(std::vector<double>& texCoords, int32_t startIndex, int32_t stride,
                                 int32_t count) {
    const double length = static_cast<double>(texCoords.size());
    // A negative count means as many pairs as fit: 8 numbers with stride 2 give 6 / 4 + 1 = 2.5,
    // cut to 2.
    if (count < 0) count = static_cast<int32_t>((length - startIndex - 2) / (stride + 2) + 1);
    if (startIndex < 0 || stride < 0) throw runtime::RangeError("Invalid texture coordinate range");
    // The runtime's vector would throw on the first pair past its end; check before writing any.
    if (count > 0 && static_cast<size_t>(startIndex) + static_cast<size_t>(count - 1) * (2 + stride) + 2 > texCoords.size())
        throw runtime::RangeError("Texture coordinates out of range");
    const runtime::Rectangle& r = mRootClipping;
    size_t index = static_cast<size_t>(startIndex);
    for (int32_t i = 0; i < count; ++i) {
        texCoords[index] = r.x + texCoords[index] * r.width;
        texCoords[index + 1] = r.y + texCoords[index + 1] * r.height;
        index += 2 + static_cast<size_t>(stride);
    }
}

// The parent's size already includes its own clipping, so mRootClipping here would shrink the
// result twice.
double SubTexture::width() const { return mParent->width() * mClipping.width; }
double SubTexture::height() const { return mParent->height() * mClipping.height; }
double SubTexture::nativeWidth() const { return mParent->nativeWidth() * mClipping.width; }
double SubTexture::nativeHeight() const { return mParent->nativeHeight() * mClipping.height; }

}  // namespace engine::textures
