#pragma once
// One finger or the mouse pointer: its position on the stage and before its last
// change, phase, tap count, time of the last update, and the display object it is
// bound to with that object's ancestors (the bubble chain, built when the target
// changes). The touch keeps its target and chain alive but does not own them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/geom/Point.h"

namespace runtime {
class Object;
}
namespace engine::display {
class DisplayObject;
}

namespace engine::events {

class EventDispatcher;
class TouchEvent;

class Touch {
public:
    explicit Touch(int32_t id);

    // The current position in `space`'s coordinates; the stage coordinates are read
    // as those of `space`'s topmost ancestor. Throws TypeError for a null space.
    runtime::Point& getLocation(const display::DisplayObject* space, runtime::Point& result) const;
    runtime::Point getLocation(const display::DisplayObject* space) const;
    runtime::Point& getPreviousLocation(const display::DisplayObject* space, runtime::Point& result) const;
    runtime::Point getPreviousLocation(const display::DisplayObject* space) const;
    // Current minus previous position, in `space`'s axes and scale.
    runtime::Point& getMovement(const display::DisplayObject* space, runtime::Point& result) const;
    runtime::Point getMovement(const display::DisplayObject* space) const;
    // Whether `target` is in the bubble chain (as it was when the target was set).
    bool isTouching(const display::DisplayObject* target) const;
    std::string toString() const;
    // A copy that builds its own chain from the target's current ancestry.
    std::shared_ptr<Touch> clone() const;

    int32_t id() const { return mID; }
    double previousGlobalX() const { return mPreviousGlobalX; }
    double previousGlobalY() const { return mPreviousGlobalY; }
    double globalX() const { return mGlobalX; }
    // Keeps the current value as the previous one (the new one while there is none).
    void setGlobalX(double value);
    double globalY() const { return mGlobalY; }
    void setGlobalY(double value);
    int32_t tapCount() const { return mTapCount; }
    void setTapCount(int32_t value) { mTapCount = value; }
    const std::string& phase() const { return mPhase; }
    void setPhase(const std::string& value) { mPhase = value; }
    display::DisplayObject* target() const { return mTarget; }
    // Rebuilds the bubble chain when the target changes.
    void setTarget(display::DisplayObject* value);
    double timestamp() const { return mTimestamp; }
    void setTimestamp(double value) { mTimestamp = value; }
    double pressure() const { return mPressure; }
    void setPressure(double value) { mPressure = value; }
    double width() const { return mWidth; }
    void setWidth(double value) { mWidth = value; }
    double height() const { return mHeight; }
    void setHeight(double value) { mHeight = value; }

    // Events package: sends the event along the bubble chain; nothing without a target.
    void dispatchEvent(TouchEvent* event);
    // Events package: the chain, target first; changes with the target.
    const std::vector<EventDispatcher*>& bubbleChain() const { return mBubbleChain; }

private:
    void updateBubbleChain();

    int32_t mID;
    double mGlobalX;
    double mGlobalY;
    double mPreviousGlobalX;
    double mPreviousGlobalY;
    int32_t mTapCount = 0;
    std::string mPhase;
    display::DisplayObject* mTarget = nullptr;
    double mTimestamp;
    double mPressure = 1.0;
    double mWidth = 1.0;
    double mHeight = 1.0;
    std::vector<EventDispatcher*> mBubbleChain;
    // Strong references to the chain's objects, as long as the chain holds them.
    std::vector<std::shared_ptr<runtime::Object>> mKeepAlive;
};

using TouchList = std::vector<std::shared_ptr<Touch>>;

}  // namespace engine::events
