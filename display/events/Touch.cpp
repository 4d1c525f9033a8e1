/*
 * Tracks one touch: its current and previous global position, its phase, and the display objects
 * it is bound to. Positions are converted on request into the space of a given object. Setting the
 * target records the path from it to its topmost parent once; isTouching and dispatchEvent then
 * use that stored path, not the live tree.
 */
#include "display/events/Touch.h"

#include <cmath>
#include <limits>

#include "display/display/DisplayObject.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/utils/MatrixUtil.h"
#include "display/utils/formatString.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/geom/Matrix.h"

namespace engine::events {

using runtime::Point;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Scratch space shared by all touches and overwritten on each conversion, so its content means
// nothing between calls.
runtime::Matrix sHelperMatrix;

Point& locate(const display::DisplayObject* space, double x, double y, Point& result) {
    if (!space) throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    // Global positions are taken as coordinates of the topmost object above space, so the matrix
    // leads from there down into space.
    space->base()->getTransformationMatrix(space, sHelperMatrix);
    return utils::MatrixUtil::transformCoords(sHelperMatrix, x, y, result);
}

}  // namespace

// NaN marks a position not yet set, which the coordinate setters test for.
Touch::Touch(int32_t id)
    : mID(id),
      mGlobalX(kNaN),
      mGlobalY(kNaN),
      mPreviousGlobalX(kNaN),
      mPreviousGlobalY(kNaN),
      mPhase(TouchPhase::HOVER),
      mTimestamp(kNaN) {}

Point& Touch::getLocation(const display::DisplayObject* space, Point& result) const {
    return locate(space, mGlobalX, mGlobalY, result);
}

Point Touch::getLocation(const display::DisplayObject* space) const {
    Point p;
    return getLocation(space, p);
}

Point& Touch::getPreviousLocation(const display::DisplayObject* space, Point& result) const {
    return locate(space, mPreviousGlobalX, mPreviousGlobalY, result);
}

Point Touch::getPreviousLocation(const display::DisplayObject* space) const {
    Point p;
    return getPreviousLocation(space, p);
}

Point& Touch::getMovement(const display::DisplayObject* space, Point& result) const {
    getLocation(space, result);
    // The current position is saved first because result is reused for the previous one: from (10,
    // 15) to (30, 40) gives (20, 25).
    double x = result.x, y = result.y;
    getPreviousLocation(space, result);
    result.setTo(x - result.x, y - result.y);
    return result;
}

Point Touch::getMovement(const display::DisplayObject* space) const {
    Point p;
    return getMovement(space, p);
}

bool Touch::isTouching(const display::DisplayObject* target) const {
    for (const EventDispatcher* element : mBubbleChain)
        if (element == target) return true;
    return false;
}

std::string Touch::toString() const {
    return utils::formatString("Touch {0}: globalX={1}, globalY={2}, phase={3}", mID, mGlobalX, mGlobalY, mPhase);
}

std::shared_ptr<Touch> Touch::clone() const {
    auto copy = std::make_shared<Touch>(mID);
    // Fields are copied directly, since the coordinate setters would overwrite the previous
    // position.
    copy->mGlobalX = mGlobalX;
    copy->mGlobalY = mGlobalY;
    copy->mPreviousGlobalX = mPreviousGlobalX;
    copy->mPreviousGlobalY = mPreviousGlobalY;
    copy->mTimestamp = mTimestamp;
    copy->mPressure = mPressure;
    copy->mWidth = mWidth;
    copy->mHeight = mHeight;
    copy->mPhase = mPhase;
    copy->mTapCount = mTapCount;
    // Builds the copy's path from the parents as they are now, which may differ from the path
    // stored in this touch.
    copy->setTarget(mTarget);
    return copy;
}

void Touch::setGlobalX(double value) {
    // The first value also becomes the previous one, so a new touch shows no movement. Setting 10
    // and then 25 leaves previous 10 and current 25; setting 25 again would make both 25.
    mPreviousGlobalX = std::isnan(mGlobalX) ? value : mGlobalX;
    mGlobalX = value;
}

void Touch::setGlobalY(double value) {
    mPreviousGlobalY = std::isnan(mGlobalY) ? value : mGlobalY;
    mGlobalY = value;
}

void Touch::setTarget(display::DisplayObject* value) {
    // Setting the same target again keeps the stored path, even if the object has since moved to
    // another parent.
    if (mTarget == value) return;
    mTarget = value;
    updateBubbleChain();
}

void Touch::updateBubbleChain() {
    mBubbleChain.clear();
    mKeepAlive.clear();
    for (display::DisplayObject* element = mTarget; element; element = element->parent()) {
        mBubbleChain.push_back(element);
        // Shared ownership keeps the objects behind the plain pointers alive while they are in the
        // path.
        mKeepAlive.push_back(element->weak_from_this().lock());
    }
}

void Touch::dispatchEvent(TouchEvent* event) {
    // A touch without a target has no path, so nothing is sent.
    if (mTarget) event->dispatch(mBubbleChain);
}

}  // namespace engine::events
