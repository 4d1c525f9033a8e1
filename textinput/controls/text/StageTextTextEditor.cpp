/*
 * Lets the user edit text through a native text field laid over the engine's display list, and
 * shows a bitmap snapshot of that field while it lacks focus. Joining the stage creates the native
 * field and an invisible measuring field; leaving it disposes both. Setters only mark what is out
 * of date, then draw() runs commit, which writes to the fields, autoSizeIfNeeded, and layout,
 * which places the native field, renews the snapshot and carries out postponed focus and selection
 * requests. Events from the native field come back through the handlers at the end and are passed
 * on as the editor's own.
 */
#include "textinput/controls/text/StageTextTextEditor.h"

#include <cmath>

#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/text/StageText.h"
#include "platform/runtime/text/TextField.h"
#include "textinput/events/InputEventType.h"
#include "textinput/text/StageTextField.h"

namespace textinput::controls::text {

using engine::core::Engine;
using events::InputEventType;

namespace {
// Null when no engine is current, so callers have to test it.
runtime::Stage* nativeStage() {
    Engine* e = Engine::current();
    return e ? e->nativeStage().get() : nullptr;
}
// Turns the editor's units into native pixels; without an engine both are taken as equal.
double scaleFactor() { return Engine::current() ? Engine::contentScaleFactor() : 1.0; }
}  // namespace

StageTextTextEditor::StageTextTextEditor() {
    setIsQuickHitAreaEnabled(true);
    // The native objects exist only between these two stage events, so an editor that is off the
    // stage holds no platform field.
    mControlSubs += addEventListener(engine::events::Event::ADDED_TO_STAGE,
                                     engine::events::EventListener(this, &StageTextTextEditor::addedToStageHandler));
    mControlSubs +=
        addEventListener(engine::events::Event::REMOVED_FROM_STAGE,
                         engine::events::EventListener(this, &StageTextTextEditor::removedFromStageHandler));
    mControlSubs += addEventListener(engine::events::Event::ENTER_FRAME,
                                     engine::events::EventListener(this, &StageTextTextEditor::enterFrameHandler));
}

StageTextTextEditor::~StageTextTextEditor() { disposeContent(); }

// The equality test also ends the round trip of typed text, which arrives here from the native
// field. The change event goes out after mText is stored, so listeners read the new value.
void StageTextTextEditor::setText(const std::string& value) {
    if (value == mText) return;
    mText = value;
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(engine::events::Event::CHANGE);
}

// One flag covers all style properties: a change to one makes commit write the whole set to both
// fields again.
void StageTextTextEditor::styleChanged() { invalidate(INVALIDATION_FLAG_STYLES); }

// These setters never touch the native field, so they also work before it exists, and several
// changes before a validation cost one refresh.
#define VELMORA_EDITOR_STYLE(Setter, Type, member) \
    void StageTextTextEditor::Setter(Type value) { \
        if (member == value) return;               \
        member = value;                            \
        styleChanged();                            \
    }
VELMORA_EDITOR_STYLE(setDisplayAsPassword, bool, mDisplayAsPassword)
VELMORA_EDITOR_STYLE(setMaxChars, int32_t, mMaxChars)
VELMORA_EDITOR_STYLE(setRestrict, const std::string&, mRestrict)
VELMORA_EDITOR_STYLE(setIsEditable, bool, mIsEditable)
VELMORA_EDITOR_STYLE(setAutoCapitalize, const std::string&, mAutoCapitalize)
VELMORA_EDITOR_STYLE(setAutoCorrect, bool, mAutoCorrect)
VELMORA_EDITOR_STYLE(setColor, uint32_t, mColor)
VELMORA_EDITOR_STYLE(setFontFamily, const std::string&, mFontFamily)
VELMORA_EDITOR_STYLE(setFontPosture, const std::string&, mFontPosture)
VELMORA_EDITOR_STYLE(setFontSize, int32_t, mFontSize)
VELMORA_EDITOR_STYLE(setFontWeight, const std::string&, mFontWeight)
VELMORA_EDITOR_STYLE(setLocale, const std::string&, mLocale)
VELMORA_EDITOR_STYLE(setMultiline, bool, mMultiline)
VELMORA_EDITOR_STYLE(setReturnKeyLabel, const std::string&, mReturnKeyLabel)
VELMORA_EDITOR_STYLE(setSoftKeyboardType, const std::string&, mSoftKeyboardType)
VELMORA_EDITOR_STYLE(setTextAlign, const std::string&, mTextAlign)
#undef VELMORA_EDITOR_STYLE

bool StageTextTextEditor::applyProperty(const std::string& name, const runtime::Value& value) {
    // A nullish value becomes the empty string for all string properties.
    auto text = [&] { return value.isNullish() ? std::string() : value.toString(); };
    if (name == "text")
        setText(text());
    else if (name == "displayAsPassword")
        setDisplayAsPassword(value.toBoolean());
    else if (name == "maxChars")
        setMaxChars(value.toInt());
    else if (name == "restrict")
        setRestrict(text());
    else if (name == "isEditable")
        setIsEditable(value.toBoolean());
    else if (name == "autoCapitalize")
        setAutoCapitalize(text());
    else if (name == "autoCorrect")
        setAutoCorrect(value.toBoolean());
    else if (name == "color")
        setColor(value.toUint());
    else if (name == "fontFamily")
        setFontFamily(text());
    else if (name == "fontPosture")
        setFontPosture(text());
    else if (name == "fontSize")
        setFontSize(value.toInt());
    else if (name == "fontWeight")
        setFontWeight(text());
    else if (name == "locale")
        setLocale(text());
    else if (name == "multiline")
        setMultiline(value.toBoolean());
    else if (name == "returnKeyLabel")
        setReturnKeyLabel(text());
    else if (name == "softKeyboardType")
        setSoftKeyboardType(text());
    else if (name == "textAlign")
        setTextAlign(text());
    else
        return InputControl::applyProperty(name, value);
    return true;
}

// The native field does not follow the display list by itself; the position flag makes layout
// compute its view port again.
void StageTextTextEditor::setX(double value) {
    InputControl::setX(value);
    invalidate(INVALIDATION_FLAG_POSITION);
}

void StageTextTextEditor::setY(double value) {
    InputControl::setY(value);
    invalidate(INVALIDATION_FLAG_POSITION);
}

void StageTextTextEditor::createStageText() {
    // Focus and selection requests are held back until the new field reports that it is complete.
    mStageTextIsComplete = false;
    // Where the platform has no native field, a replacement takes its role behind the same
    // pointer, so the rest of the class need not tell them apart. Multiline is passed on creation
    // because it is not changed on an existing field.
    if (runtime::StageText::isSupported()) {
        runtime::StageTextInitOptions options;
        options.multiline = mMultiline;
        mStageText = std::make_shared<runtime::StageText>(options);
    } else {
        mStageText = std::make_shared<textinput::text::StageTextField>(
            runtime::Value::object({{"multiline", runtime::Value(mMultiline)}}));
    }
    // Stays hidden until render() finds that it has the focus; until then the snapshot stands in.
    mStageText->setVisible(false);
    using runtime::Listener;
    mStageTextSubs += mStageText->addEventListener(runtime::Event::CHANGE,
                                                   Listener(this, &StageTextTextEditor::stageTextChangeHandler));
    mStageTextSubs += mStageText->addEventListener(runtime::KeyboardEvent::KEY_DOWN,
                                                   Listener(this, &StageTextTextEditor::stageTextKeyDownHandler));
    mStageTextSubs += mStageText->addEventListener(runtime::KeyboardEvent::KEY_UP,
                                                   Listener(this, &StageTextTextEditor::stageTextKeyUpHandler));
    mStageTextSubs += mStageText->addEventListener(runtime::FocusEvent::FOCUS_IN,
                                                   Listener(this, &StageTextTextEditor::stageTextFocusInHandler));
    mStageTextSubs += mStageText->addEventListener(runtime::FocusEvent::FOCUS_OUT,
                                                   Listener(this, &StageTextTextEditor::stageTextFocusOutHandler));
    // Kept apart from the other subscriptions because it is cancelled alone, after the first
    // completion.
    mCompleteSub = mStageText->addEventListener(runtime::Event::COMPLETE,
                                                Listener(this, &StageTextTextEditor::stageTextCompleteHandler));
    // A fresh field knows none of the styles, text or geometry, so everything is marked for the
    // next validation.
    invalidate();
}

void StageTextTextEditor::disposeStageText() {
    if (!mStageText) return;
    // The subscriptions go first, so that taking the field off the stage cannot call back into a
    // half-disposed editor.
    mStageTextSubs.clear();
    mCompleteSub.cancel();
    mStageText->setStage(nullptr);
    mStageText->dispose();
    mStageText.reset();
    // Reset by hand, since the focus-out handler is no longer subscribed at this point.
    mStageTextHasFocus = false;
}

void StageTextTextEditor::addedToStageHandler(engine::events::Event*) {
    // Made once per stay on the stage. It is invisible and ignores the mouse, and serves to
    // measure the text and to find the character under a point.
    if (!mMeasureTextField) {
        mMeasureTextField = std::make_shared<runtime::TextField>();
        mMeasureTextField->setVisible(false);
        mMeasureTextField->mouseWheelEnabled = false;
        mMeasureTextField->mouseEnabled = false;
        mMeasureTextField->setAutoSize(runtime::TextFieldAutoSize::LEFT);
        mMeasureTextField->setMultiline(false);
        mMeasureTextField->setWordWrap(false);
        mMeasureTextField->setEmbedFonts(false);
        // Only a starting format; refreshStageTextProperties replaces its font, size and colour
        // before the first real measurement.
        mMeasureTextField->setDefaultTextFormat(runtime::TextFormat("", 11, 0x000000));
    }
    // Parented separately from its creation, so a field made while no native stage was available
    // can still be attached later.
    if (!mMeasureTextField->parent())
        if (runtime::Stage* s = nativeStage()) s->addChild(mMeasureTextField);
    if (!mStageText) createStageText();
}

void StageTextTextEditor::removedFromStageHandler(engine::events::Event*) { disposeContent(); }

// Runs on leaving the stage, on dispose and on destruction. Each part is tested and then reset, so
// a second call does nothing, and returning to the stage builds everything anew.
void StageTextTextEditor::disposeContent() {
    if (mMeasureTextField) {
        if (auto* p = mMeasureTextField->parent()) p->removeChild(mMeasureTextField);
        mMeasureTextField.reset();
    }
    disposeStageText();
    if (mTextSnapshot) {
        // The texture is disposed through the image, so this has to happen before the image is let
        // go.
        if (mTextSnapshot->texture()) mTextSnapshot->texture()->dispose();
        mTextSnapshot->removeFromParent(true);
        mTextSnapshot.reset();
    }
}

void StageTextTextEditor::dispose() {
    disposeContent();
    InputControl::dispose();
}

void StageTextTextEditor::draw() {
    // Read before autoSizeIfNeeded, whose result is joined with it, so that layout sees both a
    // size set from outside and one that changed here.
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    // Text and font must reach the measuring field before the automatic size is taken from it.
    commit();
    // The call stands on the left on purpose: behind a true sizeInvalid, the short circuit would
    // skip the measuring.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    layout(sizeInvalid);
}

// Writes pending styles, then text, then the editable state to the fields. measureText calls it
// too, outside draw(), so it must bear being run twice for the same flags; the text comparison
// keeps the second run from moving the caret.
void StageTextTextEditor::commit() {
    if (!mStageText || !mMeasureTextField) return;
    bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    bool oldIgnore = mIgnoreStageTextChanges;
    // Writing to the field can raise its change event, which must not be taken for typing. The old
    // value is put back afterwards rather than false, so a nested call does not end the outer
    // one's protection.
    mIgnoreStageTextChanges = true;
    // Styles go before the text because a change of multiline replaces the field, and the text
    // then has to be written to the new one.
    if (stylesInvalid) refreshStageTextProperties();
    if (dataInvalid) {
        if (mStageText->text() != mText) {
            // Typing comes back equal, so this text was put in from outside (a
            // drawn name, say): the caret goes to its end, not to where it stood
            // inside the old text.
            if (mPendingSelectionStartIndex < 0)
                mPendingSelectionStartIndex = mPendingSelectionEndIndex =
                    static_cast<int32_t>(runtime::utf8ToCodePoints(mText).size());
            mStageText->setText(mText);
        }
        // Takes the text from the native field, not from mText, so that measuring follows what the
        // field really holds.
        mMeasureTextField->setText(mStageText->text());
    }
    mIgnoreStageTextChanges = oldIgnore;
    // Both inputs matter: a style change can alter mIsEditable, and a state change can alter
    // isEnabled().
    if (stylesInvalid || stateInvalid) mStageText->setEditable(mIsEditable && isEnabled());
}

void StageTextTextEditor::refreshStageTextProperties() {
    // Multiline is fixed when a field is created, so a change needs a new field. It happens first,
    // as all the settings below must go to the new one.
    if (mStageText->multiline() != mMultiline) {
        disposeStageText();
        createStageText();
    }
    runtime::StageText& st = *mStageText;
    st.setAutoCapitalize(mAutoCapitalize);
    st.setAutoCorrect(mAutoCorrect);
    st.setColor(mColor);
    st.setDisplayAsPassword(mDisplayAsPassword);
    st.setFontFamily(mFontFamily);
    st.setFontPosture(mFontPosture);
    // The native field draws in real pixels: size 18 at a scale factor of 1.5 becomes 27. The
    // measuring field below keeps 18, since it works in the editor's own units.
    st.setFontSize(static_cast<int32_t>(std::lround(mFontSize * scaleFactor())));
    st.setFontWeight(mFontWeight);
    st.setLocale(mLocale);
    st.setMaxChars(mMaxChars);
    st.setRestrict(mRestrict);
    st.setReturnKeyLabel(mReturnKeyLabel);
    st.setSoftKeyboardType(mSoftKeyboardType);
    st.setTextAlign(mTextAlign);

    runtime::TextField& m = *mMeasureTextField;
    m.setDisplayAsPassword(mDisplayAsPassword);
    m.setMaxChars(mMaxChars);
    m.setRestrict(mRestrict);
    // Wraps only in multiline mode, so a single-line text is measured at its natural width.
    m.setWordWrap(mMultiline);
    m.setMultiline(mMultiline);
    runtime::TextFormat format = m.defaultTextFormat();
    format.color = mColor;
    format.font = mFontFamily;
    format.italic = mFontPosture == "italic";
    format.size = mFontSize;
    format.bold = mFontWeight == "bold";
    // The measuring field is given "left" for "start" and "right" for "end"; other values pass
    // unchanged.
    format.align = mTextAlign == "start" ? "left" : mTextAlign == "end" ? "right" : mTextAlign;
    // The default format covers text that is set later, and the second call covers the text
    // already in the field.
    m.setDefaultTextFormat(format);
    m.setTextFormat(format);
}

// Lets the measuring field grow to its content and reads the result, then gives it back the
// editor's actual size, on which the hit positions in setFocus depend. Requires mMeasureTextField.
runtime::Point& StageTextTextEditor::measure(runtime::Point& result) {
    runtime::TextField& m = *mMeasureTextField;
    m.setAutoSize(runtime::TextFieldAutoSize::LEFT);
    double width = explicitWidth;
    // An unset width is the content's width held between the limits: content 30 wide with a
    // minimum of 50 and a maximum of 200 gives 50. If the limits conflict, the minimum wins.
    if (std::isnan(width)) width = std::max(minWidth(), std::min(maxWidth(), m.boxWidth()));
    // Set before the height is read, because wrapped text grows taller as it gets narrower.
    m.setWidth(width);
    double height = explicitHeight;
    if (std::isnan(height)) height = std::max(minHeight(), std::min(maxHeight(), m.boxHeight()));
    m.setAutoSize(runtime::TextFieldAutoSize::NONE);
    m.setWidth(actualWidth);
    m.setHeight(actualHeight);
    result.x = width;
    result.y = height;
    return result;
}

runtime::Point& StageTextTextEditor::measureText(runtime::Point& result) {
    // The measuring field exists only on the stage; before that the size is reported as 0 by 0.
    if (!mMeasureTextField) {
        result.x = result.y = 0;
        return result;
    }
    if (!std::isnan(explicitWidth) && !std::isnan(explicitHeight)) {
        result.x = explicitWidth;
        result.y = explicitHeight;
        return result;
    }
    // The field may still hold old text or styles if no validation has run since they changed.
    commit();
    return measure(result);
}

// Does nothing when both dimensions are explicit. One unset dimension is enough to measure, and
// measure then returns the explicit one unchanged.
bool StageTextTextEditor::autoSizeIfNeeded() {
    if (!std::isnan(explicitWidth) && !std::isnan(explicitHeight)) return false;
    if (!mMeasureTextField) return false;
    measure(HELPER_POINT);
    return setSizeInternal(HELPER_POINT.x, HELPER_POINT.y, false);
}

void StageTextTextEditor::layout(bool sizeInvalid) {
    if (!mStageText || !mMeasureTextField) return;
    bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    bool positionInvalid = isInvalid(INVALIDATION_FLAG_POSITION);
    bool skinInvalid = isInvalid(INVALIDATION_FLAG_SKIN);
    if (positionInvalid || sizeInvalid || stylesInvalid || skinInvalid || stateInvalid) {
        // Comes before the texture test, which compares the new view port with the size of the
        // snapshot's texture.
        refreshViewPort();
        const runtime::Rectangle& vp = mStageText->viewPort();
        auto* root = mTextSnapshot && mTextSnapshot->texture() ? mTextSnapshot->texture()->root() : nullptr;
        // The flag stays set until refreshSnapshot has really made a texture, so a need noticed
        // while the field has the focus is not lost.
        mNeedsNewTexture =
            mNeedsNewTexture || !mTextSnapshot || !root || vp.width != root->width() || vp.height != root->height();
    }
    // While the field has the focus it is on show itself, so drawing a snapshot would be wasted.
    // Empty text needs none either: an existing image is just hidden.
    if (!mStageTextHasFocus && (stylesInvalid || dataInvalid || sizeInvalid || mNeedsNewTexture)) {
        if (!mText.empty()) refreshSnapshot();
        if (mTextSnapshot) mTextSnapshot->setVisible(!mText.empty());
    }
    // Last, so that focus and selection meet a field that already has its text, styles and place.
    doPendingActions();
}

void StageTextTextEditor::refreshViewPort() {
    Engine* e = Engine::current();
    runtime::Stage* native = nativeStage();
    if (!e || !native) return;
    const runtime::Rectangle& engineViewPort = e->viewPort();
    runtime::Rectangle vp = mStageText->viewPort();
    // Attached only now, when its place is about to be set.
    if (!mStageText->stage()) mStageText->setStage(native);
    if (auto* s = stage()) getTransformationMatrix(s, HELPER_MATRIX);
    HELPER_POINT = HELPER_MATRIX.transformPoint(runtime::Point(0, 0));
    // render() compares against this position to notice moves that did not invalidate the editor,
    // such as a scrolling parent.
    mOldGlobalX = HELPER_POINT.x;
    mOldGlobalY = HELPER_POINT.y;
    double f = scaleFactor();
    // From the editor's origin to window pixels: a view port at 10, a global x of 20.3 and a
    // factor of 2 give 50.6, rounded to 51. Width and height also take the editor's own scale and
    // are at least 1 pixel.
    vp.x = std::round(engineViewPort.x + HELPER_POINT.x * f);
    vp.y = std::round(engineViewPort.y + HELPER_POINT.y * f);
    vp.width = std::round(std::max(1.0, actualWidth * f * scaleX()));
    vp.height = std::round(std::max(1.0, actualHeight * f * scaleY()));
    if (std::isnan(vp.width) || std::isnan(vp.height)) vp.width = vp.height = 1;
    mStageText->setViewPort(vp);
    if (mMeasureTextField) {
        // Kept at the editor's unscaled size, so that a touch position in the editor's units finds
        // the right character.
        mMeasureTextField->setWidth(actualWidth);
        mMeasureTextField->setHeight(actualHeight);
    }
}

// Draws the native field into a bitmap and shows that as a child image. A missing snapshot gets a
// new image, a changed size gets a new texture, and otherwise the pixels are uploaded into the
// existing texture.
void StageTextTextEditor::refreshSnapshot() {
    // A restored texture may call after the field went (the editor left the stage).
    if (!mStageText) return;
    const runtime::Rectangle& vp = mStageText->viewPort();
    // The early returns leave mNeedsNewTexture as it is, so a later layout tries again.
    if (vp.width == 0 || vp.height == 0) return;
    if (!runtime::BitmapData::validSize(static_cast<int32_t>(vp.width), static_cast<int32_t>(vp.height))) return;
    auto bitmap = std::make_shared<runtime::BitmapData>(static_cast<int32_t>(vp.width), static_cast<int32_t>(vp.height),
                                                        true, 0x00FF00FF);
    mStageText->drawViewPortToBitmapData(bitmap.get());
    std::shared_ptr<engine::textures::Texture> texture;
    if (!mTextSnapshot || mNeedsNewTexture) {
        // The scale factor brings the texture back to the editor's units: a bitmap 200 pixels wide
        // at a factor of 2 is shown 100 wide.
        texture = engine::textures::Texture::fromBitmapData(bitmap, false, false, scaleFactor(), "bgra");
        // The texture's content is lost with the graphics context, so it is drawn anew from the
        // field when the texture is restored.
        if (auto* root = texture->root()) root->setOnRestore([this] { refreshSnapshot(); });
    }
    if (!mTextSnapshot) {
        mTextSnapshot = std::make_shared<engine::display::Image>(texture);
        addChild(mTextSnapshot);
    } else if (mNeedsNewTexture) {
        // Replaced textures are released here, before the image's pointer to them is overwritten.
        if (mTextSnapshot->texture()) mTextSnapshot->texture()->dispose();
        mTextSnapshot->setTexture(texture);
        mTextSnapshot->readjustSize();
    } else if (auto* root = mTextSnapshot->texture()->root()) {
        root->uploadBitmapData(*bitmap);
    }
    bitmap->dispose();
    // A restore can come while the user is typing, and then the snapshot must stay hidden behind
    // the native field.
    mTextSnapshot->setVisible(!mStageTextHasFocus);
    mNeedsNewTexture = false;
}

void StageTextTextEditor::render(engine::core::RenderSupport& support, double parentAlpha) {
    if (Engine* e = Engine::current(); e && mStageText && !(mEngineViewPort && *mEngineViewPort == e->viewPort())) {
        // Placed, sized and lettered again at the new scale (at the next validation).
        if (mEngineViewPort) invalidate(INVALIDATION_FLAG_STYLES);
        mEngineViewPort = e->viewPort();
    }
    if (mStageText) {
        if (auto* s = stage()) getTransformationMatrix(s, HELPER_MATRIX);
        HELPER_POINT = HELPER_MATRIX.transformPoint(runtime::Point(0, 0));
        // Follows moves of any ancestor. Only x and y are written here; a new size goes through
        // layout, because it also needs a new texture.
        if (HELPER_POINT.x != mOldGlobalX || HELPER_POINT.y != mOldGlobalY) {
            mOldGlobalX = HELPER_POINT.x;
            mOldGlobalY = HELPER_POINT.y;
            if (Engine* e = Engine::current()) {
                runtime::Rectangle vp = mStageText->viewPort();
                double f = scaleFactor();
                vp.x = std::round(e->viewPort().x + HELPER_POINT.x * f);
                vp.y = std::round(e->viewPort().y + HELPER_POINT.y * f);
                mStageText->setViewPort(vp);
            }
        }
        if (mTextSnapshot) {
            // Puts the snapshot on whole pixels so that its text is not blurred: a tx of 10.3
            // gives an x of -0.3.
            mTextSnapshot->setX(std::round(HELPER_MATRIX.tx) - HELPER_MATRIX.tx);
            mTextSnapshot->setY(std::round(HELPER_MATRIX.ty) - HELPER_MATRIX.ty);
        }
        mStageText->setVisible(mStageTextHasFocus);
    }
    InputControl::render(support, parentAlpha);
}

// The native field floats over the whole frame, whatever the display list
// draws above the editor: it shows only while it has the focus and the editor
// is drawn and not covered (a pop-up, a tip, a hidden panel); otherwise the
// field loses the focus and the snapshot, drawn in the display list's order,
// stands in for it. Drawing alone cannot tell: a hidden editor is not drawn.
void StageTextTextEditor::enterFrameHandler(engine::events::Event*) {
    if (!mStageText) return;
    if (mStageTextHasFocus && !shownUncovered()) clearFocus();
    // Tested again and not in an else branch, because clearFocus may just have dropped the focus.
    if (!mStageTextHasFocus) mStageText->setVisible(false);
}

// Tells whether the editor can be seen, judged by its ancestors' visibility and by one hit test at
// its middle; a cover that leaves the middle free goes unnoticed.
bool StageTextTextEditor::shownUncovered() {
    engine::display::Stage* s = stage();
    if (!s) return false;
    for (engine::display::DisplayObject* o = this; o; o = o->parent())
        if (!o->hasVisibleArea()) return false;
    getTransformationMatrix(s, HELPER_MATRIX);
    HELPER_POINT = HELPER_MATRIX.transformPoint(runtime::Point(actualWidth / 2, actualHeight / 2));
    engine::display::DisplayObject* top = s->hitTest(HELPER_POINT, true);
    // Nothing but the stage itself lies at that point, so nothing covers the field.
    if (!top || top == s) return true;
    // What is hit at the field's middle is the editor, a part of it, or the
    // input or panel it lies in (when they take the touches themselves).
    for (engine::display::DisplayObject* o = top; o; o = o->parent())
        if (o == this) return true;
    for (engine::display::DisplayObject* o = parent(); o; o = o->parent())
        if (o == top) return true;
    // What was hit is neither inside the editor nor around it, so it lies on top.
    return false;
}

// Gives the native field the focus and notes where the caret shall go. The caret is set later by
// doPendingActions, in the layout that follows the focus-in event. A null position leaves the
// caret to the field, and a negative x puts it at the start.
void StageTextTextEditor::setFocus(const runtime::Point* position) {
    // The request is repeated from doPendingActions, with no position, once the field is complete.
    if (!mStageText || !mStageTextIsComplete) {
        mIsWaitingToSetFocus = true;
        return;
    }
    if (!position) {
        mPendingSelectionStartIndex = mPendingSelectionEndIndex = -1;
    } else if (position->x < 0) {
        mPendingSelectionStartIndex = mPendingSelectionEndIndex = 0;
    } else {
        int32_t length = static_cast<int32_t>(mMeasureTextField->length());
        int32_t index = mMeasureTextField->getCharIndexAtPoint(position->x, position->y);
        if (index >= 0) {
            auto bounds = mMeasureTextField->getCharBoundaries(index);
            // Picks the nearer edge of the character. With one at 20 that is 10 wide, a touch at
            // 26 is 4 from the right edge and 6 from the left, so the caret goes behind it; at 24
            // it stays in front.
            if (bounds && bounds->x + bounds->width - position->x < position->x - bounds->x) ++index;
            mPendingSelectionStartIndex = index;
        } else if (mMultiline) {
            try {
                double lineHeight = mMeasureTextField->getLineMetrics(0).height;
                int32_t line = lineHeight > 0 ? static_cast<int32_t>(position->y / lineHeight) : 0;
                int32_t end = mMeasureTextField->getLineOffset(line) + mMeasureTextField->getLineLength(line);
                // A line's length includes its line break, so the caret goes one before the end:
                // "hello" and a break give an end of 6 and an index of 5. At the end of the whole
                // text nothing is taken off.
                mPendingSelectionStartIndex = end == length ? end : end - 1;
            } catch (const runtime::RangeError&) {
                // A touch below the last line is out of range and puts the caret at the end of the
                // text.
                mPendingSelectionStartIndex = length;
            }
        } else {
            mPendingSelectionStartIndex = length;
        }
        mPendingSelectionEndIndex = mPendingSelectionStartIndex;
    }
    mStageText->assignFocus();
}

void StageTextTextEditor::clearFocus() {
    if (!mStageTextHasFocus) return;
    if (runtime::Stage* s = mStageText ? mStageText->stage() : nullptr) s->setFocus(nullptr);
    // Moving the platform's focus reports "focusOut" through the field already;
    // only a field that kept quiet is announced here.
    if (mStageTextHasFocus) {
        mStageTextHasFocus = false;
        dispatchEventWith(InputEventType::FOCUS_OUT);
    }
}

// Applied at once if the field is ready, which also drops an older waiting selection that would
// otherwise override this one. If not, the range waits for doPendingActions.
void StageTextTextEditor::selectRange(int32_t startIndex, int32_t endIndex) {
    if (mStageText && mStageTextIsComplete) {
        mPendingSelectionStartIndex = mPendingSelectionEndIndex = -1;
        mStageText->selectRange(startIndex, endIndex);
        return;
    }
    mPendingSelectionStartIndex = startIndex;
    mPendingSelectionEndIndex = endIndex;
}

void StageTextTextEditor::doPendingActions() {
    if (mIsWaitingToSetFocus) {
        // Cleared before the call, because setFocus sets it again if the field is still not
        // complete; the request then waits for the next layout.
        mIsWaitingToSetFocus = false;
        setFocus(nullptr);
    }
    if (mPendingSelectionStartIndex >= 0) {
        // Copied and cleared first, since selectRange either resets the pending pair or stores
        // this range in it again. An end below 0 means a caret at the start index.
        int32_t start = mPendingSelectionStartIndex;
        int32_t end = mPendingSelectionEndIndex < 0 ? start : mPendingSelectionEndIndex;
        mPendingSelectionStartIndex = mPendingSelectionEndIndex = -1;
        selectRange(start, end);
    }
}

// Typed text goes through setText, which marks the data and announces the change. commit then
// finds both texts equal and leaves the field and its caret alone.
void StageTextTextEditor::stageTextChangeHandler(runtime::Event*) {
    if (mIgnoreStageTextChanges) return;
    setText(mStageText->text());
}

void StageTextTextEditor::stageTextCompleteHandler(runtime::Event*) {
    // Needed only once per field; the invalidation leads to the layout that carries out the
    // waiting focus and selection.
    mCompleteSub.cancel();
    invalidate();
    mStageTextIsComplete = true;
}

void StageTextTextEditor::stageTextFocusInHandler(runtime::Event*) {
    mStageTextHasFocus = true;
    // Hidden at once, so that snapshot and native text are not seen on top of each other.
    if (mTextSnapshot) mTextSnapshot->setVisible(false);
    invalidate(INVALIDATION_FLAG_SKIN);
    dispatchEventWith(InputEventType::FOCUS_IN);
}

void StageTextTextEditor::stageTextFocusOutHandler(runtime::Event*) {
    mStageTextHasFocus = false;
    // The platform field clamps this to its text.
    mStageText->selectRange(1, 1);
    // No snapshot was drawn while the field had the focus; marking the data makes layout draw the
    // text as it now stands.
    invalidate(INVALIDATION_FLAG_DATA);
    invalidate(INVALIDATION_FLAG_SKIN);
    dispatchEventWith(InputEventType::FOCUS_OUT);
}

void StageTextTextEditor::stageTextKeyDownHandler(runtime::Event* event) {
    auto* key = dynamic_cast<runtime::KeyboardEvent*>(event);
    if (!key) return;
    uint32_t code = key->keyCode();
    // In a single-line field these keys mean that input is finished, so they become an ENTER event
    // and never reach the text. In multiline mode the field handles them itself.
    if (!mMultiline && (code == runtime::Keyboard::ENTER || code == runtime::Keyboard::NEXT)) {
        event->preventDefault();
        dispatchEventWith(InputEventType::ENTER);
    } else if (code == runtime::Keyboard::BACK) {
        // Back gives up the focus instead of doing what the platform would do with the key.
        event->preventDefault();
        if (runtime::Stage* s = mStageText->stage()) s->setFocus(nullptr);
    }
}

// The release of a key that was taken over on key down is held back too, so the platform does not
// act on half of the key press.
void StageTextTextEditor::stageTextKeyUpHandler(runtime::Event* event) {
    auto* key = dynamic_cast<runtime::KeyboardEvent*>(event);
    if (!key) return;
    uint32_t code = key->keyCode();
    if (!mMultiline && (code == runtime::Keyboard::ENTER || code == runtime::Keyboard::NEXT)) event->preventDefault();
}

}  // namespace textinput::controls::text
