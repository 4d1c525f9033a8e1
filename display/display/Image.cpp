/*
 * Draws a textured quad from a second, texture-adjusted copy of its vertices. Changes to the
 * stored vertices or to the texture just set kCacheInvalid; render and copyVertexDataTransformedTo
 * then rebuild the copy through updateVertexDataCache before they read it. The copy is either a
 * compact rectangle, which can be shared through the texture, or full vertex data, and a null
 * mRect tells readers to use the latter. Cache state and smoothing index share the byte
 * mSubclassBits.
 */
#include "display/display/Image.h"

#include <cstring>

#include "display/core/RenderSupport.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureSmoothing.h"
#include "display/utils/InternedName.h"
#include "display/utils/VertexData.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Error.h"

namespace engine::display {

// Large trees are bound by the bytes a frame streams per image: 104 with the shared
// pointer's block make 128 apart on the heap (two cache lines), where 105 would make 144.
static_assert(sizeof(Image) <= 104, "an image outgrew its 104 bytes");

namespace {
// The interned smoothing names by index (an image keeps the index).
const std::string* const* smoothingNames() {
    // The order fixes the index kept in mSubclassBits, so kBilinear and the loop bound in
    // setSmoothing must change with it.
    static const std::string* const names[] = {&utils::internName(textures::TextureSmoothing::NONE),
                                               &utils::internName(textures::TextureSmoothing::BILINEAR),
                                               &utils::internName(textures::TextureSmoothing::TRILINEAR)};
    return names;
}
constexpr uint8_t kBilinear = 1;

// A new image's positions (the frame's size) and coordinates (the whole texture).
void setFramePositions(utils::VertexData& data, const runtime::Rectangle& frame) {
    // Just the width and height count: the frame's x and y do not enter the positions.
    data.setPosition(0, 0.0, 0.0);
    data.setPosition(1, frame.width, 0.0);
    data.setPosition(2, 0.0, frame.height);
    data.setPosition(3, frame.width, frame.height);
}
void setWholeTexCoords(utils::VertexData& data) {
    data.setTexCoords(0, 0.0, 0.0);
    data.setTexCoords(1, 1.0, 0.0);
    data.setTexCoords(2, 0.0, 1.0);
    data.setTexCoords(3, 1.0, 1.0);
}

const std::shared_ptr<textures::Texture>& requireTexture(const std::shared_ptr<textures::Texture>& texture) {
    if (!texture) throw runtime::ArgumentError("Texture cannot be null");
    return texture;
}
}  // namespace

// The texture is passed on by copy because the order in which arguments are evaluated is not
// fixed: a move could empty it before requireTexture looks at it.
Image::Image(std::shared_ptr<textures::Texture> texture) : Image(texture, requireTexture(texture)->frame()) {}

// The base class is initialised before mTexture, so premultipliedAlpha is read before the move
// empties the parameter.
Image::Image(std::shared_ptr<textures::Texture> texture, const runtime::Rectangle& frame)
    : Quad(frame.width, frame.height, 0xFFFFFF, texture->premultipliedAlpha()), mTexture(std::move(texture)) {
    mOwn.other = nullptr;
    // Gives 1 | 1 << 2 = 5: cache invalid, no rectangle of its own, smoothing index 1.
    mSubclassBits = kCacheInvalid | kBilinear << kSmoothingShift;
    setWholeTexCoords(*mVertexData);
}

Image::~Image() { releaseOwn(); }

// kOwnRect tells which union member is live, so the pointer and the bit must change together.
// mRect can still point at the freed rectangle afterwards; updateVertexDataCache gives it a new
// value before it is read.
void Image::releaseOwn() {
    if (ownRect())
        delete mOwn.rect;
    else
        delete mOwn.other;
    mOwn.other = nullptr;
    mSubclassBits &= static_cast<uint8_t>(~kOwnRect);
}

std::shared_ptr<Image> Image::fromBitmap(const std::shared_ptr<runtime::Bitmap>& bitmap, bool generateMipMaps,
                                         double scale) {
    return std::make_shared<Image>(textures::Texture::fromBitmap(bitmap, generateMipMaps, false, scale, "bgra"));
}

void Image::onVertexDataChanged() { mSubclassBits |= kCacheInvalid; }

// Rewrites the four positions and leaves colours and texture coordinates alone. Call it after
// setTexture when the quad should take the new texture's size.
void Image::readjustSize() {
    setFramePositions(*mVertexData, mTexture->frame());
    onVertexDataChanged();
}

void Image::setTexCoords(int32_t vertexID, const runtime::Point& coords) {
    mVertexData->setTexCoords(vertexID, coords.x, coords.y);
    onVertexDataChanged();
}

void Image::setTexCoordsTo(int32_t vertexID, double u, double v) {
    mVertexData->setTexCoords(vertexID, u, v);
    onVertexDataChanged();
}

runtime::Point Image::getTexCoords(int32_t vertexID) const {
    runtime::Point result;
    return getTexCoords(vertexID, result);
}

runtime::Point& Image::getTexCoords(int32_t vertexID, runtime::Point& resultPoint) const {
    mVertexData->getTexCoords(vertexID, resultPoint);
    return resultPoint;
}

void Image::copyVertexDataTo(utils::VertexData& targetData, int32_t targetVertexID) {
    copyVertexDataTransformedTo(targetData, targetVertexID, nullptr);
}

void Image::copyVertexDataTransformedTo(utils::VertexData& targetData, int32_t targetVertexID,
                                        const runtime::Matrix* matrix) {
    if (cacheInvalid()) updateVertexDataCache();
    if (mRect)
        targetData.setRectQuadTransformed(targetVertexID, *mRect, matrix);
    else if (matrix)
        targetData.copyQuadTransformedFrom(*mOwn.other, 0, targetVertexID, *matrix);
    else
        mOwn.other->copyTo(targetData, targetVertexID, 0, 4);
}

// The static buffer is refilled on each call because textures differ in size. memcmp is stricter
// than comparing floats (0.0 and -0.0 differ); a mismatch just means that no rectangle is offered
// for sharing.
bool Image::atTextureSize() const {
    // What a new image of the texture holds.
    static utils::VertexData fresh(4);
    setFramePositions(fresh, mTexture->frame());
    fresh.setUniformColor(0xFFFFFF);
    setWholeTexCoords(fresh);
    std::span<const float> own = mVertexData->rawData();
    return own.size() == fresh.rawData().size() &&
           std::memcmp(own.data(), fresh.rawData().data(), own.size() * sizeof(float)) == 0;
}

void Image::updateVertexDataCache() {
    static utils::VertexData adjusted(4);
    // The texture adjusts a scratch copy, so getTexCoords goes on returning the values that were
    // set.
    mVertexData->copyTo(adjusted, 0, 0, -1);
    mTexture->adjustVertexData(adjusted, 0, 4);
    utils::VertexData::RectQuad rect;
    if (adjusted.readRectQuad(0, rect)) {
        const utils::VertexData::RectQuad* shared = mTexture->ownSizeQuad();
        // The first image found at its texture's own size leaves the adjusted rectangle with the
        // texture for later images.
        if (!shared && atTextureSize()) shared = &mTexture->keepOwnSizeQuad(rect);
        if (shared && std::memcmp(shared, &rect, sizeof rect) == 0) {  // bit for bit, as drawn
            mRect = shared;
        } else {
            // An own rectangle is reused. Otherwise vertex data held in the union goes first, and
            // the bit is set after releaseOwn because that call clears it.
            if (!ownRect()) {
                releaseOwn();
                mOwn.rect = new utils::VertexData::RectQuad;
                mSubclassBits |= kOwnRect;
            }
            *mOwn.rect = rect;
            mRect = mOwn.rect;
        }
    } else {
        // A rectangle must go before the union can hold vertex data, or its pointer would be lost.
        if (ownRect()) releaseOwn();
        if (!mOwn.other) mOwn.other = new utils::VertexData(4, mTexture->premultipliedAlpha());
        adjusted.copyTo(*mOwn.other, 0, 0, 4);
        mRect = nullptr;
    }
    // Cleared last, so an exception on the way leaves the cache marked for rebuilding.
    mSubclassBits &= static_cast<uint8_t>(~kCacheInvalid);
}

void Image::setTexture(std::shared_ptr<textures::Texture> value) {
    requireTexture(value);
    if (value == mTexture) return;
    mRect = nullptr;  // it may lie in the texture let go
    mTexture = std::move(value);
    mVertexData->setPremultipliedAlpha(mTexture->premultipliedAlpha(), true);
    // The cached vertices are rebuilt before they are next read, so here they need to agree with
    // the new texture in the alpha flag alone.
    if (!ownRect() && mOwn.other) mOwn.other->setPremultipliedAlpha(mTexture->premultipliedAlpha(), false);
    onVertexDataChanged();
}

void Image::setSmoothing(const std::string& value) {
    if (!textures::TextureSmoothing::isValid(value)) throw runtime::ArgumentError("Invalid smoothing mode: " + value);
    const std::string* interned = &utils::internName(value);
    const std::string* const* names = smoothingNames();
    // The mask (1 << 2) - 1 = 3 keeps the two cache bits. With bits 2 (own rectangle, cache
    // valid), index 2 gives 2 | 2 << 2 = 10. The vertices do not depend on smoothing, so the cache
    // stays valid.
    for (uint8_t i = 0; i < 3; ++i)
        if (names[i] == interned)
            mSubclassBits = static_cast<uint8_t>((mSubclassBits & ((1 << kSmoothingShift) - 1)) | i << kSmoothingShift);
}

// Everything above the shift is the index, so a further state bit would have to go below it.
const std::string& Image::smoothing() const { return *smoothingNames()[mSubclassBits >> kSmoothingShift]; }

// The rectangle goes to the batch without a virtual call. When there is none, or batchRectQuad
// returns false, the general path takes the whole image.
void Image::render(core::RenderSupport& support, double parentAlpha) {
    if (cacheInvalid()) updateVertexDataCache();
    if (mRect && support.batchRectQuad(*mRect, tinted(), alpha(), parentAlpha, mTexture.get(), smoothing()))
        return;
    support.batchQuad(*this, parentAlpha, mTexture, smoothing());
}

}  // namespace engine::display
