/*
 * Keeps the tree of display objects and draws it. A container owns its children through shared
 * pointers, while a child points back with a plain mParent that must be set exactly while it is in
 * the list. Adding goes through addChildAt and removal through removeChildAt, which keep both
 * sides in step and raise the draw revision. List order is drawing order, so index 0 lies at the
 * back.
 */
#include "platform/runtime/display/NativeDisplay.h"

#include <algorithm>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display/NativeStage.h"

namespace runtime {

// Climbs to the root of the tree. A tree whose root is not a Stage gives nullptr, and a Stage
// gives itself.
Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->mParent) o = o->mParent;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObjectContainer::drawInto(BitmapData& target, const Matrix& m, const PixelBox& clip,
                                      bool smoothing) const {
    for (const auto& child : mChildren) {
        if (!child->visible() || child->alpha() <= 0) continue;
        // The child's own place applies first, then the container's matrix: a child at x 10 under
        // a scale of 2 and a shift of 5 lands at 25.
        Matrix placed = child->transformMatrix();
        placed.concat(m);
        child->drawInto(target, placed, clip, smoothing);
    }
}

// Children held elsewhere outlive the container and would keep a dangling parent pointer.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : mChildren) c->mParent = nullptr;
}

void DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    // A child already here moves to the top: its old place no longer counts.
    size_t top = child && child->mParent == this ? mChildren.size() - 1 : mChildren.size();
    addChildAt(child, top);
}

void DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, size_t index) {
    if (!child) throw TypeError("Error #2007: Parameter child must be non-null.", 2007);
    // Starts at this container, so adding it to itself is refused too. A cycle would make the
    // climb in stage() endless.
    for (const DisplayObject* a = this; a; a = a->parent())
        if (a == child.get()) throw ArgumentError("Error #2150: An object cannot be added as a child to one of its children (or children's children, etc.).", 2150);
    // Checked before the child leaves its parent, so a refused call changes nothing.
    size_t last = child->mParent == this ? mChildren.size() - 1 : mChildren.size();
    if (index > last) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    // The list may hold the last reference, or child may itself refer to the list's element, so a
    // copy keeps the object alive through the removal.
    std::shared_ptr<DisplayObject> keep = child;
    if (child->mParent) child->mParent->removeChild(child);
    // For a child already here, index counts in the list without it: moving A to 2 in A, B, C
    // gives B, C, A.
    mChildren.insert(mChildren.begin() + static_cast<long>(index), keep);
    keep->mParent = this;
    drawChanged();
}

// A null child is not found in the list and raises the same error as a stranger.
void DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
    int i = getChildIndex(child.get());
    if (i < 0) throw ArgumentError("Error #2025: The supplied DisplayObject must be a child of the caller.", 2025);
    removeChildAt(static_cast<size_t>(i));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(size_t index) {
    if (index >= mChildren.size()) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    auto child = mChildren[index];
    mChildren.erase(mChildren.begin() + static_cast<long>(index));
    child->mParent = nullptr;
    drawChanged();
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (!mChildren.empty()) removeChildAt(mChildren.size() - 1);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(size_t index) const {
    if (index >= mChildren.size()) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    return mChildren[index];
}

// A container contains itself; null is contained nowhere.
bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    for (const DisplayObject* o = child; o; o = o->parent())
        if (o == this) return true;
    return false;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (mChildren[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, size_t index) {
    int i = getChildIndex(child.get());
    if (i < 0) throw ArgumentError("Error #2025: The supplied DisplayObject must be a child of the caller.", 2025);
    if (index >= mChildren.size()) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    // Copied before the erase, which would otherwise drop the list's reference. The parent stays
    // the same, so mParent is left alone.
    auto keep = mChildren[static_cast<size_t>(i)];
    mChildren.erase(mChildren.begin() + i);
    mChildren.insert(mChildren.begin() + static_cast<long>(index), keep);
    drawChanged();
}

}  // namespace runtime
