/*
 * Gives controls lazy redrawing, sizing, focus state and a touch area. A setter stores its value
 * and calls invalidate(), which records a flag and queues the control; validate() then runs draw()
 * for the flags gathered so far. Nothing is queued until the control is on a stage and
 * initialized, which the added-to-stage handler sees to. Size changes go through
 * setSizeInternal(), which applies the bounds, updates the hit area and dispatches RESIZE.
 */
#include "textinput/core/InputControl.h"

#include <cmath>
#include <limits>

#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "textinput/controls/text/BitmapFontTextRenderer.h"
#include "textinput/controls/text/StageTextTextEditor.h"
#include "textinput/core/IFocusDisplayObject.h"
#include "textinput/core/IFocusManager.h"
#include "textinput/core/ILayoutData.h"
#include "textinput/core/InputControlAsks.h"
#include "textinput/core/ValidationQueue.h"
#include "textinput/events/InputEventType.h"

namespace textinput::core {

using engine::events::Event;
using events::InputEventType;

namespace {
// Marks an explicit width or height as not set. NaN never equals itself, so the setters compare
// through same(); a plain == would treat a repeated NaN as a change.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Used only in the error text; the check itself is a dynamic_cast.
constexpr const char* kFocusInterface = "textinput.core.IFocusDisplayObject";
// The stored value equals the new one (two NaNs count as equal).
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

// Scratch objects shared by all controls. Their contents hold only until the next use, so copy a
// value out before calling anything that may compute bounds.
runtime::Matrix InputControl::HELPER_MATRIX;
runtime::Point InputControl::HELPER_POINT;

std::shared_ptr<ITextRenderer> InputControl::makeDefaultTextRenderer() {
    // A provided seam decides which renderer is made; without one, each call builds a new bitmap
    // font renderer. The editor factory below follows the same pattern.
    if (common::Seams::Seam<InputControlAsks>::provided())
        return common::Seams::Seam<InputControlAsks>::ask().textRenderer();
    return std::make_shared<controls::text::BitmapFontTextRenderer>();
}

std::shared_ptr<ITextEditor> InputControl::makeDefaultTextEditor() {
    if (common::Seams::Seam<InputControlAsks>::provided())
        return common::Seams::Seam<InputControlAsks>::ask().textEditor();
    return std::make_shared<controls::text::StageTextTextEditor>();
}

ValidationQueue& InputControl::validationQueue() { return *ValidationQueue::shared(); }

// With NaN explicit sizes and infinite maximums, a new control has no fixed size and no upper
// bound.
InputControl::InputControl() : explicitWidth(kNaN), explicitHeight(kNaN), mMaxWidth(kInfinity), mMaxHeight(kInfinity) {
    mControlSubs += addEventListener(Event::ADDED_TO_STAGE,
                                     engine::events::EventListener(this, &InputControl::initializeAddedToStageHandler));
    mControlSubs += addEventListener(Event::FLATTEN,
                                     engine::events::EventListener(this, &InputControl::inputControlFlattenHandler));
}

// The queue is handed raw pointers to controls, so this one must be taken out before its memory
// goes.
InputControl::~InputControl() { validationQueue().forget(this); }

// Builds the text from the name list on each call and keeps it in a member so that a reference can
// be returned. The next call overwrites what that reference shows.
const std::string& InputControl::name() const {
    mNameText = mNameList.value();
    return mNameText;
}

void InputControl::setName(const std::string& value) { mNameList.setValue(value); }

void InputControl::setIsEnabled(bool value) {
    if (mIsEnabled == value) return;
    mIsEnabled = value;
    invalidate(INVALIDATION_FLAG_STATE);
}

void InputControl::setMinTouchWidth(double value) {
    if (same(mMinTouchWidth, value)) return;
    mMinTouchWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void InputControl::setMinTouchHeight(double value) {
    if (same(mMinTouchHeight, value)) return;
    mMinTouchHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

// A bound write: NaN is refused, an equal value changes nothing.
#define VELMORA_SIZE_BOUND(Setter, member, label)                                    \
    void InputControl::Setter(double value) {                                        \
        if (same(member, value)) return;                                             \
        if (std::isnan(value)) throw runtime::ArgumentError(label " cannot be NaN"); \
        member = value;                                                              \
        invalidate(INVALIDATION_FLAG_SIZE);                                          \
    }
// A new bound only marks the size invalid; actualWidth and actualHeight change when
// setSizeInternal() next runs. The label must be a string literal, since the macro joins it to the
// rest of the message at compile time.
VELMORA_SIZE_BOUND(setMinWidth, mMinWidth, "minWidth")
VELMORA_SIZE_BOUND(setMinHeight, mMinHeight, "minHeight")
VELMORA_SIZE_BOUND(setMaxWidth, mMaxWidth, "maxWidth")
VELMORA_SIZE_BOUND(setMaxHeight, mMaxHeight, "maxHeight")
#undef VELMORA_SIZE_BOUND

void InputControl::setIncludeInLayout(bool value) {
    if (mIncludeInLayout == value) return;
    mIncludeInLayout = value;
    // The control's own drawing does not depend on this, so it is not invalidated; only listeners
    // are told.
    dispatchEventWith(InputEventType::LAYOUT_DATA_CHANGE);
}

void InputControl::setLayoutData(std::shared_ptr<ILayoutData> value) {
    if (mLayoutData == value) return;
    // Cancelled before the swap so that changes of the old data no longer reach this control. With
    // a null value no subscription replaces it, but the change is still announced below.
    mLayoutDataSub.cancel();
    mLayoutData = std::move(value);
    if (mLayoutData)
        mLayoutDataSub = mLayoutData->addEventListener(
            Event::CHANGE, engine::events::EventListener(this, &InputControl::layoutDataChangeHandler));
    dispatchEventWith(InputEventType::LAYOUT_DATA_CHANGE);
}

void InputControl::layoutDataChangeHandler(Event*) { dispatchEventWith(InputEventType::LAYOUT_DATA_CHANGE); }

// The cast tests the runtime type, so it finds the interface on a subclass although InputControl
// does not derive from it. During this class's constructor the subclass part does not exist yet
// and the check would fail. The argument is the start of a sentence that the error text completes.
void InputControl::requireFocusObject(const char* what) const {
    if (!dynamic_cast<const IFocusDisplayObject*>(this))
        throw runtime::IllegalOperationError(std::string(what) + " that does not implement " + kFocusInterface);
}

void InputControl::setFocusManager(IFocusManager* value) {
    // Checked before the comparison, so even passing nullptr throws on a control without the focus
    // interface.
    requireFocusObject("Cannot pass a focus manager to a component");
    if (mFocusManager == value) return;
    mFocusManager = value;
    // Drops the listeners tied to the previous manager first; otherwise a second manager would
    // make each focus event run its handler twice. A null manager leaves none.
    mFocusSubs.clear();
    if (mFocusManager) {
        mFocusSubs += addEventListener(InputEventType::FOCUS_IN,
                                       engine::events::EventListener(this, &InputControl::focusInHandler));
        mFocusSubs += addEventListener(InputEventType::FOCUS_OUT,
                                       engine::events::EventListener(this, &InputControl::focusOutHandler));
    }
}

void InputControl::setIsFocusEnabled(bool value) {
    requireFocusObject("Cannot enable focus on a component");
    mIsFocusEnabled = value;
}

void InputControl::setNextTabFocus(InputControl* value) {
    requireFocusObject("Cannot set next tab focus on a component");
    mNextTabFocus = value;
}

void InputControl::setPreviousTabFocus(InputControl* value) {
    requireFocusObject("Cannot set previous tab focus on a component");
    mPreviousTabFocus = value;
}

void InputControl::setFocusIndicatorSkin(std::shared_ptr<DisplayObject> value) {
    requireFocusObject("Cannot set focus indicator skin on a component");
    if (mFocusIndicatorSkin == value) return;
    if (mFocusIndicatorSkin) mFocusIndicatorSkin->removeFromParent(false);
    mFocusIndicatorSkin = std::move(value);
    // The indicator is placed over the control, so it must not catch the touches meant for it.
    if (mFocusIndicatorSkin) mFocusIndicatorSkin->setTouchable(false);
    // A redraw is needed only while this control holds the focus, as the indicator is not shown
    // otherwise.
    if (mFocusManager && mFocusManager->focus() == this) invalidate(INVALIDATION_FLAG_STYLES);
}

// Up to four invalidate() calls lead to one queue entry, because the later ones find the control
// already invalid.
void InputControl::setFocusPadding(double value) {
    setFocusPaddingTop(value);
    setFocusPaddingRight(value);
    setFocusPaddingBottom(value);
    setFocusPaddingLeft(value);
}

#define VELMORA_FOCUS_PADDING(Setter, member) \
    void InputControl::Setter(double value) { \
        if (same(member, value)) return;      \
        member = value;                       \
        invalidate(INVALIDATION_FLAG_FOCUS);  \
    }
// Padding moves only the indicator and leaves the control's size alone, hence the focus flag
// instead of the size flag.
VELMORA_FOCUS_PADDING(setFocusPaddingTop, mFocusPaddingTop)
VELMORA_FOCUS_PADDING(setFocusPaddingRight, mFocusPaddingRight)
VELMORA_FOCUS_PADDING(setFocusPaddingBottom, mFocusPaddingBottom)
VELMORA_FOCUS_PADDING(setFocusPaddingLeft, mFocusPaddingLeft)
#undef VELMORA_FOCUS_PADDING

void InputControl::focusInHandler(Event*) {
    // Focus alone does not show the indicator; showFocus() must follow.
    mHasFocus = true;
    invalidate(INVALIDATION_FLAG_FOCUS);
}

void InputControl::focusOutHandler(Event*) {
    mHasFocus = false;
    // Reset so that the next focus starts with the indicator hidden until showFocus() is called
    // again.
    mShowFocus = false;
    invalidate(INVALIDATION_FLAG_FOCUS);
}

void InputControl::showFocus() {
    // Without focus or a skin the call is dropped, not remembered, so it has to come after
    // FOCUS_IN.
    if (!mHasFocus || !mFocusIndicatorSkin) return;
    mShowFocus = true;
    invalidate(INVALIDATION_FLAG_FOCUS);
}

void InputControl::hideFocus() {
    if (!mHasFocus || !mFocusIndicatorSkin) return;
    mShowFocus = false;
    invalidate(INVALIDATION_FLAG_FOCUS);
}

// Reads actualWidth and actualHeight, so a draw() that uses it must settle the size first.
void InputControl::refreshFocusIndicator() {
    if (!mFocusIndicatorSkin) return;
    if (mHasFocus && mShowFocus) {
        // Adds the skin once; on later passes it is moved to the last index, so that it is drawn
        // over children added since.
        if (mFocusIndicatorSkin->parent() != this)
            addChild(mFocusIndicatorSkin);
        else
            setChildIndex(mFocusIndicatorSkin.get(), numChildren() - 1);
    } else if (mFocusIndicatorSkin->parent()) {
        mFocusIndicatorSkin->removeFromParent(false);
    }
    // Negative padding lets the indicator reach outside the control: width 100 with -4 left and
    // right gives x = -4 and width 108.
    mFocusIndicatorSkin->setX(mFocusPaddingLeft);
    mFocusIndicatorSkin->setY(mFocusPaddingTop);
    mFocusIndicatorSkin->setWidth(actualWidth - mFocusPaddingLeft - mFocusPaddingRight);
    mFocusIndicatorSkin->setHeight(actualHeight - mFocusPaddingTop - mFocusPaddingBottom);
}

// Bounds come from the control's actual size and not from its children, so content or an indicator
// that sticks out does not enlarge them.
runtime::Rectangle& InputControl::getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const {
    if (targetSpace == this) {
        result.x = result.y = 0;
        result.width = actualWidth;
        result.height = actualHeight;
        return result;
    }
    getTransformationMatrix(targetSpace, HELPER_MATRIX);
    // Minimums start at the largest double and maximums at its negative, so the first corner
    // replaces them all.
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    // All four corners are needed because the target space may be rotated: a 100 by 50 control
    // turned by 90 degrees yields bounds 50 wide and 100 high.
    const double corners[4][2] = {{0, 0}, {0, actualHeight}, {actualWidth, 0}, {actualWidth, actualHeight}};
    for (const auto& c : corners) {
        HELPER_POINT = HELPER_MATRIX.transformPoint(runtime::Point(c[0], c[1]));
        minX = std::min(minX, HELPER_POINT.x);
        maxX = std::max(maxX, HELPER_POINT.x);
        minY = std::min(minY, HELPER_POINT.y);
        maxY = std::max(maxY, HELPER_POINT.y);
    }
    result.x = minX;
    result.y = minY;
    result.width = maxX - minX;
    result.height = maxY - minY;
    return result;
}

engine::display::DisplayObject* InputControl::hitTest(const runtime::Point& localPoint, bool forTouch) {
    if (!mIsQuickHitAreaEnabled) return Sprite::hitTest(localPoint, forTouch);
    // Visibility and touchability matter only for touches; a test with forTouch false still finds
    // a hidden control.
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (const runtime::Rectangle* clip = clipRect(); clip && !clip->containsPoint(localPoint)) return nullptr;
    // The quick path answers with the control itself and never looks at the children, so no child
    // can become the target.
    return mHitArea.containsPoint(localPoint) ? this : nullptr;
}

void InputControl::setWidth(double value) {
    if (same(explicitWidth, value)) return;
    explicitWidth = value;
    if (std::isnan(value)) {
        // NaN returns the side to automatic sizing. The zero stands until a later pass sets a
        // size, and no RESIZE is sent here.
        actualWidth = 0;
        invalidate(INVALIDATION_FLAG_SIZE);
        return;
    }
    setSizeInternal(value, actualHeight, true);
}

void InputControl::setHeight(double value) {
    if (same(explicitHeight, value)) return;
    explicitHeight = value;
    if (std::isnan(value)) {
        actualHeight = 0;
        invalidate(INVALIDATION_FLAG_SIZE);
        return;
    }
    setSizeInternal(actualWidth, value, true);
}

void InputControl::setSize(double width, double height) {
    explicitWidth = width;
    if (std::isnan(width)) actualWidth = 0;
    explicitHeight = height;
    if (std::isnan(height)) actualHeight = 0;
    // If either side is automatic, the other is only stored as explicit and waits for the next
    // sizing. With both given, one setSizeInternal() call sends at most one RESIZE where two
    // separate setters could send two.
    if (std::isnan(width) || std::isnan(height))
        invalidate(INVALIDATION_FLAG_SIZE);
    else
        setSizeInternal(width, height, true);
}

bool InputControl::setSizeInternal(double width, double height, bool canInvalidate) {
    // NaN stays NaN through the bounds, as the runtime's min and max keep it.
    auto bound = [](double lo, double hi, double v) { return std::isnan(v) ? v : std::min(hi, std::max(lo, v)); };
    // An explicit size wins over the bounds. With minWidth 50, an explicit width of 30 stays 30,
    // while a measured 30 becomes 50. If the minimum exceeds the maximum, the maximum wins.
    width = !std::isnan(explicitWidth) ? explicitWidth : bound(mMinWidth, mMaxWidth, width);
    height = !std::isnan(explicitHeight) ? explicitHeight : bound(mMinHeight, mMaxHeight, height);
    // Both checks come before the first assignment, so a refused size leaves the actual size and
    // hit area untouched.
    if (std::isnan(width)) throw runtime::ArgumentError(ILLEGAL_WIDTH_ERROR);
    if (std::isnan(height)) throw runtime::ArgumentError(ILLEGAL_HEIGHT_ERROR);
    bool changed = false;
    if (actualWidth != width) {
        actualWidth = width;
        // The hit area grows to the minimum touch size and stays centred: width 20 with a minimum
        // of 44 gives width 44 and x = -12.
        mHitArea.width = std::max(width, mMinTouchWidth);
        mHitArea.x = (actualWidth - mHitArea.width) / 2;
        // An infinite width makes the subtraction infinity minus infinity, which is NaN.
        if (std::isnan(mHitArea.x)) mHitArea.x = 0;
        changed = true;
    }
    if (actualHeight != height) {
        actualHeight = height;
        mHitArea.height = std::max(height, mMinTouchHeight);
        mHitArea.y = (actualHeight - mHitArea.height) / 2;
        if (std::isnan(mHitArea.y)) mHitArea.y = 0;
        changed = true;
    }
    // An unchanged size raises neither flag nor event, so measuring again with the same result
    // settles.
    if (!changed) return false;
    // Passing false lets code inside draw() set its size without asking for another pass.
    if (canInvalidate) invalidate(INVALIDATION_FLAG_SIZE);
    dispatchEventWith(InputEventType::RESIZE);
    return true;
}

// An empty flag asks whether anything is invalid. A fully invalid control answers true for any
// flag.
bool InputControl::isInvalid(const std::string& flag) const {
    if (mIsAllInvalid) return true;
    if (flag.empty()) return !mInvalidationFlags.empty();
    return mInvalidationFlags.count(flag) > 0;
}

void InputControl::invalidate(const std::string& flag) {
    // Both states must be read before the new flag is stored; afterwards the control would look
    // invalid already and would not be queued.
    bool wasInvalid = isInvalid();
    bool delayedHadFlags = mIsValidating && !mDelayedInvalidationFlags.empty();
    bool all = flag.empty() || flag == INVALIDATION_FLAG_ALL;
    // While draw() runs, new flags go to a separate set, because the main set is cleared when the
    // pass ends.
    if (mIsValidating)
        mDelayedInvalidationFlags.insert(all ? INVALIDATION_FLAG_ALL : flag);
    else if (all)
        mIsAllInvalid = true;
    else
        mInvalidationFlags.insert(flag);
    // Off the stage or before initialization the flag is kept but not queued; the added-to-stage
    // handler queues the control later.
    if (!stage() || !mIsInitialized) return;
    if (mIsValidating) {
        // The first flag raised during this pass has already queued the control.
        if (delayedHadFlags) return;
        // Counts passes that invalidate themselves. At the limit the queue is called with true as
        // its second argument; an invalidation from outside a pass starts the count again.
        ++mInvalidateCount;
        validationQueue().addControl(this, mInvalidateCount >= MAX_INVALIDATIONS_IN_A_ROW);
        return;
    }
    if (wasInvalid) return;
    mInvalidateCount = 0;
    validationQueue().addControl(this, false);
}

void InputControl::validate() {
    if (!stage() || !mIsInitialized || !isInvalid()) return;
    if (mIsValidating) {
        // A call from within this control's own draw() is queued instead of recursing.
        validationQueue().addControl(this, true);
        return;
    }
    mIsValidating = true;
    // The cleanup sits in a destructor so that it also runs when draw() throws; otherwise
    // mIsValidating would stay set and later calls would never draw.
    struct Finish {
        InputControl& c;
        ~Finish() {
            // Cleared only after draw(), which needs isInvalid() to see what changed. If "state"
            // was being handled and draw() raised "size", only "size" remains afterwards.
            c.mInvalidationFlags.clear();
            c.mIsAllInvalid = false;
            for (const auto& f : c.mDelayedInvalidationFlags) {
                if (f == INVALIDATION_FLAG_ALL)
                    c.mIsAllInvalid = true;
                else
                    c.mInvalidationFlags.insert(f);
            }
            c.mDelayedInvalidationFlags.clear();
            c.mIsValidating = false;
        }
    } finish{*this};
    draw();
}

void InputControl::initializeAddedToStageHandler(Event* event) {
    // Ignores the event when it was aimed at another object, such as a descendant.
    if (event->target() != this) return;
    if (!mIsInitialized) {
        // The initialized flag is set only after these two calls, so what they invalidate is
        // recorded without being queued. The block runs once in a control's life; adding it to a
        // stage again skips it.
        initialize();
        invalidate();
        mIsInitialized = true;
        dispatchEventWith(InputEventType::INITIALIZE);
    }
    // Queues the control after initialization and also when it returns to a stage with flags
    // gathered while it was away.
    if (isInvalid()) {
        mInvalidateCount = 0;
        validationQueue().addControl(this, false);
    }
}

void InputControl::inputControlFlattenHandler(Event*) {
    if (!stage() || !mIsInitialized) throw runtime::IllegalOperationError(FLATTEN_ERROR);
    // Flattening captures the current drawing, so pending changes are drawn first.
    validate();
}

// The base takes no property by name, and false reports that; subclasses override this to accept
// their own.
bool InputControl::applyProperty(const std::string&, const runtime::Value&) { return false; }

}  // namespace textinput::core
