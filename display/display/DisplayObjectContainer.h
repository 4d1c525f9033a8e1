#pragma once
// A display object with an ordered list of children, back to front. It keeps the
// children's parent links, dispatches "added"/"removed" and the stage events when
// children come and go, hit-tests them front to back, measures their union and
// broadcasts non-bubbling events to its subtree. It owns its children.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display/DisplayObject.h"

namespace engine::events {
class Event;
}

namespace engine::display {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Disposes every child, last first, then itself; the children stay attached.
    void dispose() override;
    void releaseBuffers() override;
    using DisplayObject::getBounds;
    runtime::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const override;
    // The front-most hit descendant; a container is never hit itself.
    DisplayObject* hitTest(const runtime::Point& localPoint, bool forTouch = false) override;
    // Draws every child with visible area in its own transform and blend mode.
    void render(core::RenderSupport& support, double parentAlpha) override;

    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // Takes `child` from its previous parent. Throws RangeError for an index
    // outside 0..numChildren and ArgumentError for this container or an ancestor.
    virtual std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int32_t index);
    // Does nothing for an object that is not a child; returns it in both cases.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    virtual std::shared_ptr<DisplayObject> removeChildAt(int32_t index, bool dispose = false);
    // An endIndex below 0 or past the last index means the last index.
    void removeChildren(int32_t beginIndex = 0, int32_t endIndex = -1, bool dispose = false);

    DisplayObject* getChildAt(int32_t index) const;
    // The first direct child whose name equals `name` (empty: the first without a name).
    DisplayObject* getChildByName(std::string_view name) const;
    int32_t getChildIndex(const DisplayObject* child) const;
    // No range check: an index past the end appends, a negative one counts from
    // the end of the list without the child (clamped to 0).
    void setChildIndex(DisplayObject* child, int32_t index);
    void swapChildren(DisplayObject* child1, DisplayObject* child2);
    void swapChildrenAt(int32_t index1, int32_t index2);
    // Stable: children that compare equal keep their order. A result above 0 puts
    // the second before the first. The comparison must not change this list.
    using CompareFunction = std::function<double(DisplayObject*, DisplayObject*)>;
    void sortChildren(const CompareFunction& compareFunction);
    // True for this container and every descendant.
    bool contains(const DisplayObject* child) const;

    // Dispatches a non-bubbling event to this container and every descendant with
    // a listener for its type, parent before child; the receivers are fixed first.
    void broadcastEvent(events::Event* event);
    void broadcastEventWith(const std::string& type, const runtime::Value& data = runtime::Value::null());

    int32_t numChildren() const { return static_cast<int32_t>(mChildren.size()); }

    std::string className() const override { return "DisplayObjectContainer"; }

protected:
    DisplayObjectContainer();

    // Appends every object of `object`'s subtree (pre-order) that has a listener
    // for `eventType`. The stage answers the enter-frame type from its own list.
    virtual void getChildEventListeners(DisplayObject* object, const std::string& eventType,
                                        std::vector<DisplayObject*>& listeners);

private:
    using ChildList = std::vector<std::shared_ptr<DisplayObject>>;
    ChildList mChildren;
};

}  // namespace engine::display
