#include "display/display/Image.h"

#include "display/core/RenderSupport.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureSmoothing.h"
#include "display/utils/InternedName.h"
#include "display/utils/VertexData.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Error.h"

namespace engine::display {

// Large trees are bound by the bytes a frame streams per image: 120 with the shared
// pointer's block make 144 apart on the heap, where 121 would make 160.
static_assert(sizeof(Image) <= 120, "an image outgrew its 120 bytes");

namespace {
// The interned smoothing names by index (an image keeps the index).
const std::string* const* smoothingNames() {
    static const std::string* const names[] = {&utils::internName(textures::TextureSmoothing::NONE),
                                               &utils::internName(textures::TextureSmoothing::BILINEAR),
                                               &utils::internName(textures::TextureSmoothing::TRILINEAR)};
    return names;
}
constexpr uint8_t kBilinear = 1;

const std::shared_ptr<textures::Texture>& requireTexture(const std::shared_ptr<textures::Texture>& texture) {
    if (!texture) throw runtime::ArgumentError("Texture cannot be null");
    return texture;
}
}  // namespace

Image::Image(std::shared_ptr<textures::Texture> texture) : Image(texture, requireTexture(texture)->frame()) {}

Image::Image(std::shared_ptr<textures::Texture> texture, const runtime::Rectangle& frame)
    : Quad(frame.width, frame.height, 0xFFFFFF, texture->premultipliedAlpha()), mTexture(std::move(texture)) {
    mCache.other = nullptr;
    mSubclassBits = kCacheInvalid | kBilinear << kSmoothingShift;
    mVertexData->setTexCoords(0, 0.0, 0.0);
    mVertexData->setTexCoords(1, 1.0, 0.0);
    mVertexData->setTexCoords(2, 0.0, 1.0);
    mVertexData->setTexCoords(3, 1.0, 1.0);
}

Image::~Image() { releaseOtherCache(); }

void Image::releaseOtherCache() {
    if (!cacheRect()) delete mCache.other;
    mCache.other = nullptr;
    mSubclassBits &= static_cast<uint8_t>(~kCacheRect);
}

std::shared_ptr<Image> Image::fromBitmap(const std::shared_ptr<runtime::Bitmap>& bitmap, bool generateMipMaps,
                                         double scale) {
    return std::make_shared<Image>(textures::Texture::fromBitmap(bitmap, generateMipMaps, false, scale, "bgra"));
}

void Image::onVertexDataChanged() { mSubclassBits |= kCacheInvalid; }

void Image::readjustSize() {
    runtime::Rectangle frame = mTexture->frame();
    mVertexData->setPosition(0, 0.0, 0.0);
    mVertexData->setPosition(1, frame.width, 0.0);
    mVertexData->setPosition(2, 0.0, frame.height);
    mVertexData->setPosition(3, frame.width, frame.height);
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
    if (cacheRect())
        targetData.setRectQuadTransformed(targetVertexID, mCache.rect, matrix);
    else if (matrix)
        targetData.copyQuadTransformedFrom(*mCache.other, 0, targetVertexID, *matrix);
    else
        mCache.other->copyTo(targetData, targetVertexID, 0, 4);
}

void Image::updateVertexDataCache() {
    static utils::VertexData adjusted(4);
    mVertexData->copyTo(adjusted, 0, 0, -1);
    mTexture->adjustVertexData(adjusted, 0, 4);
    utils::VertexData::RectQuad rect;
    if (adjusted.readRectQuad(0, rect)) {
        releaseOtherCache();
        mCache.rect = rect;
        mSubclassBits |= kCacheRect;
    } else {
        if (cacheRect()) releaseOtherCache();
        if (!mCache.other) mCache.other = new utils::VertexData(4, mTexture->premultipliedAlpha());
        adjusted.copyTo(*mCache.other, 0, 0, 4);
    }
    mSubclassBits &= static_cast<uint8_t>(~kCacheInvalid);
}

void Image::setTexture(std::shared_ptr<textures::Texture> value) {
    requireTexture(value);
    if (value == mTexture) return;
    mTexture = std::move(value);
    mVertexData->setPremultipliedAlpha(mTexture->premultipliedAlpha(), true);
    if (!cacheRect() && mCache.other) mCache.other->setPremultipliedAlpha(mTexture->premultipliedAlpha(), false);
    onVertexDataChanged();
}

void Image::setSmoothing(const std::string& value) {
    if (!textures::TextureSmoothing::isValid(value)) throw runtime::ArgumentError("Invalid smoothing mode: " + value);
    const std::string* interned = &utils::internName(value);
    const std::string* const* names = smoothingNames();
    for (uint8_t i = 0; i < 3; ++i)
        if (names[i] == interned)
            mSubclassBits = static_cast<uint8_t>((mSubclassBits & ((1 << kSmoothingShift) - 1)) | i << kSmoothingShift);
}

const std::string& Image::smoothing() const { return *smoothingNames()[mSubclassBits >> kSmoothingShift]; }

void Image::render(core::RenderSupport& support, double parentAlpha) {
    if (cacheInvalid()) updateVertexDataCache();
    if (cacheRect() && support.batchRectQuad(mCache.rect, tinted(), alpha(), parentAlpha, mTexture.get(), smoothing()))
        return;
    support.batchQuad(*this, parentAlpha, mTexture, smoothing());
}

}  // namespace engine::display
