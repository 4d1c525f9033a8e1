#include "display/core/NativeLayer.h"

#include <algorithm>
#include <cstring>

#include "display/core/RenderSupport.h"
#include "display/display/BlendMode.h"
#include "display/display/Image.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureSmoothing.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/display/Shape.h"
#include "platform/runtime/text/TextField.h"

namespace engine::core {

NativeLayer::NativeLayer() = default;

NativeLayer::~NativeLayer() = default;

bool NativeLayer::hasVisibleContent(const runtime::DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0 || object.scaleX() == 0 || object.scaleY() == 0) return false;
    if (auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
        return std::any_of(container->children().begin(), container->children().end(),
                           [](const auto& child) { return hasVisibleContent(*child); });
    }
    if (auto* bitmap = dynamic_cast<const runtime::Bitmap*>(&object))
        return bitmap->bitmapData() && !bitmap->bitmapData()->disposed();
    if (auto* shape = dynamic_cast<const runtime::Shape*>(&object)) return !shape->graphics().empty();
    if (auto* text = dynamic_cast<const runtime::TextField*>(&object))
        return !text->text().empty() || text->background() || text->border();
    return true;
}

void NativeLayer::rasterize(runtime::Stage& nativeStage, const runtime::Rectangle& area,
                            runtime::BitmapData& target) {
    runtime::Matrix placement(1, 0, 0, 1, -area.x, -area.y);
    target.draw(nativeStage, &placement);
}

void NativeLayer::collectBitmaps(const runtime::DisplayObject& object, std::vector<Shown>& into) {
    if (auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) collectBitmaps(*child, into);
    } else if (auto* bitmap = dynamic_cast<const runtime::Bitmap*>(&object)) {
        if (const auto& data = bitmap->bitmapData()) into.push_back(Shown{data.get(), data->version()});
    }
}

bool NativeLayer::unchangedSince(const runtime::Rectangle& area) const {
    if (!mSeen || mSeenRevision != runtime::DisplayObject::drawRevision() || mSeenArea[0] != area.x ||
        mSeenArea[1] != area.y || mSeenArea[2] != area.width || mSeenArea[3] != area.height)
        return false;
    // An unchanged tree holds the same bitmaps, so the pointers are still theirs.
    return std::all_of(mSeenBitmaps.begin(), mSeenBitmaps.end(),
                       [](const Shown& shown) { return shown.bitmap->version() == shown.version; });
}

void NativeLayer::noteShown(runtime::Stage& nativeStage, const runtime::Rectangle& area, uint64_t revision) {
    mSeen = true;
    mSeenRevision = revision;
    mSeenArea[0] = area.x;
    mSeenArea[1] = area.y;
    mSeenArea[2] = area.width;
    mSeenArea[3] = area.height;
    mSeenBitmaps.clear();
    collectBitmaps(nativeStage, mSeenBitmaps);
}

void NativeLayer::draw(RenderSupport& support, runtime::Stage& nativeStage, const runtime::Rectangle& area) {
    auto width = static_cast<int32_t>(area.width);
    auto height = static_cast<int32_t>(area.height);
    if (unchangedSince(area)) {
        if (mImage) drawImage(support, width, height);
        return;
    }
    // Taken before drawing: what changes while drawing (a look that lasts a
    // moment) is drawn again next frame.
    const uint64_t revision = runtime::DisplayObject::drawRevision();
    if (width < 1 || height < 1 || !runtime::BitmapData::validSize(width, height) ||
        !hasVisibleContent(nativeStage)) {
        dispose();
        noteShown(nativeStage, area, revision);
        return;
    }

    ++mRasterCount;
    if (!mRaster || mRaster->width() != width || mRaster->height() != height)
        mRaster = std::make_shared<runtime::BitmapData>(width, height, true, 0);
    else
        mRaster->fillRect(mRaster->rect(), 0);
    rasterize(nativeStage, area, *mRaster);

    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const uint32_t* pixels = mRaster->data();
    bool changed = !mTexture || mShown.size() != count ||
                   std::memcmp(mShown.data(), pixels, count * sizeof(uint32_t)) != 0;
    if (changed) {
        mShown.assign(pixels, pixels + count);
        auto texture = textures::Texture::fromBitmapData(mRaster, false, false, 1);
        if (mImage) {
            mImage->setTexture(texture);
            mImage->readjustSize();
        } else {
            mImage = std::make_shared<display::Image>(texture);
            mImage->setSmoothing(textures::TextureSmoothing::NONE);
        }
        if (mTexture) mTexture->dispose();
        mTexture = std::move(texture);
        ++mUploadCount;
    }
    noteShown(nativeStage, area, revision);
    drawImage(support, width, height);
}

void NativeLayer::drawImage(RenderSupport& support, int32_t width, int32_t height) {
    // One pixel of the raster on each pixel of the area.
    support.setOrthographicProjection(0, 0, width, height);
    support.loadIdentity();
    support.setBlendMode(display::BlendMode::NORMAL);
    mImage->render(support, 1.0);
    support.finishQuadBatch();
}

void NativeLayer::dispose() {
    mSeen = false;
    mSeenBitmaps.clear();
    if (mTexture) mTexture->dispose();
    mTexture.reset();
    mImage.reset();
    mShown.clear();
    mRaster.reset();
}

}  // namespace engine::core
