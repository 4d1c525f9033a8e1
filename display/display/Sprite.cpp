/*
 * Draws a container that can be clipped to a rectangle and flattened into precompiled quad
 * batches. Flattening is deferred: flatten only raises a flag, and the next render that gets past
 * the clip test compiles the subtree. From then on render draws the stored batches instead of
 * visiting the children, so changes to them show only after another flatten or an unflatten. The
 * clip rectangle is kept in local coordinates and converted for bounds and rendering.
 */
#include "display/display/Sprite.h"

#include <limits>

#include "display/core/RenderSupport.h"
#include "display/display/QuadBatch.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/utils/MatrixUtil.h"
#include "display/utils/RectangleUtil.h"

namespace engine::display {

namespace {
// Scratch objects shared by all sprites: a value holds only until the next call that writes it,
// and nested sprites write the same ones while rendering.
runtime::Matrix sSpriteHelperMatrix;
runtime::Point sSpriteHelperPoint;
runtime::Rectangle sSpriteHelperRect;
}  // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::dispose() {
    disposeFlattenedContents();
    DisplayObjectContainer::dispose();
}

void Sprite::releaseBuffers() {
    // Flattened, the batches draw the children's textures as they were compiled:
    // the children keep theirs.
    if (mFlattenedContents) {
        for (auto& batch : *mFlattenedContents) batch->releaseBuffers();
        DisplayObject::releaseBuffers();
        return;
    }
    DisplayObjectContainer::releaseBuffers();
}

void Sprite::disposeFlattenedContents() {
    if (mFlattenedContents) {
        for (auto& batch : *mFlattenedContents) batch->dispose();
        // Dropping the list, not just its batches, is what sends render back to drawing the
        // children.
        mFlattenedContents.reset();
    }
}

void Sprite::flatten() {
    mFlattenRequested = true;
    broadcastEventWith(events::Event::FLATTEN);
}

void Sprite::unflatten() {
    // Clearing the flag also cancels a flatten that no render has carried out yet.
    mFlattenRequested = false;
    disposeFlattenedContents();
}

void Sprite::setClipRect(const runtime::Rectangle* value) {
    if (value)
        mClipRect = *value;
    else
        mClipRect.reset();
}

bool Sprite::getClipRect(const DisplayObject* targetSpace, runtime::Rectangle& result) const {
    if (!mClipRect) return false;
    getTransformationMatrix(targetSpace, sSpriteHelperMatrix);
    // The result is the axis-aligned box around the four transformed corners, so it grows under
    // rotation. A 10 by 20 rectangle at the origin, turned by 90 degrees, spans x from -20 to 0
    // and y from 0 to 10, giving (-20, 0, 20, 10).
    double minX = std::numeric_limits<double>::max(), maxX = -minX;
    double minY = minX, maxY = -minX;
    const runtime::Rectangle& r = *mClipRect;
    const double xs[4] = {r.left(), r.left(), r.right(), r.right()};
    const double ys[4] = {r.top(), r.bottom(), r.top(), r.bottom()};
    for (int i = 0; i < 4; ++i) {
        utils::MatrixUtil::transformCoords(sSpriteHelperMatrix, xs[i], ys[i], sSpriteHelperPoint);
        if (minX > sSpriteHelperPoint.x) minX = sSpriteHelperPoint.x;
        if (maxX < sSpriteHelperPoint.x) maxX = sSpriteHelperPoint.x;
        if (minY > sSpriteHelperPoint.y) minY = sSpriteHelperPoint.y;
        if (maxY < sSpriteHelperPoint.y) maxY = sSpriteHelperPoint.y;
    }
    result.setTo(minX, minY, maxX - minX, maxY - minY);
    return true;
}

runtime::Rectangle& Sprite::getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const {
    DisplayObjectContainer::getBounds(targetSpace, result);
    runtime::Rectangle clipBounds;
    if (getClipRect(targetSpace, clipBounds)) utils::RectangleUtil::intersect(result, clipBounds, result);
    return result;
}

DisplayObject* Sprite::hitTest(const runtime::Point& localPoint, bool forTouch) {
    // The point and the rectangle are both in local coordinates, so no conversion is needed. A
    // point outside rules out the children too.
    if (mClipRect && !mClipRect->containsPoint(localPoint)) return nullptr;
    return DisplayObjectContainer::hitTest(localPoint, forTouch);
}

void Sprite::render(core::RenderSupport& support, double parentAlpha) {
    if (mClipRect) {
        getClipRect(stage(), sSpriteHelperRect);
        const runtime::Rectangle& clipRect = support.pushClipRect(sSpriteHelperRect);
        // The rectangle returned by the push decides, not the one passed in. This early exit needs
        // its own pop to keep the clip stack balanced, and it leaves a pending flatten request for
        // a later render.
        if (clipRect.isEmpty()) {
            // Nothing of the sprite is visible.
            support.popClipRect();
            return;
        }
    }

    if (mFlattenedContents || mFlattenRequested) {
        if (!mFlattenedContents) mFlattenedContents = std::make_unique<std::vector<std::shared_ptr<QuadBatch>>>();
        if (mFlattenRequested) {
            QuadBatch::compile(*this, *mFlattenedContents);
            support.applyClipRect();
            mFlattenRequested = false;
        }
        // The sprite's own alpha is applied at draw time: 0.5 under a parent alpha of 0.5 draws
        // the batches with 0.25.
        double alpha = parentAlpha * this->alpha();
        size_t numBatches = mFlattenedContents->size();
        const runtime::Matrix& mvpMatrix = support.mvpMatrix();
        support.finishQuadBatch();
        support.raiseDrawCount(static_cast<uint32_t>(numBatches));
        for (size_t i = 0; i < numBatches; ++i) {
            QuadBatch& batch = *(*mFlattenedContents)[i];
            // A batch marked "auto" takes the blend mode currently set in the render support.
            const std::string& blendMode = batch.blendMode() == "auto" ? support.blendMode() : batch.blendMode();
            batch.renderCustom(mvpMatrix, alpha, &blendMode);
        }
    } else {
        DisplayObjectContainer::render(support, parentAlpha);
    }

    if (mClipRect) support.popClipRect();
}

}  // namespace engine::display
