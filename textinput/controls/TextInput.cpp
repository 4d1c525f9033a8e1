/*
 * Runs a text field by deferred work: setters store a value and raise a flag, and draw() later
 * applies the flagged parts in a fixed order, creating children before it fills, measures and
 * places them. Text travels down to the editor during draw() and back up through the editor's
 * change event, with mIgnoreTextChanges blocking the echo. Focus and selection requested before an
 * editor exists are parked in fields and carried out at the end of draw(). Touches are followed
 * one finger at a time and end up as editor focus.
 */
#include "textinput/controls/TextInput.h"

#include <cmath>
#include <limits>

#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Utf8.h"
#include "textinput/core/IFocusManager.h"
#include "textinput/core/ITextEditor.h"
#include "textinput/core/ITextRenderer.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"

namespace textinput::controls {

using engine::events::Event;
using engine::events::EventListener;
using engine::events::TouchPhase;
using events::InputEventType;

namespace {
// Stands for "no size known" in skin, explicit and measuring sizes. NaN is unequal even to itself,
// so test for it with std::isnan, not ==.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Shared by every text input; emptied after each use.
engine::events::TouchList gHelperTouches;
// Scratch space shared by all inputs; the next measurement or touch overwrites it, so read results
// out at once.
runtime::Point gHelperPoint;
}  // namespace

TextInput::TextInput() : mOriginalSkinWidth(kNaN), mOriginalSkinHeight(kNaN) {
    setIsQuickHitAreaEnabled(true);
    mControlSubs +=
        addEventListener(engine::events::TouchEvent::TOUCH, EventListener(this, &TextInput::textInputTouchHandler));
    mControlSubs +=
        addEventListener(Event::REMOVED_FROM_STAGE, EventListener(this, &TextInput::textInputRemovedFromStageHandler));
}

TextInput::~TextInput() {
    // A proxy handed in by a caller is shared and can outlive this control, and a callback left on
    // it would point at a destroyed object. The callback is found by equality, so a new OnChange
    // with the same object and method removes it.
    if (mTextEditorProperties)
        mTextEditorProperties->removeOnChangeCallback(
            core::PropertyProxy::OnChange(this, &TextInput::childPropertiesOnChange));
    if (mPromptProperties)
        mPromptProperties->removeOnChangeCallback(
            core::PropertyProxy::OnChange(this, &TextInput::childPropertiesOnChange));
}

void TextInput::setText(const std::string& value) {
    // Equal text sends no event, so setting "abc" twice reports one change.
    if (mText == value) return;
    mText = value;
    invalidate(INVALIDATION_FLAG_DATA);
    // Sent at once, before draw() has passed the text on: a listener sees the new text() while the
    // editor may still hold the old one.
    dispatchEventWith(Event::CHANGE);
}

// The flag given to each setter decides which steps of the next draw() run; storing an equal value
// raises none.
#define VELMORA_INPUT_PROPERTY(Setter, Type, member, flag) \
    void TextInput::Setter(Type value) {                   \
        if (member == value) return;                       \
        member = value;                                    \
        invalidate(flag);                                  \
    }
// The prompt uses the styles flag because refreshPromptProperties(), which runs for styles, is
// what hands mPrompt to its renderer.
VELMORA_INPUT_PROPERTY(setPrompt, const std::string&, mPrompt, INVALIDATION_FLAG_STYLES)
VELMORA_INPUT_PROPERTY(setTypicalText, const std::string&, mTypicalText, INVALIDATION_FLAG_DATA)
VELMORA_INPUT_PROPERTY(setMaxChars, int32_t, mMaxChars, INVALIDATION_FLAG_STYLES)
VELMORA_INPUT_PROPERTY(setRestrict, const std::string&, mRestrict, INVALIDATION_FLAG_STYLES)
VELMORA_INPUT_PROPERTY(setDisplayAsPassword, bool, mDisplayAsPassword, INVALIDATION_FLAG_STYLES)
VELMORA_INPUT_PROPERTY(setIsEditable, bool, mIsEditable, INVALIDATION_FLAG_STYLES)
#undef VELMORA_INPUT_PROPERTY

void TextInput::setTextEditorFactory(TextEditorFactory value) {
    // Functions cannot be compared, so setting even the same factory rebuilds the editor at the
    // next draw().
    mTextEditorFactory = std::move(value);
    invalidate(INVALIDATION_FLAG_TEXT_EDITOR);
}

void TextInput::setPromptFactory(PromptFactory value) {
    mPromptFactory = std::move(value);
    invalidate(INVALIDATION_FLAG_PROMPT_FACTORY);
}

core::PropertyProxy& TextInput::textEditorProperties() {
    if (!mTextEditorProperties)
        mTextEditorProperties = std::make_shared<core::PropertyProxy>(
            core::PropertyProxy::OnChange(this, &TextInput::childPropertiesOnChange));
    // Do not keep the reference across setTextEditorProperties(), which may release this proxy.
    return *mTextEditorProperties;
}

core::PropertyProxy& TextInput::promptProperties() {
    if (!mPromptProperties)
        mPromptProperties = std::make_shared<core::PropertyProxy>(
            core::PropertyProxy::OnChange(this, &TextInput::childPropertiesOnChange));
    return *mPromptProperties;
}

// A proxy passed as the value is adopted, not copied, so later edits by its owner also restyle
// this input. The change callback moves from the old proxy to the new one.
std::shared_ptr<core::PropertyProxy> TextInput::replaceProxy(const std::shared_ptr<core::PropertyProxy>& old,
                                                             const runtime::Value& value) {
    std::shared_ptr<core::PropertyProxy> proxy = value.as<core::PropertyProxy>();
    // Passing back the current proxy changes nothing and avoids a second callback on it.
    if (proxy && proxy == old) return old;
    if (!proxy)
        proxy = value.isNullish() ? std::make_shared<core::PropertyProxy>() : core::PropertyProxy::fromObject(value);
    core::PropertyProxy::OnChange handler(this, &TextInput::childPropertiesOnChange);
    if (old) old->removeOnChangeCallback(handler);
    proxy->addOnChangeCallback(handler);
    invalidate(INVALIDATION_FLAG_STYLES);
    return proxy;
}

void TextInput::setTextEditorProperties(const runtime::Value& value) {
    mTextEditorProperties = replaceProxy(mTextEditorProperties, value);
}

void TextInput::setPromptProperties(const runtime::Value& value) {
    mPromptProperties = replaceProxy(mPromptProperties, value);
}

void TextInput::childPropertiesOnChange(core::PropertyProxy*, const std::string&) {
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::replaceSkin(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> value) {
    if (slot == value) return;
    // One object may fill several slots. If it is both the plain and the focused skin, uses is 2
    // and replacing one slot must leave it on the display list for the other.
    int uses = (mBackgroundSkin == slot) + (mBackgroundFocusedSkin == slot) + (mBackgroundDisabledSkin == slot);
    // Removed without disposal, since the caller may still hold the skin.
    if (slot && uses == 1 && slot->parent() == this) removeChild(slot.get(), false);
    slot = std::move(value);
    if (slot && slot->parent() != this) {
        // Stays hidden and untouchable until layout() shows the chosen skin; index 0 puts it
        // behind the editor and prompt.
        slot->setVisible(false);
        slot->setTouchable(false);
        addChildAt(slot, 0);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setBackgroundSkin(std::shared_ptr<DisplayObject> value) {
    replaceSkin(mBackgroundSkin, std::move(value));
}
void TextInput::setBackgroundFocusedSkin(std::shared_ptr<DisplayObject> value) {
    replaceSkin(mBackgroundFocusedSkin, std::move(value));
}
void TextInput::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> value) {
    replaceSkin(mBackgroundDisabledSkin, std::move(value));
}

void TextInput::setStyleNumber(double& member, double value) {
    if (member == value) return;
    member = value;
    // Enough for a padding change: draw() works out the size on every run and repeats layout()
    // whenever styles are invalid.
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setPadding(double value) {
    setPaddingTop(value);
    setPaddingRight(value);
    setPaddingBottom(value);
    setPaddingLeft(value);
}
void TextInput::setPaddingTop(double value) { setStyleNumber(mPaddingTop, value); }
void TextInput::setPaddingRight(double value) { setStyleNumber(mPaddingRight, value); }
void TextInput::setPaddingBottom(double value) { setStyleNumber(mPaddingBottom, value); }
void TextInput::setPaddingLeft(double value) { setStyleNumber(mPaddingLeft, value); }

bool TextInput::isFocusEnabled() const { return mIsEditable && InputControl::isFocusEnabled(); }

void TextInput::setVisible(bool value) {
    if (!value) {
        // Without this, a focus request parked earlier would still reach the editor of a hidden
        // input.
        mIsWaitingToSetFocus = false;
        if (mTextEditor && mTextEditorHasFocus) mTextEditor->clearFocus();
    }
    InputControl::setVisible(value);
}

void TextInput::setFocus() {
    if (mTextEditorHasFocus || !visible()) return;
    if (mTextEditor) {
        mIsWaitingToSetFocus = false;
        mTextEditor->setFocus(nullptr);
    } else {
        mIsWaitingToSetFocus = true;
        // No step in draw() reads this flag; it is raised to bring about a validation, whose last
        // step carries out the parked request.
        invalidate(INVALIDATION_FLAG_SELECTED);
    }
}

void TextInput::selectRange(int32_t startIndex, int32_t endIndex) {
    // selectRange(3) becomes 3 to 3, a bare caret. After the next check both indices are known to
    // be non-negative, which the cast to size_t below depends on.
    if (endIndex < 0) endIndex = startIndex;
    if (startIndex < 0)
        throw runtime::RangeError("Expected start index >= 0. Received " + std::to_string(startIndex) + ".");
    // Indices count code points, not bytes: "é1" takes three bytes in UTF-8 but its largest valid
    // end is 2.
    size_t length = runtime::utf8ToCodePoints(mText).size();
    if (static_cast<size_t>(endIndex) > length)
        throw runtime::RangeError("Expected end index <= " + std::to_string(length) + ". Received " +
                                  std::to_string(endIndex) + ".");
    if (mTextEditor) {
        // A direct selection also cancels a parked one, which would otherwise override it at the
        // next draw().
        mPendingSelectionStartIndex = mPendingSelectionEndIndex = -1;
        mTextEditor->selectRange(startIndex, endIndex);
    } else {
        mPendingSelectionStartIndex = startIndex;
        mPendingSelectionEndIndex = endIndex;
        invalidate(INVALIDATION_FLAG_SELECTED);
    }
}

void TextInput::showFocus() {
    // Selects the whole text only while the focus manager names this input as its focus.
    if (!focusManager() || focusManager()->focus() != this) return;
    selectRange(0, static_cast<int32_t>(runtime::utf8ToCodePoints(mText).size()));
    InputControl::showFocus();
}

void TextInput::draw() {
    // Flags are read once up front, so the steps below decide from one state even if an earlier
    // step invalidates something.
    bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    bool skinInvalid = isInvalid(INVALIDATION_FLAG_SKIN);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    bool textEditorInvalid = isInvalid(INVALIDATION_FLAG_TEXT_EDITOR);
    bool promptFactoryInvalid = isInvalid(INVALIDATION_FLAG_PROMPT_FACTORY);
    bool focusInvalid = isInvalid(INVALIDATION_FLAG_FOCUS);

    // A new editor knows nothing of this control, so textEditorInvalid also triggers the later
    // steps that pass it rules, text and enabled state.
    if (textEditorInvalid) createTextEditor();
    if (promptFactoryInvalid) createPrompt();
    if (textEditorInvalid || stylesInvalid) refreshTextEditorProperties();
    if (promptFactoryInvalid || stylesInvalid) refreshPromptProperties();
    if ((textEditorInvalid || dataInvalid) && mTextEditor) {
        // A change event raised by this assignment must not come back as typing. The former value
        // is restored, not false, so an outer block stays in force.
        bool oldIgnore = mIgnoreTextChanges;
        mIgnoreTextChanges = true;
        mTextEditor->setText(mText);
        mIgnoreTextChanges = oldIgnore;
    }
    // Typing arrives here through setText(), which marks data, so the first character hides the
    // prompt and deleting the last one brings it back.
    if ((promptFactoryInvalid || dataInvalid || stylesInvalid) && mPromptTextRenderer)
        mPromptTextRenderer->setVisible(!mPrompt.empty() && mText.empty());
    if ((textEditorInvalid || stateInvalid) && mTextEditor) mTextEditor->setIsEnabled(isEnabled());
    if (textEditorInvalid || stateInvalid || skinInvalid) refreshBackground();
    // The call stands on the left because || would skip it when sizeInvalid is already true.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if (sizeInvalid || textEditorInvalid || promptFactoryInvalid || stylesInvalid || skinInvalid || stateInvalid)
        layout();
    if (sizeInvalid || focusInvalid) refreshFocusIndicator();
    // Last, so that focus and selection reach an editor that already has its text, rules and size.
    doPendingActions();
}

void TextInput::createTextEditor() {
    if (mTextEditor) {
        // Listeners go before the old editor is disposed, so nothing it sends on the way out
        // reaches this control.
        mEditorSubs.clear();
        removeChild(mTextEditor.get(), true);
        mTextEditor.reset();
    }
    mTextEditor = mTextEditorFactory ? mTextEditorFactory() : makeDefaultTextEditor();
    // A factory may return nothing; the other methods check for a missing editor.
    if (!mTextEditor) return;
    mEditorSubs +=
        mTextEditor->addEventListener(Event::CHANGE, EventListener(this, &TextInput::textEditorChangeHandler));
    mEditorSubs +=
        mTextEditor->addEventListener(InputEventType::ENTER, EventListener(this, &TextInput::textEditorEnterHandler));
    mEditorSubs += mTextEditor->addEventListener(InputEventType::FOCUS_IN,
                                                 EventListener(this, &TextInput::textEditorFocusInHandler));
    mEditorSubs += mTextEditor->addEventListener(InputEventType::FOCUS_OUT,
                                                 EventListener(this, &TextInput::textEditorFocusOutHandler));
    addChild(mTextEditor);
}

void TextInput::createPrompt() {
    if (mPromptTextRenderer) {
        removeChild(mPromptTextRenderer.get(), true);
        mPromptTextRenderer.reset();
    }
    mPromptTextRenderer = mPromptFactory ? mPromptFactory() : makeDefaultTextRenderer();
    if (mPromptTextRenderer) addChild(mPromptTextRenderer);
}

void TextInput::refreshTextEditorProperties() {
    if (!mTextEditor) return;
    // The control's own rules go first, so a proxy entry applied below can override them.
    mTextEditor->setDisplayAsPassword(mDisplayAsPassword);
    mTextEditor->setMaxChars(mMaxChars);
    mTextEditor->setRestrict(mRestrict);
    mTextEditor->setIsEditable(mIsEditable);
    if (!mTextEditorProperties) return;
    for (const std::string& name : mTextEditorProperties->names())
        mTextEditor->applyProperty(name, mTextEditorProperties->getProperty(name));
}

void TextInput::refreshPromptProperties() {
    if (!mPromptTextRenderer) return;
    mPromptTextRenderer->setText(mPrompt);
    if (!mPromptProperties) return;
    for (const std::string& name : mPromptProperties->names())
        mPromptTextRenderer->applyProperty(name, mPromptProperties->getProperty(name));
}

void TextInput::refreshBackground() {
    // Disabled comes before focused, and focused before plain. A state without a skin of its own
    // falls through to the next choice.
    DisplayObject* current = mBackgroundSkin.get();
    if (!isEnabled() && mBackgroundDisabledSkin)
        current = mBackgroundDisabledSkin.get();
    else if (mTextEditorHasFocus && mBackgroundFocusedSkin)
        current = mBackgroundFocusedSkin.get();
    mCurrentBackground = current;
    for (DisplayObject* skin : {mBackgroundSkin.get(), mBackgroundFocusedSkin.get(), mBackgroundDisabledSkin.get()}) {
        // Comparing objects, not slots, keeps a skin that fills two slots from being hidden while
        // it is the current one.
        if (!skin || skin == current) continue;
        skin->setVisible(false);
        skin->setTouchable(false);
    }
    if (current) {
        // Recorded once, from the first skin chosen and before layout() stretches it. Read later,
        // a 200-point skin stretched to 300 would count as 300 wide and the input could not shrink
        // again.
        if (std::isnan(mOriginalSkinWidth)) mOriginalSkinWidth = current->width();
        if (std::isnan(mOriginalSkinHeight)) mOriginalSkinHeight = current->height();
    }
}

// Fills in whichever dimension has no explicit value and returns what setSizeInternal() reports,
// which draw() treats as a size change.
bool TextInput::autoSizeIfNeeded() {
    if (!std::isnan(explicitWidth) && !std::isnan(explicitHeight)) return false;
    double width = 0, height = 0;
    if (!mTypicalText.empty() && mTextEditor) {
        bool oldIgnore = mIgnoreTextChanges;
        mIgnoreTextChanges = true;
        // NaN lifts the fixed size so that the editor measures the text's natural extent.
        mTextEditor->setSize(kNaN, kNaN);
        // The live editor is borrowed for measuring and then gets the real text back. Were changes
        // not ignored, the sample text would be stored as if the user had typed it.
        mTextEditor->setText(mTypicalText);
        mTextEditor->measureText(gHelperPoint);
        mTextEditor->setText(mText);
        mIgnoreTextChanges = oldIgnore;
        width = gHelperPoint.x;
        height = gHelperPoint.y;
    }
    if (!mPrompt.empty() && mPromptTextRenderer) {
        mPromptTextRenderer->setSize(kNaN, kNaN);
        mPromptTextRenderer->measureText(gHelperPoint);
        // The larger of sample text and prompt counts, so either one fits.
        width = std::max(width, gHelperPoint.x);
        height = std::max(height, gHelperPoint.y);
    }
    // A NaN skin size loses against any number.
    auto larger = [](double skin, double measured) { return std::isnan(skin) ? measured : std::max(skin, measured); };
    // With a 200-point skin, padding of 10 on both sides and text 120 wide, 140 loses to 200; text
    // 250 wide gives 270. An explicit width overrides both.
    double newWidth =
        !std::isnan(explicitWidth) ? explicitWidth : larger(mOriginalSkinWidth, width + mPaddingLeft + mPaddingRight);
    double newHeight = !std::isnan(explicitHeight) ? explicitHeight
                                                   : larger(mOriginalSkinHeight, height + mPaddingTop + mPaddingBottom);
    // Undoes the NaN size set for measuring, using the size from before this call. layout()
    // corrects it if the size changes, but it may not run if nothing did.
    if (!mTypicalText.empty() && mTextEditor)
        mTextEditor->setSize(actualWidth - mPaddingLeft - mPaddingRight, actualHeight - mPaddingTop - mPaddingBottom);
    return setSizeInternal(newWidth, newHeight, false);
}

void TextInput::layout() {
    if (mCurrentBackground) {
        // Shown here and not in refreshBackground(), so the skin appears together with its new
        // size.
        mCurrentBackground->setVisible(true);
        mCurrentBackground->setTouchable(true);
        mCurrentBackground->setWidth(actualWidth);
        mCurrentBackground->setHeight(actualHeight);
    }
    // A 300 x 60 input with padding 10 on all sides gives both children a 280 x 40 box at (10,
    // 10), so prompt and typed text share one area.
    double w = actualWidth - mPaddingLeft - mPaddingRight, h = actualHeight - mPaddingTop - mPaddingBottom;
    for (InputControl* child :
         {static_cast<InputControl*>(mTextEditor.get()), static_cast<InputControl*>(mPromptTextRenderer.get())}) {
        if (!child) continue;
        child->setX(mPaddingLeft);
        child->setY(mPaddingTop);
        child->setWidth(w);
        child->setHeight(h);
    }
}

void TextInput::doPendingActions() {
    if (mIsWaitingToSetFocus) {
        // Cleared before the call, because focusing can run handlers that come back into this
        // control.
        mIsWaitingToSetFocus = false;
        if (mTextEditor && !mTextEditorHasFocus) mTextEditor->setFocus(nullptr);
    }
    if (mPendingSelectionStartIndex >= 0) {
        int32_t start = mPendingSelectionStartIndex, end = mPendingSelectionEndIndex;
        // Copied and cleared first: selectRange() parks the range again if there is still no
        // editor, and clearing afterwards would lose it. It also checks the range against the
        // current text.
        mPendingSelectionStartIndex = mPendingSelectionEndIndex = -1;
        selectRange(start, end);
    }
}

void TextInput::setFocusOnTextEditorWithTouch(engine::events::Touch& touch) {
    if (!isFocusEnabled() || !mTextEditor) return;
    auto* s = stage();
    if (!s) return;
    touch.getLocation(s, gHelperPoint);
    // Asks the stage what really lies under the finger, so a finger that slid off, or an object
    // covering the input, gives no focus.
    DisplayObject* hit = s->hitTest(gHelperPoint, true);
    bool inside = hit == this || (hit && contains(hit));
    if (mTextEditorHasFocus || !inside) return;
    globalToLocal(gHelperPoint, gHelperPoint);
    // layout() puts the editor at the left and top padding, so subtracting them gives its own
    // coordinates: (30, 14) with padding 10 becomes (20, 4).
    gHelperPoint.x -= mPaddingLeft;
    gHelperPoint.y -= mPaddingTop;
    mIsWaitingToSetFocus = false;
    mTextEditor->setFocus(&gHelperPoint);
}

void TextInput::textInputTouchHandler(Event* event) {
    if (!isEnabled()) {
        // A finger still remembered here would make the input ignore new touches once it is
        // enabled again.
        mTouchPointID = -1;
        return;
    }
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touchEvent || !mTextEditor) return;
    gHelperTouches.clear();
    touchEvent->getTouches(this, "", gHelperTouches);
    struct Clear {
        // Empties the shared list on every return below, so no touch is kept beyond its event.
        ~Clear() { gHelperTouches.clear(); }
    } clear;
    if (gHelperTouches.empty()) return;
    // While one finger is followed, others are ignored until it ends.
    if (mTouchPointID >= 0) {
        std::shared_ptr<engine::events::Touch> touch;
        for (auto& t : gHelperTouches)
            if (t->id() == mTouchPointID) touch = t;
        if (!touch) return;
        if (touch->phase() == TouchPhase::ENDED) {
            // Released before focusing, so the next tap starts afresh even if this one gives no
            // focus.
            mTouchPointID = -1;
            if (mTextEditor->setTouchFocusOnEndedPhase()) setFocusOnTextEditorWithTouch(*touch);
        }
        return;
    }
    for (auto& t : gHelperTouches) {
        if (t->phase() == TouchPhase::BEGAN) {
            mTouchPointID = t->id();
            // The editor chooses the phase: focus is tried either here at the start or above at
            // the end, not at both.
            if (!mTextEditor->setTouchFocusOnEndedPhase()) setFocusOnTextEditorWithTouch(*t);
            break;
        }
        // A hovering pointer would show the text cursor where the platform has
        // one; this device reports none.
        if (t->phase() == TouchPhase::HOVER) break;
    }
}

// Once off the stage the end of a touch may not arrive, so the remembered finger is dropped along
// with any focus state.
void TextInput::textInputRemovedFromStageHandler(Event*) {
    mTextEditorHasFocus = false;
    mIsWaitingToSetFocus = false;
    mTouchPointID = -1;
}

void TextInput::textEditorChangeHandler(Event*) {
    if (mIgnoreTextChanges || !mTextEditor) return;
    // Stores the typed text and reports the change; the next draw() writes it back to the editor
    // with changes ignored.
    setText(mTextEditor->text());
}

void TextInput::textEditorEnterHandler(Event*) { dispatchEventWith(InputEventType::ENTER); }

void TextInput::textEditorFocusInHandler(Event*) {
    mTouchPointID = -1;
    // An input hidden in the meantime gives the focus straight back, without recording it or
    // reporting it.
    if (!visible()) {
        mTextEditor->clearFocus();
        return;
    }
    // Set before the manager is told: its answer can arrive through focusInHandler(), whose
    // setFocus() then returns at once instead of looping.
    mTextEditorHasFocus = true;
    invalidate(INVALIDATION_FLAG_STATE);
    if (focusManager())
        focusManager()->setFocus(this);
    else
        dispatchEventWith(InputEventType::FOCUS_IN);
}

void TextInput::textEditorFocusOutHandler(Event*) {
    mTextEditorHasFocus = false;
    invalidate(INVALIDATION_FLAG_STATE);
    if (focusManager()) {
        // Released only if still ours; if another control has already taken the focus, clearing it
        // would take it from that control.
        if (focusManager()->focus() == this) focusManager()->setFocus(nullptr);
    } else {
        dispatchEventWith(InputEventType::FOCUS_OUT);
    }
}

void TextInput::focusInHandler(Event* event) {
    InputControl::focusInHandler(event);
    // Passes focus given from outside on to the editor, or parks the request until there is one.
    setFocus();
}

void TextInput::focusOutHandler(Event* event) {
    InputControl::focusOutHandler(event);
    // If the editor then reports losing focus, textEditorFocusOutHandler() updates the state and
    // the background.
    if (mTextEditor) mTextEditor->clearFocus();
}

}  // namespace textinput::controls
