/*
 * Turns the native display list into an ordered list of textured images and draws them over the
 * frame. draw() is the entry: if nothing changed it replays the kept pieces, otherwise collect()
 * walks the tree, sending plain bitmaps to addBitmap() and queueing the rest for closeRun(); both
 * append pieces, which drawPieces() renders. Pieces hold raw pointers to images owned by mBitmaps
 * and mRuns, so the piece list must be rebuilt or cleared whenever those drop entries. noteShown()
 * has to follow a rebuild, since unchangedSince() compares against what it stored.
 */
#include "display/core/NativeLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "display/core/RenderSupport.h"
#include "display/display/BlendMode.h"
#include "display/display/Image.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureSmoothing.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display3D/Context3D.h"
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
    // Failing here rules out the whole subtree. An empty container yields false too, because
    // any_of over no children is false.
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
    // An object of another kind counts as visible, so it is drawn rather than lost.
    return true;
}

void NativeLayer::rasterize(runtime::Stage& nativeStage, const runtime::Rectangle& area,
                            runtime::BitmapData& target) {
    // With the area's corner at (10, 20), the native point (10, 20) lands on pixel (0, 0) of the
    // target.
    runtime::Matrix placement(1, 0, 0, 1, -area.x, -area.y);
    target.draw(nativeStage, &placement);
}

void NativeLayer::collectBitmaps(const runtime::DisplayObject& object, std::vector<Shown>& into) {
    if (auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) collectBitmaps(*child, into);
    } else if (auto* bitmap = dynamic_cast<const runtime::Bitmap*>(&object)) {
        // No visibility is tested, so a pixel change in a hidden bitmap also causes a rebuild.
        if (const auto& data = bitmap->bitmapData()) into.push_back(Shown{data.get(), data->version()});
    }
}

bool NativeLayer::unchangedSince(const runtime::Rectangle& area) const {
    // The revision is compared before a stored bitmap is touched: the pointers do not own their
    // pixels and may dangle once the tree has changed.
    if (!mSeen || mSeenRevision != runtime::DisplayObject::drawRevision() || mSeenArea[0] != area.x ||
        mSeenArea[1] != area.y || mSeenArea[2] != area.width || mSeenArea[3] != area.height)
        return false;
    // An unchanged tree holds the same bitmaps, so the pointers are still theirs.
    return std::all_of(mSeenBitmaps.begin(), mSeenBitmaps.end(),
                       [](const Shown& shown) { return shown.bitmap->version() == shown.version; });
}

// The revision is passed in because draw() reads it before drawing; reading it here would swallow
// changes made meanwhile.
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

void NativeLayer::upload(const std::shared_ptr<runtime::BitmapData>& pixels,
                         std::shared_ptr<textures::Texture>& texture, std::shared_ptr<display::Image>& image) {
    auto fresh = textures::Texture::fromBitmapData(pixels, false, false, 1);
    if (image) {
        // The image moves to the new texture before the old one is disposed, and its size is
        // readjusted because a reused image may receive pixels of other dimensions.
        image->setTexture(fresh);
        image->readjustSize();
    } else {
        image = std::make_shared<display::Image>(fresh);
        image->setSmoothing(textures::TextureSmoothing::NONE);
    }
    if (texture) texture->dispose();
    texture = std::move(fresh);
    ++mUploadCount;
}

void NativeLayer::addBitmap(const runtime::Bitmap& bitmap, const runtime::Matrix& placement) {
    const std::shared_ptr<runtime::BitmapData>& data = bitmap.bitmapData();
    // Entries are keyed by the pixel object, so two Bitmaps showing the same data share one
    // texture and image; the second finds the version current and only adds its own piece.
    auto it = std::find_if(mBitmaps.begin(), mBitmaps.end(),
                           [&](const BitmapTexture& shown) { return shown.data == data; });
    if (it == mBitmaps.end()) it = mBitmaps.insert(mBitmaps.end(), BitmapTexture{data, 0, nullptr, nullptr, false});
    // For a new entry the missing texture, not the version, forces the first upload, whatever
    // version the data reports.
    if (!it->texture || it->version != data->version()) {
        it->version = data->version();
        upload(data, it->texture, it->image);
    }
    it->used = true;
    mPieces.push_back(Piece{it->image.get(), placement});
}

void NativeLayer::closeRun() {
    if (mOpenRun.empty()) return;
    // Runs are reused by position: the first run of this rebuild takes over the raster, texture
    // and image of the first run of the last one, whatever objects that held.
    if (mRunsUsed == mRuns.size()) mRuns.push_back(std::make_unique<SoftwareRun>());
    SoftwareRun& run = *mRuns[mRunsUsed++];
    ++mRasterCount;
    if (!run.raster || run.raster->width() != mWidth || run.raster->height() != mHeight)
        run.raster = std::make_shared<runtime::BitmapData>(mWidth, mHeight, true, 0);
    else
        run.raster->fillRect(run.raster->rect(), 0);
    const runtime::PixelBox clip{0, 0, mWidth, mHeight};
    for (const Placed& placed : mOpenRun) placed.object->drawInto(*run.raster, placed.placement, clip, false);
    mOpenRun.clear();

    const size_t count = static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
    const uint32_t* pixels = run.raster->data();
    // The size is tested first so that memcmp stays within the old copy. An equal picture keeps
    // its texture: at 800 by 600, comparing 480000 pixels (1920000 bytes) replaces an upload.
    if (!run.texture || run.shown.size() != count ||
        std::memcmp(run.shown.data(), pixels, count * sizeof(uint32_t)) != 0) {
        run.shown.assign(pixels, pixels + count);
        upload(run.raster, run.texture, run.image);
    }
    // The objects were already placed relative to the area's corner, so the raster itself needs no
    // further placement.
    mPieces.push_back(Piece{run.image.get(), runtime::Matrix()});
}

void NativeLayer::collect(const runtime::DisplayObjectContainer& container, const runtime::Matrix& placement) {
    // As the CPU rasteriser walks the tree: visible children, each placed in its parent.
    for (const auto& child : container.children()) {
        if (!child->visible() || child->alpha() <= 0) continue;
        runtime::Matrix placed = child->transformMatrix();
        // The child's own matrix applies first, then the parent's: a child at x = 5 in a parent
        // scaled by 2 at x = 100 ends at 5 * 2 + 100 = 110.
        placed.concat(placement);
        if (auto* inner = dynamic_cast<const runtime::DisplayObjectContainer*>(child.get())) {
            collect(*inner, placed);
            continue;
        }
        if (auto* bitmap = dynamic_cast<const runtime::Bitmap*>(child.get())) {
            const auto& data = bitmap->bitmapData();
            if (!data || data->disposed()) continue;
            // Sampled at pixel centres without smoothing, the texture gives the CPU's pixels.
            if (!bitmap->smoothing() && placed.a != 0 && placed.d != 0 && std::isfinite(placed.a) &&
                std::isfinite(placed.d) && std::isfinite(placed.tx) && std::isfinite(placed.ty) &&
                data->width() <= runtime::Context3D::MAX_TEXTURE_SIZE &&
                data->height() <= runtime::Context3D::MAX_TEXTURE_SIZE) {
                // Objects queued so far lie below this bitmap, so their run must become a piece
                // first. Text, bitmap, shape, bitmap, text gives five pieces, three of them runs.
                closeRun();
                addBitmap(*bitmap, placed);
                continue;
            }
        }
        // Skipped before queueing, since even one such shape would open a run and cost a raster of
        // the whole area.
        if (auto* shape = dynamic_cast<const runtime::Shape*>(child.get()); shape && shape->graphics().leavesNoMark())
            continue;
        // The raw pointer is needed only until closeRun() empties the list, within the same
        // draw().
        mOpenRun.push_back(Placed{child.get(), placed});
    }
}

void NativeLayer::draw(RenderSupport& support, runtime::Stage& nativeStage, const runtime::Rectangle& area) {
    // The casts drop fractions: a width of 800.9 gives 800. An area under one pixel becomes 0 and
    // takes the nothing-to-show branch below.
    auto width = static_cast<int32_t>(area.width);
    auto height = static_cast<int32_t>(area.height);
    if (unchangedSince(area)) {
        if (!mPieces.empty()) drawPieces(support, width, height);
        return;
    }
    // Taken before drawing: what changes while drawing (a look that lasts a
    // moment) is drawn again next frame.
    const uint64_t revision = runtime::DisplayObject::drawRevision();
    if (width < 1 || height < 1 || !runtime::BitmapData::validSize(width, height) ||
        !hasVisibleContent(nativeStage)) {
        dispose();
        // Must come after dispose(), which clears mSeen; in the other order the empty result would
        // be forgotten and the tree searched again at the next draw.
        noteShown(nativeStage, area, revision);
        return;
    }

    mWidth = width;
    mHeight = height;
    mPieces.clear();
    mRunsUsed = 0;
    // Clears the marks that addBitmap() sets again, so entries still unmarked after the walk are
    // those no longer shown.
    for (BitmapTexture& shown : mBitmaps) shown.used = false;
    collect(nativeStage, runtime::Matrix(1, 0, 0, 1, -area.x, -area.y));
    // Objects after the last bitmap have no later bitmap to close their run; without this call
    // they would not be drawn.
    closeRun();
    // Bitmaps no longer shown and runs no longer needed let go of their textures.
    for (BitmapTexture& shown : mBitmaps)
        if (!shown.used && shown.texture) shown.texture->dispose();
    std::erase_if(mBitmaps, [](const BitmapTexture& shown) { return !shown.used; });
    // If the last rebuild left four runs and this one used two, runs 2 and 3 are disposed and
    // dropped; no piece points at them, as the list was rebuilt above.
    for (size_t i = mRunsUsed; i < mRuns.size(); ++i)
        if (mRuns[i]->texture) mRuns[i]->texture->dispose();
    mRuns.resize(mRunsUsed);
    noteShown(nativeStage, area, revision);
    if (!mPieces.empty()) drawPieces(support, width, height);
}

void NativeLayer::drawPieces(RenderSupport& support, int32_t width, int32_t height) {
    // One pixel of a run's raster on each pixel of the area.
    support.setOrthographicProjection(0, 0, width, height);
    support.setBlendMode(display::BlendMode::NORMAL);
    for (const Piece& piece : mPieces) {
        // Reset for each piece, as prependMatrix() would otherwise add its placement to that of
        // the piece before.
        support.loadIdentity();
        support.prependMatrix(piece.placement);
        piece.image->render(support, 1.0);
    }
    support.finishQuadBatch();
}

// Leaves the layer empty but usable: with mSeen false, the next draw() rebuilds everything. Pieces
// are cleared before the images they point at are released, and the upload and raster counts keep
// running.
void NativeLayer::dispose() {
    mSeen = false;
    mSeenBitmaps.clear();
    mPieces.clear();
    mOpenRun.clear();
    for (BitmapTexture& shown : mBitmaps)
        if (shown.texture) shown.texture->dispose();
    mBitmaps.clear();
    for (auto& run : mRuns)
        if (run->texture) run->texture->dispose();
    mRuns.clear();
    mRunsUsed = 0;
}

}  // namespace engine::core
