/*
 * Keeps an ordered child list and the parent links that mirror it, and runs the tree walks over
 * them: adding, removing, sorting, broadcasting, hit tests, bounds, drawing and disposal. Adding
 * links the child before its events go out, while removing sends the events first and unlinks
 * afterwards. Listeners may change the list during those calls, so positions are checked or looked
 * up again afterwards. Broadcasts, sorting and the geometry helpers share unsynchronized static
 * storage, so they must stay on one thread and allow for re-entry.
 */
#include "display/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/core/RenderSupport.h"
#include "display/events/Event.h"
#include "display/filters/FragmentFilter.h"
#include "display/utils/MatrixUtil.h"
#include "platform/runtime/lang/Error.h"

namespace engine::display {

using runtime::Matrix;
using runtime::Point;
using runtime::Rectangle;

namespace {

// Shared by hitTest() and getBounds() of every container. A nested call overwrites both helpers,
// so their values must be used up before control passes to a child.
Matrix sDisplayObjectContainerHelperMatrix;
Point sDisplayObjectContainerHelperPoint;

// Receivers of all broadcasts in progress; each broadcast works above the length
// it found. The strong references keep receivers alive that a listener removes.
std::vector<DisplayObject*> sBroadcastListeners;
// Runs parallel to sBroadcastListeners: the same index means the same receiver, and both are cut
// back to the same length.
std::vector<std::shared_ptr<runtime::Object>> sBroadcastKeepAlive;

using ChildList = std::vector<std::shared_ptr<DisplayObject>>;
// Kept between sorts for its capacity. It is emptied after use so that it holds no child alive.
ChildList sSortBuffer;

// Held once: the name is too long for a string's inline buffer, and lists recycle
// their cells by taking them off stage every few frames.
const std::string sDisplayObjectContainerRemovedFromStage = events::Event::REMOVED_FROM_STAGE;
bool sSortBufferInUse = false;

// A child scaled to nothing (or skewed flat) covers no area: its inverse maps
// every point onto one spot, which would otherwise lie inside its bounds.
bool isFlat(const Matrix& m) {
    // Scale 2 by 3 gives 2 * 3 - 0 * 0 = 6 and counts as an area; scaleX 0 makes a and b zero and
    // the determinant 0. NaN compares unequal to 0, hence the separate finiteness test.
    double det = m.a * m.d - m.b * m.c;
    return det == 0 || !std::isfinite(det);
}

const char* const kInvalidIndex = "Invalid child index";
const char* const kNotAChild = "Not a child of this container";
const char* const kChildCycleMessage =
    "An object cannot be added as a child to itself or one of its children (or children's children, etc.)";

// Stable top-down merge sort in place. Elements are copied, not moved, so that a
// comparison that throws leaves the list whole.
template <class Compare>
void mergeSort(ChildList& input, Compare& compareFunc, size_t startIndex, size_t length, ChildList& buffer) {
    // Five elements split into 2 and 3, and this ends the recursion at single elements.
    if (length <= 1) return;
    size_t halfLength = length / 2;
    mergeSort(input, compareFunc, startIndex, halfLength, buffer);
    mergeSort(input, compareFunc, startIndex + halfLength, length - halfLength, buffer);

    size_t l = startIndex, r = startIndex + halfLength, endIndex = startIndex + length;
    for (size_t i = 0; i < length; ++i) {
        // A result of 0 takes the left element, which keeps the sort stable. Testing r against
        // endIndex first avoids a comparison beyond the range. For 3, 1, 2 compared by difference,
        // the halves are [3] and [1, 2]: 1 and 2 win against 3, then the right half is used up and
        // 3 follows.
        if (l < startIndex + halfLength &&
            (r == endIndex || compareFunc(input[l].get(), input[r].get()) <= 0)) {
            buffer[i] = input[l++];
        } else {
            buffer[i] = input[r++];
        }
    }
    // Written back only when the whole run is merged, so a throwing comparison in this run has
    // overwritten nothing. Both recursive calls are done with the buffer by then, so each level
    // can fill it from slot 0.
    for (size_t i = 0; i < length; ++i) input[startIndex + i] = std::move(buffer[i]);
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

// Children that outlive their container (held elsewhere) must not point back at it.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : mChildren)
        if (child->mParent == this) child->mParent = nullptr;
}

// --- adding and removing ---

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    // With three children this is index 3, which appends. Going through the virtual addChildAt()
    // lets an override see appended children too.
    int32_t index = numChildren();
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  int32_t index) {
    if (!child) throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    int32_t numChildren = this->numChildren();
    if (index < 0 || index > numChildren) throw runtime::RangeError(kInvalidIndex);

    // Moving within the same parent sends no events. An index equal to the child count passes the
    // check above and lands last: with three children, moving the first to 3 gives min(3, 2) = 2
    // in the shortened list.
    if (child->parent() == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    // Walks from this container up to the top of the tree. It runs before the child leaves its old
    // parent, so a refused child stays where it was.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent())
        if (ancestor == child.get()) throw runtime::ArgumentError(kChildCycleMessage);

    child->removeFromParent();

    // The parent is set first so that a cycle made by a removal listener fails
    // before the list changes; nothing runs between the two steps.
    child->setParent(this);
    // Removal listeners may have changed this list: an index past its end appends.
    if (static_cast<size_t>(index) >= mChildren.size())
        mChildren.push_back(child);
    else
        mChildren.insert(mChildren.begin() + index, child);

    // The child is already linked and listed here, so listeners find it in its new place.
    child->dispatchEventWith(events::Event::ADDED, true);

    // Asked after the ADDED listeners have run, so it reflects any move of this container they
    // made. A container passes the event on to its whole subtree; another object has no
    // descendants to tell.
    if (stage()) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            container->broadcastEventWith(events::Event::ADDED_TO_STAGE);
        else
            child->dispatchEventWith(events::Event::ADDED_TO_STAGE);
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int32_t index = getChildIndex(child);
    if (index != -1) return removeChildAt(index, dispose);
    // Not a child: the caller's object is returned with shared ownership, or null if no shared_ptr
    // holds it. A null child also ends here, since it matches no list entry.
    return child ? std::static_pointer_cast<DisplayObject>(child->weak_from_this().lock()) : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int32_t index, bool dispose) {
    if (index < 0 || index >= numChildren()) throw runtime::RangeError(kInvalidIndex);

    // This reference keeps the child alive through the listeners and the erase below.
    std::shared_ptr<DisplayObject> child = mChildren[static_cast<size_t>(index)];
    // Sent while the child is still attached, so the event can bubble through its ancestors, and
    // the subtree still has its stage for the next event.
    child->dispatchEventWith(events::Event::REMOVED, true);

    if (stage()) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            container->broadcastEventWith(sDisplayObjectContainerRemovedFromStage);
        else
            child->dispatchEventWith(sDisplayObjectContainerRemovedFromStage);
    }

    child->setParent(nullptr);
    // Searched by pointer because listeners may have shifted the list, which would make `index`
    // name another child. If a listener already took the child out, nothing is erased.
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it != mChildren.end()) mChildren.erase(it);
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int32_t beginIndex, int32_t endIndex, bool dispose) {
    // For an empty list this gives -1, so the default call removes nothing.
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    // Each removal shifts the rest down, so the same index is used every time: 1 to 2 on A, B, C,
    // D removes B, then C, both at index 1.
    for (int32_t i = beginIndex; i <= endIndex; ++i) removeChildAt(beginIndex, dispose);
}

// --- lookup and order ---

DisplayObject* DisplayObjectContainer::getChildAt(int32_t index) const {
    if (index < 0 || index >= numChildren()) throw runtime::RangeError(kInvalidIndex);
    return mChildren[static_cast<size_t>(index)].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    size_t numChildren = mChildren.size();
    for (size_t i = 0; i < numChildren && i < mChildren.size(); ++i)
        if (mChildren[i]->name() == name) return mChildren[i].get();
    return nullptr;
}

int32_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (mChildren[i].get() == child) return static_cast<int32_t>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int32_t index) {
    int32_t oldIndex = getChildIndex(child);
    if (oldIndex == index) return;
    if (oldIndex == -1) throw runtime::ArgumentError(kNotAChild);

    // The move leaves a null slot, which the erase removes before anything else can read the list.
    std::shared_ptr<DisplayObject> moved = std::move(mChildren[static_cast<size_t>(oldIndex)]);
    mChildren.erase(mChildren.begin() + oldIndex);
    // The runtime's splice rule on the shortened list.
    int64_t size = static_cast<int64_t>(mChildren.size());
    // Moving A in A, B, C, D leaves a list of size 3. Index -1 gives 3 - 1 = 2, hence B, C, A, D;
    // index 9 is cut to 3 and appends. The 64-bit sum cannot overflow for any int32_t index.
    int64_t at = index < 0 ? std::max<int64_t>(0, size + index) : std::min<int64_t>(index, size);
    mChildren.insert(mChildren.begin() + at, std::move(moved));
}

void DisplayObjectContainer::swapChildren(DisplayObject* child1, DisplayObject* child2) {
    int32_t index1 = getChildIndex(child1);
    int32_t index2 = getChildIndex(child2);
    if (index1 == -1 || index2 == -1) throw runtime::ArgumentError(kNotAChild);
    swapChildrenAt(index1, index2);
}

void DisplayObjectContainer::swapChildrenAt(int32_t index1, int32_t index2) {
    // Called only for their range checks; both run before the swap, so a bad index leaves the
    // order unchanged.
    getChildAt(index1);
    getChildAt(index2);
    std::swap(mChildren[static_cast<size_t>(index1)], mChildren[static_cast<size_t>(index2)]);
}

void DisplayObjectContainer::sortChildren(const CompareFunction& compareFunction) {
    size_t length = mChildren.size();
    // A comparison that changed the list would have the sort read past its end.
    auto checked = [&](DisplayObject* a, DisplayObject* b) {
        double result = compareFunction(a, b);
        // Checked after every comparison, before the merge touches the list again.
        if (mChildren.size() != length)
            throw runtime::IllegalOperationError("The child list changed while it was being sorted");
        return result;
    };
    // A comparison that sorts another container gets a buffer of its own.
    ChildList ownBuffer;
    bool shared = !sSortBufferInUse;
    ChildList& buffer = shared ? sSortBuffer : ownBuffer;
    if (shared) sSortBufferInUse = true;
    // Runs on return and on a throw alike. The buffer is cleared before the flag drops, so that if
    // releasing a last reference led to another sort, that sort would still get its own buffer.
    struct Release {
        ChildList& buffer;
        bool shared;
        ~Release() {
            buffer.clear();
            if (shared) sSortBufferInUse = false;
        }
    } release{buffer, shared};
    buffer.resize(length);
    mergeSort(mChildren, checked, 0, length, buffer);
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    // Climbs the parent links from `child`, so the cost is its depth, not the size of this
    // subtree; null gives false.
    for (const DisplayObject* current = child; current; current = current->parent())
        if (current == this) return true;
    return false;
}

// --- broadcast ---

void DisplayObjectContainer::broadcastEvent(events::Event* event) {
    // Each receiver gets its own dispatch, so a bubbling event would climb to shared ancestors
    // once per receiver.
    if (event->bubbles()) throw runtime::ArgumentError("Broadcast of bubbling events is prohibited");

    // If an outer broadcast holds receivers 0 to 2, one started by a listener begins at 3 and cuts
    // both lists back to 3 when it ends, even by an exception.
    size_t fromIndex = sBroadcastListeners.size();
    struct Truncate {
        size_t length;
        ~Truncate() {
            sBroadcastListeners.resize(length);
            sBroadcastKeepAlive.resize(length);
        }
    } truncate{fromIndex};

    getChildEventListeners(this, event->type(), sBroadcastListeners);
    size_t toIndex = sBroadcastListeners.size();
    for (size_t i = fromIndex; i < toIndex; ++i)
        sBroadcastKeepAlive.push_back(sBroadcastListeners[i]->weak_from_this().lock());

    // Indexed rather than iterated, because a nested broadcast may reallocate the vectors. A
    // receiver that was removed meanwhile still gets the event.
    for (size_t i = fromIndex; i < toIndex; ++i) sBroadcastListeners[i]->dispatchEvent(event);
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, const runtime::Value& data) {
    // On a listener's error the event is dropped, not pooled again.
    std::unique_ptr<events::Event> event(events::Event::fromPool(type, false, data));
    broadcastEvent(event.get());
    events::Event::toPool(event.release());
}

void DisplayObjectContainer::getChildEventListeners(DisplayObject* object, const std::string& eventType,
                                                    std::vector<DisplayObject*>& listeners) {
    if (object->hasEventListener(eventType)) listeners.push_back(object);
    // The recursion stays on the container that started the broadcast, so its override of this
    // method governs the whole subtree, not those of nested containers.
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object)) {
        const ChildList& children = container->mChildren;
        for (size_t i = 0; i < children.size(); ++i) getChildEventListeners(children[i].get(), eventType, listeners);
    }
}

// --- space ---

DisplayObject* DisplayObjectContainer::hitTest(const Point& localPoint, bool forTouch) {
    // Applies to touches alone: one hidden or untouchable container shuts off its whole subtree,
    // while a plain hit test still searches it.
    if (forTouch && (!visible() || !touchable())) return nullptr;

    // Copied because a parent container passes the shared helper point itself, which the loop
    // below overwrites.
    double localX = localPoint.x, localY = localPoint.y;
    for (size_t i = mChildren.size(); i-- > 0;) {
        // The list may shrink while a child is tested; indices past its new end are skipped.
        if (i >= mChildren.size()) continue;
        DisplayObject* child = mChildren[i].get();
        // Maps from this container into the child: for a child at x 10 with scaleX 2 and no pivot,
        // local x 30 becomes (30 - 10) / 2 = 10.
        getTransformationMatrix(child, sDisplayObjectContainerHelperMatrix);
        if (isFlat(sDisplayObjectContainerHelperMatrix)) continue;
        utils::MatrixUtil::transformCoords(sDisplayObjectContainerHelperMatrix, localX, localY, sDisplayObjectContainerHelperPoint);
        if (DisplayObject* target = child->hitTest(sDisplayObjectContainerHelperPoint, forTouch)) return target;
    }
    return nullptr;
}

Rectangle& DisplayObjectContainer::getBounds(const DisplayObject* targetSpace, Rectangle& result) const {
    size_t numChildren = mChildren.size();
    // An empty container has zero size but still a place, its origin in the target space: at (10,
    // 20), measured in its parent, it gives (10, 20, 0, 0).
    if (numChildren == 0) {
        getTransformationMatrix(targetSpace, sDisplayObjectContainerHelperMatrix);
        utils::MatrixUtil::transformCoords(sDisplayObjectContainerHelperMatrix, 0.0, 0.0, sDisplayObjectContainerHelperPoint);
        result.setTo(sDisplayObjectContainerHelperPoint.x, sDisplayObjectContainerHelperPoint.y, 0.0, 0.0);
        return result;
    }
    if (numChildren == 1) return mChildren[0]->getBounds(targetSpace, result);

    double minX = std::numeric_limits<double>::max(), maxX = -std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max(), maxY = -std::numeric_limits<double>::max();
    for (const auto& child : mChildren) {
        // `result` serves as scratch for each child and gets the union only at the end. Spans 0 to
        // 10 and 5 to 25 give x 0 and width 25. An empty child container still stretches the union
        // to its origin.
        child->getBounds(targetSpace, result);
        minX = std::min(minX, result.x);
        maxX = std::max(maxX, result.right());
        minY = std::min(minY, result.y);
        maxY = std::max(maxY, result.bottom());
    }
    result.setTo(minX, minY, maxX - minX, maxY - minY);
    return result;
}

// --- drawing ---

namespace {
// Children lie wherever they were allocated: asking for a later child's memory while
// this one renders hides most of the wait for it in large trees. Three lines hold an
// image (104 bytes), wherever in its first line the object starts.
constexpr size_t kPrefetchAhead = 4;
constexpr int kPrefetchLines = 3;
inline void prefetchObject(const void* object) {
    const char* p = static_cast<const char*>(object);
    for (int line = 0; line < kPrefetchLines; ++line) __builtin_prefetch(p + 64 * line);
}
}  // namespace

void DisplayObjectContainer::render(core::RenderSupport& support, double parentAlpha) {
    // Includes this container's alpha but not the child's: 0.5 under a parentAlpha of 0.5 passes
    // on 0.25.
    double alpha = parentAlpha * this->alpha();
    size_t numChildren = mChildren.size();
    // Interned names outlive every change of mode.
    const std::string& blendMode = support.blendMode();
    // Scratch for drawingMatrix(), which may return a reference to it. It is overwritten only
    // after the previous child's matrix has been popped.
    Matrix matrix;
    for (size_t i = 0; i < numChildren && i < mChildren.size(); ++i) {
        DisplayObject& child = *mChildren[i];
        if (i + kPrefetchAhead < numChildren) prefetchObject(mChildren[i + kPrefetchAhead].get());
        // Skipped before anything is pushed, so the matrix stack stays balanced.
        if (!child.hasVisibleArea()) continue;
        support.pushMatrix(child.drawingMatrix(matrix));
        const DisplayObject::Extra* extra = child.extraOrNull();
        // A child with its own mode has a side record, so `extra` is not null here; the filter
        // test below must check for itself.
        if (child.mOwnBlendMode) support.setInternedBlendMode(*extra->blendMode);
        if (extra && extra->filter)
            extra->filter->render(child, support, alpha);
        else
            child.render(support, alpha);
        // Restored even if this child set no mode, since its subtree or filter may have changed
        // it; the next sibling starts from the mode found on entry.
        support.setInternedBlendMode(blendMode);
        support.popMatrix();
    }
}

// --- disposal ---

void DisplayObjectContainer::releaseBuffers() {
    DisplayObject::releaseBuffers();
    for (size_t i = 0; i < mChildren.size(); ++i) {
        // The strong reference keeps the child valid for the whole call, even if the list changes
        // meanwhile.
        std::shared_ptr<DisplayObject> child = mChildren[i];
        child->releaseBuffers();
    }
}

void DisplayObjectContainer::dispose() {
    for (size_t i = mChildren.size(); i-- > 0;) {
        // Disposing a child may remove several from the list, so the index is checked against its
        // current size.
        if (i >= mChildren.size()) continue;
        std::shared_ptr<DisplayObject> child = mChildren[i];  // a child's dispose may detach it
        child->dispose();
    }
    // Comes last because it drops this container's listeners, which thus stay registered while the
    // children are disposed.
    DisplayObject::dispose();
}

}  // namespace engine::display
