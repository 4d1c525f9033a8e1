/*
 * Implements the common part of everything on the display list: parent links, transforms,
 * conversion between coordinate spaces, sizes and enter-frame registration. Values that differ
 * from the defaults live in a side record made on demand, so setters avoid creating it for a
 * default value. Setters mark the matrix as outdated, transformationMatrix() rebuilds it when
 * asked, and the space, size and hit-test methods build on the matrices of the parent chain. The
 * file-level helpers are shared by all objects, so these methods must not run on two threads at
 * once.
 */
#include "display/display/DisplayObject.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/EnterFrameRegistry.h"
#include "display/errors/Errors.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/filters/FragmentFilter.h"
#include "display/utils/InternedName.h"
#include "display/utils/MatrixUtil.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/PropertyTable.h"
#include "platform/runtime/ui/Mouse.h"

namespace engine::display {

using runtime::Matrix;
using runtime::Point;
using runtime::Rectangle;
using utils::MatrixUtil;

namespace {

constexpr double kPi = std::numbers::pi;
// Beyond this, whole turns are first taken off with a remainder: stepping one
// turn at a time would take too long (forever for huge values and infinities).
constexpr double kStepwiseLimit = 4096 * kPi;

// Scratch storage reused between calls to spare allocations; a value left here holds only until
// the next method that uses it.
std::vector<const DisplayObject*> sAncestors;
Rectangle sDisplayObjectHelperRect;
Matrix sDisplayObjectHelperMatrix;
EnterFrameRegistry* sEnterFrameRegistry = nullptr;

const char* const kCycleMessage =
    "An object cannot be added as a child to itself or one of its children (or children's children, etc.)";

}  // namespace

const std::string* const DisplayObject::sAutoBlendMode = &utils::internName("auto");

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

// The pointer is not owned and has to stay valid while set. Changing it moves no registrations:
// objects enter the new registry only when addEnterFrameListenerToStage() next runs for them.
void DisplayObject::setEnterFrameRegistry(EnterFrameRegistry* registry) { sEnterFrameRegistry = registry; }
EnterFrameRegistry* DisplayObject::enterFrameRegistry() { return sEnterFrameRegistry; }

// --- listeners and the enter-frame list ---

runtime::Subscription DisplayObject::addEventListener(const std::string& type,
                                                     const events::EventListener& listener) {
    // Tested before the listener is added, since afterwards the answer would always be yes. Only
    // the first enter-frame listener installs the two stage listeners, which keep the registry in
    // step as the object joins and leaves the stage.
    if (type == events::Event::ENTER_FRAME && !hasEventListener(events::Event::ENTER_FRAME)) {
        EventDispatcher::addEventListener(events::Event::ADDED_TO_STAGE,
                                          events::EventListener(this, &DisplayObject::addEnterFrameListenerToStage));
        EventDispatcher::addEventListener(
            events::Event::REMOVED_FROM_STAGE,
            events::EventListener(this, &DisplayObject::removeEnterFrameListenerFromStage));
        // An object already on the stage gets no added event for this, so it registers now.
        if (stage()) addEnterFrameListenerToStage();
    }
    return EventDispatcher::addEventListener(type, listener);
}

void DisplayObject::removeEventListener(const std::string& type, const events::EventListener& listener) {
    EventDispatcher::removeEventListener(type, listener);
    // Undoes the set-up of addEventListener() once the last enter-frame listener is gone; while
    // others remain, the object stays registered.
    if (type == events::Event::ENTER_FRAME && !hasEventListener(events::Event::ENTER_FRAME)) {
        EventDispatcher::removeEventListener(events::Event::ADDED_TO_STAGE,
                                             events::EventListener(this, &DisplayObject::addEnterFrameListenerToStage));
        EventDispatcher::removeEventListener(
            events::Event::REMOVED_FROM_STAGE,
            events::EventListener(this, &DisplayObject::removeEnterFrameListenerFromStage));
        removeEnterFrameListenerFromStage();
    }
}

void DisplayObject::removeEventListeners(const std::string& type) {
    EventDispatcher::removeEventListeners(type);
    // An empty type stands for all types, so enter-frame listeners are gone in both cases and the
    // registration must follow.
    if (type.empty() || type == events::Event::ENTER_FRAME) {
        // A listener to compare with costs an allocation: made only when there is one to find.
        // The types as strings made once: "removedFromStage" is too long to be built for free.
        static const std::string kAdded = events::Event::ADDED_TO_STAGE;
        static const std::string kRemoved = events::Event::REMOVED_FROM_STAGE;
        if (EventDispatcher::hasEventListener(kAdded))
            EventDispatcher::removeEventListener(
                kAdded, events::EventListener(this, &DisplayObject::addEnterFrameListenerToStage));
        if (EventDispatcher::hasEventListener(kRemoved))
            EventDispatcher::removeEventListener(
                kRemoved, events::EventListener(this, &DisplayObject::removeEnterFrameListenerFromStage));
        removeEnterFrameListenerFromStage();
    }
}

void DisplayObject::addEnterFrameListenerToStage() {
    if (sEnterFrameRegistry) sEnterFrameRegistry->addEnterFrameListener(this);
}

void DisplayObject::removeEnterFrameListenerFromStage() {
    if (sEnterFrameRegistry) sEnterFrameRegistry->removeEnterFrameListener(this);
}

// --- life cycle ---

void DisplayObject::releaseBuffers() {
    if (const auto& own = filter()) own->releaseBuffers();
}

void DisplayObject::dispose() {
    // Uses extraOrNull() so that disposing of a plain object does not create a side record.
    if (Extra* e = extraOrNull(); e && e->filter) e->filter->dispose();
    removeEventListeners();
}

void DisplayObject::removeFromParent(bool dispose) {
    // The parent does the removal and is told whether to dispose; an object without a parent
    // disposes of itself, so the request is honoured either way.
    if (mParent)
        mParent->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

// Walks from the new parent to the top before changing anything. If A holds B, making B the parent
// of A meets A on the way up and throws, with the old parent still in place; a cycle would make
// loops such as base() endless. Null simply detaches.
void DisplayObject::setParent(DisplayObjectContainer* value) {
    for (const DisplayObject* ancestor = value; ancestor; ancestor = ancestor->mParent)
        if (ancestor == this) throw runtime::ArgumentError(kCycleMessage);
    mParent = value;
}

events::EventDispatcher* DisplayObject::bubbleParent() const { return mParent; }

DisplayObject* DisplayObject::base() const {
    const DisplayObject* current = this;
    while (current->mParent) current = current->mParent;
    return const_cast<DisplayObject*>(current);
}

// The ancestor, or the object itself, that sits directly below the stage. Null when the chain does
// not end in a stage, and for an object with no parent.
DisplayObject* DisplayObject::root() const {
    for (const DisplayObject* current = this; current; current = current->mParent)
        if (current->mParent && current->mParent->asStage()) return const_cast<DisplayObject*>(current);
    return nullptr;
}

Stage* DisplayObject::stage() const { return base()->asStage(); }

// --- transform ---

const std::string& DisplayObject::noName() {
    static const std::string empty;
    return empty;
}

const std::shared_ptr<filters::FragmentFilter>& DisplayObject::noFilter() {
    static const std::shared_ptr<filters::FragmentFilter> none;
    return none;
}

std::unique_ptr<events::EventDispatcher::SideRecord> DisplayObject::newSideRecord() const {
    mOrientationChanged = true;  // its matrix is yet to be built
    return std::make_unique<Extra>();
}

void DisplayObject::setName(const std::string& value) {
    // An empty name is stored only if a record exists, where it may have to replace an older name.
    if (!value.empty() || extraOrNull()) extra().name = value;
}

void DisplayObject::setFilter(std::shared_ptr<filters::FragmentFilter> value) {
    if (value || extraOrNull()) extra().filter = std::move(value);
}

// Brings an angle into -π to π, both ends included: 3π/2 becomes -π/2, while π stays π. The
// negated test also sends NaN through the remainder, and both loops then end at once because
// comparisons with NaN are false.
double DisplayObject::normalizeAngle(double angle) {
    if (!(std::abs(angle) <= kStepwiseLimit)) angle = std::fmod(angle, kPi + kPi);  // ±inf gives NaN
    while (angle < -kPi) angle += kPi + kPi;
    while (angle > kPi) angle -= kPi + kPi;
    return angle;
}

// The value an object without a side record answers needs no record.
#define VELMORA_EXTRA_TRANSFORM_SETTER(Name, field, normalize, unset) \
    void DisplayObject::Name(double value) {                          \
        value = normalize(value);                                     \
        if (!extraOrNull() && value == (unset)) return;               \
        Extra& e = extra();                                           \
        if (e.field != value) {                                       \
            e.field = value;                                          \
            mOrientationChanged = true;                               \
            updatePlain();                                            \
        }                                                             \
    }
#define VELMORA_AS_GIVEN(value) (value)
// Each setter normalizes first and compares afterwards, so a rotation of 2π on an object without a
// record becomes 0 and creates nothing. With a record, only a real difference outdates the matrix,
// so setting the same value every frame costs no rebuild.
VELMORA_EXTRA_TRANSFORM_SETTER(setScaleX, scaleX, VELMORA_AS_GIVEN, 1.0)
VELMORA_EXTRA_TRANSFORM_SETTER(setScaleY, scaleY, VELMORA_AS_GIVEN, 1.0)
VELMORA_EXTRA_TRANSFORM_SETTER(setPivotX, pivotX, VELMORA_AS_GIVEN, 0.0)
VELMORA_EXTRA_TRANSFORM_SETTER(setPivotY, pivotY, VELMORA_AS_GIVEN, 0.0)
VELMORA_EXTRA_TRANSFORM_SETTER(setSkewX, skewX, normalizeAngle, 0.0)
VELMORA_EXTRA_TRANSFORM_SETTER(setSkewY, skewY, normalizeAngle, 0.0)
VELMORA_EXTRA_TRANSFORM_SETTER(setRotation, rotation, normalizeAngle, 0.0)
#undef VELMORA_AS_GIVEN
#undef VELMORA_EXTRA_TRANSFORM_SETTER

void DisplayObject::setBlendMode(const std::string& value) {
    // Modes are compared by address, which relies on internName() giving equal names the same
    // string. Going back to "auto" needs a write only if a record may still hold another mode.
    const std::string* interned = &utils::internName(value);
    mOwnBlendMode = interned != sAutoBlendMode;
    if (mOwnBlendMode || extraOrNull()) extra().blendMode = interned;
}

void DisplayObject::setAlpha(double value) {
    // Clamped to 0 to 1, so 1.5 is stored as 1; full opacity on an object without a record needs
    // none.
    value = value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
    if (extraOrNull() || value != 1.0) extra().alpha = value;
}

// Returns the cached matrix while it still matches. The record keeps the position it was built
// with, so a move is noticed by comparing positions, even when the flag is not raised.
const Matrix& DisplayObject::transformationMatrix() const {
    Extra& e = extra();
    // Compared bit for bit: a NaN position made into the matrix stays clean, like any other.
    if (!mOrientationChanged && std::bit_cast<uint64_t>(e.matrixX) == std::bit_cast<uint64_t>(mX) &&
        std::bit_cast<uint64_t>(e.matrixY) == std::bit_cast<uint64_t>(mY))
        return e.transformationMatrix;
    mOrientationChanged = false;
    e.matrixX = mX;
    e.matrixY = mY;
    Matrix& m = e.transformationMatrix;
    const double skewX = e.skewX, skewY = e.skewY, rotation = e.rotation;
    const double px = e.pivotX, py = e.pivotY, sx = e.scaleX, sy = e.scaleY;
    // From here on the matrix comes from the separate properties again, no longer from
    // setTransformationMatrix().
    mMatrixSet = false;
    if (skewX == 0.0 && skewY == 0.0) {
        if (rotation == 0.0) {
            // The offset puts the pivot on the position: x 100, pivotX 10 and scaleX 2 give tx 80,
            // and 10 * 2 + 80 is 100 again.
            m.setTo(sx, 0.0, 0.0, sy, mX - px * sx, mY - py * sy);
        } else {
            double cs = std::cos(rotation), sn = std::sin(rotation);
            // Scale and rotation multiplied out in one step. A quarter turn at scale 1 gives a 0,
            // b 1, c -1, d 0, so the local x axis points along the parent's y axis.
            double a = sx * cs, b = sx * sn, c = sy * -sn, d = sy * cs;
            m.setTo(a, b, c, d, mX - px * a - py * c, mY - px * b - py * d);
        }
    } else {
        // The order matters: scale, skew, rotation, then translation. Another order would give a
        // different shape for the same properties.
        m.identity();
        m.scale(sx, sy);
        MatrixUtil::skew(m, skewX, skewY);
        m.rotate(rotation);
        m.translate(mX, mY);
        if (px != 0.0 || py != 0.0) {
            // Replaces the translation so that the pivot, after scale, skew and rotation, lands
            // exactly on (mX, mY).
            m.tx = mX - m.a * px - m.c * py;
            m.ty = mY - m.b * px - m.d * py;
        }
    }
    return m;
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
    Extra& e = extra();
    // Must follow extra(), since making the record raises this flag. With the flag down and the
    // positions below equal, transformationMatrix() returns the given matrix itself instead of one
    // rebuilt from the derived properties.
    mOrientationChanged = false;
    e.transformationMatrix.copyFrom(matrix);
    mMatrixSet = true;
    // The given tx and ty already contain any pivot offset, so they become the position and the
    // pivot returns to zero.
    e.pivotX = e.pivotY = 0.0;
    mX = e.matrixX = matrix.tx;
    mY = e.matrixY = matrix.ty;

    e.scaleX = std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
    // The arc cosine covers only 0 to π, where the sine is never negative. If b has the other
    // sign, the scale is negated and the angle taken again: a 0, b -1 first gives scale 1 and π/2,
    // then scale -1 and π/2, which reproduces b.
    e.skewY = std::acos(matrix.a / e.scaleX);
    if (!isEquivalent(matrix.b, e.scaleX * std::sin(e.skewY))) {
        e.scaleX = -e.scaleX;
        e.skewY = std::acos(matrix.a / e.scaleX);
    }

    e.scaleY = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    e.skewX = std::acos(matrix.d / e.scaleY);
    if (!isEquivalent(matrix.c, -e.scaleY * std::sin(e.skewX))) {
        e.scaleY = -e.scaleY;
        e.skewX = std::acos(matrix.d / e.scaleY);
    }

    // Equal skews are a plain rotation: a 0, b 2, c -2, d 0 yields both scales 2 and both skews
    // π/2, stored as rotation π/2 without skew. The properties can differ from those that first
    // built a matrix and still describe the same one.
    if (isEquivalent(e.skewX, e.skewY)) {
        e.rotation = e.skewX;
        e.skewX = e.skewY = 0.0;
    } else {
        e.rotation = 0.0;
    }
    updatePlain();
}

// --- spaces ---

Matrix& DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace, Matrix& result) const {
    result.identity();
    if (targetSpace == this) return result;
    // Unrotated objects' matrices are computed here: asking for spaces (hit tests,
    // bounds) gives no object a cached matrix it would not otherwise keep.
    Matrix scratch;

    // One step up, the commonest short cut: the object's own matrix is the whole answer.
    if (targetSpace == mParent || (!targetSpace && !mParent)) {
        result.copyFrom(drawingMatrix(scratch));
        return result;
    }

    // Matrices are joined from the inside out. With the base as target the walk stops before the
    // base's own matrix; with null it runs past the top and includes it.
    if (!targetSpace || targetSpace == base()) {
        for (const DisplayObject* current = this; current != targetSpace; current = current->mParent)
            result.concat(current->drawingMatrix(scratch));
        return result;
    }

    if (targetSpace->mParent == this) {
        // Target is a direct child: take its matrix up to here and reverse it.
        targetSpace->getTransformationMatrix(this, result);
        result.invert();
        return result;
    }

    const DisplayObject* commonParent = nullptr;
    // Neither simple case applies, so the nearest common ancestor is searched: the whole chain of
    // this object is noted, then the target's chain is climbed until it meets one of those.
    for (const DisplayObject* current = this; current; current = current->mParent) sAncestors.push_back(current);
    for (const DisplayObject* current = targetSpace; current && !commonParent; current = current->mParent)
        for (const DisplayObject* ancestor : sAncestors)
            if (ancestor == current) {
                commonParent = current;
                break;
            }
    // Emptied before the throw too, or the next search would find stale ancestors.
    sAncestors.clear();
    if (!commonParent) throw runtime::ArgumentError("Object not connected to target");

    for (const DisplayObject* current = this; current != commonParent; current = current->mParent)
        result.concat(current->drawingMatrix(scratch));
    if (commonParent == targetSpace) return result;

    // Up to the common parent, then down through the inverse of the target's chain. For two
    // siblings at x 30 and x 10, the first one's origin lies at 30 - 10 = 20 in the second.
    sDisplayObjectHelperMatrix.identity();
    for (const DisplayObject* current = targetSpace; current != commonParent; current = current->mParent)
        sDisplayObjectHelperMatrix.concat(current->drawingMatrix(scratch));
    sDisplayObjectHelperMatrix.invert();
    result.concat(sDisplayObjectHelperMatrix);
    return result;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    Matrix m;
    return getTransformationMatrix(targetSpace, m);
}

Point& DisplayObject::localToGlobal(const Point& localPoint, Point& result) const {
    // The helper can serve as the result here because a walk to the base returns before the branch
    // that uses the same helper inside getTransformationMatrix().
    getTransformationMatrix(base(), sDisplayObjectHelperMatrix);
    return MatrixUtil::transformCoords(sDisplayObjectHelperMatrix, localPoint.x, localPoint.y, result);
}

Point DisplayObject::localToGlobal(const Point& localPoint) const {
    Point p;
    return localToGlobal(localPoint, p);
}

Point& DisplayObject::globalToLocal(const Point& globalPoint, Point& result) const {
    getTransformationMatrix(base(), sDisplayObjectHelperMatrix);
    sDisplayObjectHelperMatrix.invert();
    return MatrixUtil::transformCoords(sDisplayObjectHelperMatrix, globalPoint.x, globalPoint.y, result);
}

Point DisplayObject::globalToLocal(const Point& globalPoint) const {
    Point p;
    return globalToLocal(globalPoint, p);
}

// --- bounds, hit test, drawing ---

Rectangle& DisplayObject::getBounds(const DisplayObject*, Rectangle&) const { throw errors::AbstractMethodError(); }

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rectangle r;
    return getBounds(targetSpace, r);
}

void DisplayObject::render(core::RenderSupport&, double) { throw errors::AbstractMethodError(); }

DisplayObject* DisplayObject::hitTest(const Point& localPoint, bool forTouch) {
    // Visibility and touchability matter only for touches; other callers get a purely geometric
    // test.
    if (forTouch && (!mVisible || !mTouchable)) return nullptr;
    return getBounds(this, sDisplayObjectHelperRect).containsPoint(localPoint) ? this : nullptr;
}

Rectangle DisplayObject::bounds() const { return getBounds(mParent); }

// Measured in the parent's space, so scale and rotation count: 50 units at scale 2 answer 100.
double DisplayObject::width() const { return getBounds(mParent, sDisplayObjectHelperRect).width; }
double DisplayObject::height() const { return getBounds(mParent, sDisplayObjectHelperRect).height; }

void DisplayObject::setWidth(double value) {
    // Back to scale 1 first, so that the unscaled width is measured: 50 units wide at scale 3, set
    // to 200, ends at scale 4. A zero width keeps scale 1, as there is nothing to divide by.
    setScaleX(1.0);
    double actualWidth = width();
    if (actualWidth != 0.0) setScaleX(value / actualWidth);
}

void DisplayObject::setHeight(double value) {
    setScaleY(1.0);
    double actualHeight = height();
    if (actualHeight != 0.0) setScaleY(value / actualHeight);
}

void DisplayObject::alignPivot(std::string_view hAlign, std::string_view vAlign) {
    Rectangle b = getBounds(this);
    Extra& e = extra();
    // The pivots are written directly below, without their setters, so the matrix has to be
    // outdated by hand. Bounds from x 0 with width 80, centred, give pivotX 40; the position
    // stays, so the picture shifts.
    mOrientationChanged = true;

    if (hAlign == "left")
        e.pivotX = b.x;
    else if (hAlign == "center")
        e.pivotX = b.x + b.width / 2.0;
    else if (hAlign == "right")
        e.pivotX = b.x + b.width;
    else
        throw runtime::ArgumentError("Invalid horizontal alignment: " + std::string(hAlign));
    // Done per axis: an invalid vertical name throws with the horizontal pivot already changed.
    updatePlain();

    if (vAlign == "top")
        e.pivotY = b.y;
    else if (vAlign == "center")
        e.pivotY = b.y + b.height / 2.0;
    else if (vAlign == "bottom")
        e.pivotY = b.y + b.height;
    else
        throw runtime::ArgumentError("Invalid vertical alignment: " + std::string(vAlign));
    updatePlain();
}

// --- hand cursor ---

void DisplayObject::setUseHandCursor(bool value) {
    // Without this check, setting true twice would ask for the same listener again. Removal works
    // with a newly made listener, so it depends on listeners comparing equal by object and method.
    if (value == mUseHandCursor) return;
    mUseHandCursor = value;
    events::EventListener listener(this, &DisplayObject::onTouch);
    if (mUseHandCursor)
        addEventListener(events::TouchEvent::TOUCH, listener);
    else
        removeEventListener(events::TouchEvent::TOUCH, listener);
}

void DisplayObject::onTouch(events::TouchEvent* event) {
    runtime::Mouse::setCursor(event->interactsWith(this) ? runtime::MouseCursor::BUTTON : runtime::MouseCursor::AUTO);
}

// --- properties by name ---

const runtime::PropertyTable* DisplayObject::propertyTable() const {
    // Built on the first call and shared by all objects. The entries go through the ordinary
    // setters, so a rotation set by name is still normalized and a width still becomes a scale.
    static const runtime::PropertyTable table = [] {
        runtime::PropertyTable t;
        t.add<DisplayObject>("x", &DisplayObject::x, &DisplayObject::setX)
            .add<DisplayObject>("y", &DisplayObject::y, &DisplayObject::setY)
            .add<DisplayObject>("pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX)
            .add<DisplayObject>("pivotY", &DisplayObject::pivotY, &DisplayObject::setPivotY)
            .add<DisplayObject>("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX)
            .add<DisplayObject>("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY)
            .add<DisplayObject>("skewX", &DisplayObject::skewX, &DisplayObject::setSkewX)
            .add<DisplayObject>("skewY", &DisplayObject::skewY, &DisplayObject::setSkewY)
            .add<DisplayObject>("rotation", &DisplayObject::rotation, &DisplayObject::setRotation)
            .add<DisplayObject>("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha)
            .add<DisplayObject>("width", &DisplayObject::width, &DisplayObject::setWidth)
            .add<DisplayObject>("height", &DisplayObject::height, &DisplayObject::setHeight);
        return t;
    }();
    return &table;
}

}  // namespace engine::display
