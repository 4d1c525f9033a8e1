/*
 * Presents one TextField as a field placed by a view port. Text, restriction, selection and focus
 * calls go to that field, while a font change edits its default format, applies it to the present
 * text and places the box again. Change, focus and key events are caught on the field and
 * dispatched again from this object. COMPLETE goes out when both a stage and a non-empty view port
 * are set, whichever came first, and again on later view port changes while the field is on a
 * stage.
 */
#include "platform/runtime/text/StageText.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/text/TextField.h"

namespace runtime {

namespace {
bool gSupported = true;
}  // namespace

bool StageText::isSupported() { return gSupported; }
void StageText::setSupported(bool supported) { gSupported = supported; }

StageText::StageText(const StageTextInitOptions& options) : mField(std::make_shared<TextField>()) {
    mField->setType(TextField::TYPE_INPUT);
    mField->setMultiline(options.multiline);
    // Wrapping follows the multiline option, so a single-line field stays one line however narrow
    // its box is.
    mField->setWordWrap(options.multiline);
    mField->setDefaultTextFormat(TextFormat("", 11, 0x000000));
    // The default format reaches the text on the next setText; this call gives it to the present
    // text too.
    mField->setTextFormat(mField->defaultTextFormat());
    for (const char* type :
         {Event::CHANGE, FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
        mSubs += mField->addEventListener(type, Listener(this, &StageText::forward));
}

StageText::~StageText() {
    // Nothing is reported from an object that is going away.
    mSubs.clear();
    dispose();
}

// The field handles keys at the lowest priority, so listeners here hear KEY_DOWN before the field
// acts on it.
void StageText::forward(Event* event) { dispatchEvent(*event); }

const std::string& StageText::text() const { return mField->text(); }
void StageText::setText(const std::string& text) { mField->setText(text); }
const std::string& StageText::restrict() const { return mField->restrict(); }
void StageText::setRestrict(const std::string& pattern) { mField->setRestrict(pattern); }
int32_t StageText::maxChars() const { return mField->maxChars(); }
void StageText::setMaxChars(int32_t n) { mField->setMaxChars(n); }
bool StageText::displayAsPassword() const { return mField->displayAsPassword(); }
void StageText::setDisplayAsPassword(bool v) { mField->setDisplayAsPassword(v); }
bool StageText::visible() const { return mField->visible(); }
void StageText::setVisible(bool v) { mField->setVisible(v); }
bool StageText::multiline() const { return mField->multiline(); }
bool StageText::editable() const { return mField->type() == TextField::TYPE_INPUT; }
// Turning editing off also drops the field's focus state and any composition. Turning it on again
// does not bring the focus back.
void StageText::setEditable(bool v) { mField->setType(v ? TextField::TYPE_INPUT : TextField::TYPE_DYNAMIC); }
int32_t StageText::selectionActiveIndex() const { return mField->selectionBeginIndex(); }
int32_t StageText::selectionAnchorIndex() const { return mField->selectionEndIndex(); }

const std::string& StageText::fontFamily() const { return mField->defaultTextFormat().font; }
int32_t StageText::fontSize() const { return static_cast<int32_t>(mField->defaultTextFormat().size); }
uint32_t StageText::color() const { return mField->defaultTextFormat().color; }
std::string StageText::fontWeight() const { return mField->defaultTextFormat().bold ? "bold" : "normal"; }
std::string StageText::fontPosture() const { return mField->defaultTextFormat().italic ? "italic" : "normal"; }

// Each change of the one format applies it to the whole text as well.
#define VELMORA_FORMAT_CHANGE(current, assign)  \
    if ((current) == v) return;                 \
    TextFormat f = mField->defaultTextFormat(); \
    assign;                                     \
    mField->setDefaultTextFormat(f);            \
    mField->setTextFormat(f);                   \
    place();

// The macro returns early when the value is unchanged. Its closing place() matters because a new
// font has another line height, which moves the centred line.
void StageText::setFontFamily(const std::string& v) { VELMORA_FORMAT_CHANGE(fontFamily(), f.font = v) }
void StageText::setFontSize(int32_t v) { VELMORA_FORMAT_CHANGE(fontSize(), f.size = v) }
void StageText::setColor(uint32_t v) { VELMORA_FORMAT_CHANGE(color(), f.color = v) }
void StageText::setFontWeight(const std::string& v) { VELMORA_FORMAT_CHANGE(fontWeight(), f.bold = v == "bold") }
void StageText::setFontPosture(const std::string& v) { VELMORA_FORMAT_CHANGE(fontPosture(), f.italic = v == "italic") }
// The word as given is kept in mTextAlign for textAlign(), while the format receives a plain side:
// "end" is stored as "end" and laid out as "right".
void StageText::setTextAlign(const std::string& v) {
    VELMORA_FORMAT_CHANGE(mTextAlign, f.align = v == "start" ? "left" : v == "end" ? "right" : v)
    mTextAlign = v;
}
#undef VELMORA_FORMAT_CHANGE

Stage* StageText::stage() const { return mField->stage(); }

void StageText::setStage(Stage* stage) {
    Stage* current = mField->stage();
    if (stage == current) return;
    if (current) {
        // Focus is taken away while the field still has its stage: on FOCUS_OUT the field ends
        // text entry through stage(), and once removed it would find none.
        if (current->focus() == mField.get()) current->setFocus(nullptr);
        if (auto* p = mField->parent()) p->removeChild(mField);
    }
    if (stage) {
        stage->addChild(mField);
        dispatchCompleteIfPossible();
    }
}

void StageText::setViewPort(const Rectangle* rect) {
    // NaN makes both "less than" tests false, so it needs its own check. A refused rectangle
    // leaves the old view port in place.
    if (!rect || rect->width < 0 || rect->height < 0 || std::isnan(rect->width) || std::isnan(rect->height))
        throw RangeError("The Rectangle value is not valid.");
    mViewPort = *rect;
    place();
    // The input method's window follows a focused field.
    if (Stage* s = mField->stage(); s && s->focus() == mField.get()) s->setTextEntry(true, *rect);
    dispatchCompleteIfPossible();
}

void StageText::place() {
    // A single line sits in the middle of a taller view port, as the device's own
    // fields draw it; lines of a multi-line field run from the top.
    mLineTop = 0;
    // With a view port 41 high and a line of 20 including gutters, the top margin is floor(21 / 2)
    // = 10 and the box is 41 - 20 = 21 high. A view port lower than the line gives margin 0, so
    // the box starts at its top.
    if (!mField->multiline()) {
        const FontMetrics m = FontEngine::current().metrics(mField->defaultTextFormat());
        const double line = m.ascent + m.descent + 2 * TextField::GUTTER;
        mLineTop = std::max(0.0, std::floor((mViewPort.height - line) / 2));
    }
    mField->setX(mViewPort.x);
    mField->setY(mViewPort.y + mLineTop);
    mField->setWidth(mViewPort.width);
    mField->setHeight(mViewPort.height - 2 * mLineTop);
}

void StageText::dispatchCompleteIfPossible() {
    mIsComplete = mField->stage() && !mViewPort.isEmpty();
    if (!mIsComplete) return;
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void StageText::selectRange(int32_t anchorIndex, int32_t activeIndex) {
    mField->setSelection(anchorIndex, activeIndex);
}

void StageText::assignFocus() {
    if (Stage* s = mField->stage()) s->setFocus(mField.get());
}

void StageText::drawViewPortToBitmapData(BitmapData* bitmap) const {
    if (!bitmap) throw Error("The bitmap is null.");
    // The sides are compared after dropping fractions: a view port 100.7 wide takes a bitmap of
    // 100 pixels.
    if (bitmap->width() != static_cast<int32_t>(mViewPort.width) ||
        bitmap->height() != static_cast<int32_t>(mViewPort.height))
        throw ArgumentError("The bitmap's width or height is different from view port's width or height.");
    // The caret switch also governs the refusal frame in drawInto, so the picture shows neither.
    // The earlier setting is put back afterwards.
    bool caret = mField->showsCaret();
    mField->setShowsCaret(false);
    // The shift by mLineTop puts a centred line where it stands in the view port, since the bitmap
    // covers the whole view port and not just the field's box.
    mField->drawInto(*bitmap, Matrix(1, 0, 0, 1, 0, mLineTop), PixelBox{0, 0, bitmap->width(), bitmap->height()},
                     true);
    mField->setShowsCaret(caret);
}

void StageText::dispose() {
    if (!mField) return;
    // Runs before the subscriptions go, so a FOCUS_OUT raised by leaving the stage is still
    // forwarded. The field itself is kept: getters work after dispose, and a second call finds
    // nothing to take off.
    setStage(nullptr);
    mSubs.clear();
}

}  // namespace runtime
