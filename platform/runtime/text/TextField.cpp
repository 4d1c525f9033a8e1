/*
 * Keeps a text as UTF-8 and as code points, edits it from key and input-method events, lays it out
 * in lines and paints it into a bitmap. Typing changes the code points first and then rebuilds the
 * UTF-8 text, while setText works the other way round; selection and line indexes count code
 * points. invalidate() drops the layout and layout() rebuilds it when next needed: first mShown,
 * the text as displayed with masking and composition applied, then mLines as ranges into it.
 * Measuring, hit testing and drawing call layout() first, so they work from the same lines.
 */
#include "platform/runtime/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <unicode/ubrk.h>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/PixelMath.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/utils/Clock.h"

namespace runtime {

namespace {
// Ctrl with the A key (its key code is the letter's) selects the whole text.
constexpr uint32_t SELECT_ALL_KEY = 'A';
// Width in pixels of the frame that refuses a key.
constexpr int32_t REFUSAL_FRAME = 2;

bool isBreak(char32_t c) { return c == U'\n' || c == U'\r'; }
bool isBreakSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Where lines may start, by the Unicode line-breaking rules: after spaces, between
// ideographs, never before closing punctuation such as "，" and "。". Without ICU's
// data every position after a space stays allowed.
void findLineBreaks(const std::u32string& text, std::vector<bool>& breakBefore) {
    // One entry more than the text has, because ICU reports the end of the text as a boundary too.
    breakBefore.assign(text.size() + 1, false);
    // Laid out again whenever a text changes: the iterator and the buffers are
    // kept per thread, so a layout opens no iterator and grows no buffer it had.
    struct Breaker {
        std::u16string utf16;
        std::vector<size_t> codePointAt;  // UTF-16 index to code point index
        UBreakIterator* it = nullptr;
        // Set at the first attempt even when it fails, so a missing iterator is not opened again
        // at each layout.
        bool opened = false;
        ~Breaker() {
            if (it) ubrk_close(it);
        }
    };
    thread_local Breaker breaker;
    std::u16string& utf16 = breaker.utf16;
    std::vector<size_t>& codePointAt = breaker.codePointAt;
    utf16.clear();
    codePointAt.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        // Surrogates and values above U+10FFFF cannot be encoded in UTF-16. Replacing them one for
        // one with U+FFFD keeps the index map in step with the text.
        char32_t c = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF) ? text[i] : 0xFFFD;
        // A character past U+FFFF takes two units, and both map to its one index. U+1F600 leaves
        // 0xF600 after the subtraction, which gives 0xD83D and 0xDE00.
        if (c >= 0x10000) {
            utf16.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            utf16.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            codePointAt.push_back(i);
            codePointAt.push_back(i);
        } else {
            utf16.push_back(static_cast<char16_t>(c));
            codePointAt.push_back(i);
        }
    }
    // Entry for the boundary at the very end; without it the last lookup below would read past the
    // map.
    codePointAt.push_back(text.size());
    UErrorCode status = U_ZERO_ERROR;
    if (!breaker.opened) {
        breaker.opened = true;
        breaker.it = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status) && breaker.it) {
            ubrk_close(breaker.it);
            breaker.it = nullptr;
        }
        // ICU calls do nothing when handed a failed status, so an error from opening must not
        // reach ubrk_setText.
        status = U_ZERO_ERROR;
    }
    UBreakIterator* it = breaker.it;
    // The iterator reads the buffer in place, so utf16 must stay unchanged until the loop below
    // has finished.
    if (it) ubrk_setText(it, reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), &status);
    if (!it || U_FAILURE(status)) {
        // A line may start where a run of spaces ends: in "a  b" that is index 3 and not index 2.
        for (size_t i = 1; i < text.size(); ++i) breakBefore[i] = isBreakSpace(text[i - 1]) && !isBreakSpace(text[i]);
        return;
    }
    for (int32_t pos = ubrk_first(it); pos != UBRK_DONE; pos = ubrk_next(it))
        breakBefore[codePointAt[static_cast<size_t>(pos)]] = true;
}
// NaN and infinities become 0, since clamping alone would let NaN through into the layout.
double clampSize(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, TextField::MAX_SIZE) : 0.0; }
}  // namespace

TextField::TextField() {
    // Lowest priority: listeners of the field run first and may prevent a key's effect.
    constexpr int kLast = -2147483647;
    for (const char* type : {KeyboardEvent::KEY_DOWN, TextEvent::TEXT_INPUT, TextEvent::IME_COMPOSITION})
        addEventListener(type, Listener(this, &TextField::onInput), kLast);
    for (const char* type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
        addEventListener(type, Listener(this, &TextField::onFocus), kLast);
}

TextField::~TextField() = default;

// Names other than TYPE_INPUT count as dynamic. mHasFocus is cleared before updateTextEntry, which
// reads it to decide whether text entry starts or ends.
void TextField::setType(const std::string& type) {
    mType = type == TYPE_INPUT ? TYPE_INPUT : TYPE_DYNAMIC;
    if (mType != TYPE_INPUT && mHasFocus) {
        mHasFocus = false;
        mComposition.clear();
        mCompositionCodePoints.clear();
        updateTextEntry();
        invalidate();
    }
}

void TextField::setDisplayAsPassword(bool v) {
    mDisplayAsPassword = v;
    invalidate();
}

// "A-Z^Q" accepts capitals except Q: Q first matches the range and is then refused by the later
// rule. With "^0-9" everything starts accepted, and the same caret switches the loop to refusing,
// so digits are turned away.
bool TextField::restrictAllows(const std::string& pattern, char32_t c) {
    if (pattern.empty()) return true;
    std::u32string p = utf8ToCodePoints(pattern);
    // A leading "^" accepts everything at first; each "^" switches between the
    // characters accepted and those refused, and the last rule that matches wins.
    bool allowed = p[0] == U'^';
    bool accepting = true;
    for (size_t i = 0; i < p.size(); ++i) {
        char32_t lo = p[i];
        if (lo == U'^') {
            accepting = !accepting;
            continue;
        }
        // A backslash makes the next character literal, so "^", "-" and the backslash itself can
        // be listed. One at the very end of the pattern stands for itself.
        if (lo == U'\\' && i + 1 < p.size()) lo = p[++i];
        char32_t hi = lo;
        // A "-" forms a range when it has a character on both sides; at the start or end of the
        // pattern it is an ordinary character.
        if (i + 2 < p.size() && p[i + 1] == U'-') {
            hi = p[i + 2];
            if (hi == U'\\' && i + 3 < p.size()) {
                hi = p[i + 3];
                // An escaped upper end is one character longer, so it takes an extra step beyond
                // the two below.
                ++i;
            }
            i += 2;
        }
        if (c >= lo && c <= hi) allowed = accepting;
    }
    return allowed;
}

// The end may lie before the beginning: the first index is the fixed end and the second is the
// caret. Clamping lets setText pass the old selection on to a shorter text.
void TextField::setSelection(int32_t beginIndex, int32_t endIndex) {
    int32_t n = length();
    mAnchor = std::clamp(beginIndex, 0, n);
    mActive = std::clamp(endIndex, 0, n);
    invalidate();
}

// Losing the focus discards a composition in progress without adding it to the text.
void TextField::onFocus(Event* event) {
    if (mType != TYPE_INPUT) return;
    mHasFocus = event->type() == FocusEvent::FOCUS_IN;
    if (!mHasFocus) {
        mComposition.clear();
        mCompositionCodePoints.clear();
    }
    updateTextEntry();
    invalidate();
}

void TextField::updateTextEntry() {
    Stage* s = stage();
    if (!s) return;
    if (mHasFocus) {
        Matrix m = transformMatrix();
        // Joins the transforms of the parents below the stage, so the field's corner and size
        // reach the input method in stage coordinates.
        for (auto* p = parent(); p && p != s; p = p->parent()) m.concat(p->transformMatrix());
        s->setTextEntry(true, Rectangle(m.tx, m.ty, mWidth * m.a, mHeight * m.d));
    } else if (s->focus() == this || s->focus() == nullptr) {
        // Reached when this field holds the stage's focus or nobody does. If another object has
        // already taken the focus, its text entry is left running.
        s->setTextEntry(false);
    }
}

void TextField::onInput(Event* event) {
    if (mType != TYPE_INPUT || !mHasFocus || event->isDefaultPrevented()) return;
    bool changed = false;
    if (auto* text = dynamic_cast<TextEvent*>(event)) {
        if (text->type() == TextEvent::TEXT_INPUT) {
            // Committed text replaces the composition, which must be gone before the next layout
            // or both would be shown.
            mComposition.clear();
            mCompositionCodePoints.clear();
            changed = typeText(utf8ToCodePoints(text->text()));
        } else {
            mComposition = text->text();
            mCompositionCodePoints = utf8ToCodePoints(mComposition);
            mCompositionCursor = text->cursor();
        }
        invalidate();
    } else if (auto* key = dynamic_cast<KeyboardEvent*>(event)) {
        // While the input method composes, its keys are its own.
        if (!mComposition.empty()) return;
        int32_t n = length();
        bool extend = key->shiftKey();
        // Without Shift the anchor follows the caret and the selection collapses; with Shift it
        // stays, and the selection grows or shrinks.
        auto moveTo = [&](int32_t index) {
            mActive = std::clamp(index, 0, n);
            if (!extend) mAnchor = mActive;
            invalidate();
        };
        switch (key->keyCode()) {
            // At index 0 the range -1 to 0 clamps to nothing, so the text stays as it is and no
            // CHANGE goes out.
            case Keyboard::BACKSPACE: changed = eraseSelectionOr(mActive - 1, mActive); break;
            case Keyboard::DELETE: changed = eraseSelectionOr(mActive, mActive + 1); break;
            // Without Shift, an arrow on a selection goes to that side's end rather than one step
            // on: with 2 to 5 selected, Left gives 2 and Right gives 5.
            case Keyboard::LEFT: moveTo(!extend && mAnchor != mActive ? selectionBeginIndex() : mActive - 1); break;
            case Keyboard::RIGHT: moveTo(!extend && mAnchor != mActive ? selectionEndIndex() : mActive + 1); break;
            case Keyboard::HOME: moveTo(0); break;
            case Keyboard::END: moveTo(n); break;
            case SELECT_ALL_KEY:
                if (key->ctrlKey()) {
                    mAnchor = 0;
                    mActive = n;
                    invalidate();
                }
                break;
            case Keyboard::ENTER:
                // Goes through typeText, so Enter replaces the selection and counts towards the
                // length limit as typed characters do.
                if (mMultiline) changed = typeText(U"\n");
                break;
            default: break;
        }
    }
    // Caret moves leave this false, so CHANGE reports edits and not movement.
    if (changed) changedByInput();
}

// Replaces the selection with what the field accepts and tells whether it edited the text. Line
// breaks depend on mMultiline alone; the restrict pattern is not asked about them.
bool TextField::typeText(const std::u32string& typed) {
    int32_t begin = selectionBeginIndex(), end = selectionEndIndex();
    std::u32string accepted;
    for (char32_t c : typed) {
        bool lineBreak = c == U'\n' || c == U'\r';
        if (lineBreak ? !mMultiline : !restrictAllows(mRestrict, c)) continue;
        accepted.push_back(c);
    }
    if (mMaxChars > 0) {
        // The selection is about to go, so its characters count as room: limit 10, text 9 and 3
        // selected leave 10 - (9 - 3) = 4. The floor of 0 covers a text set by code that is
        // already over the limit.
        size_t room = static_cast<size_t>(
            std::max<int64_t>(0, int64_t{mMaxChars} - (static_cast<int64_t>(mCodePoints.size()) - (end - begin))));
        if (accepted.size() > room) {
            // The part that fits is kept and the rest is dropped. The time noted here starts the
            // refusal frame that drawInto paints.
            accepted.resize(room);
            mRefusedAtMs = clock().nowMs();
            drawChanged();
        }
    }
    // With a selection the edit goes on even when nothing was accepted, and the selected
    // characters are removed.
    if (accepted.empty() && begin == end) return false;
    mCodePoints.replace(static_cast<size_t>(begin), static_cast<size_t>(end - begin), accepted);
    mAnchor = mActive = begin + static_cast<int32_t>(accepted.size());
    return true;
}

bool TextField::showsRefusal() const {
    // A negative time means that no key has been refused yet.
    return mRefusedAtMs >= 0 && mHasFocus && clock().nowMs() - mRefusedAtMs < REFUSAL_MS;
}

// The given range counts when nothing is selected; otherwise the selection is erased in its place.
// An empty range returns false.
bool TextField::eraseSelectionOr(int32_t from, int32_t to) {
    int32_t n = length();
    if (mAnchor == mActive) {
        from = std::clamp(from, 0, n);
        to = std::clamp(to, 0, n);
    } else {
        from = selectionBeginIndex();
        to = selectionEndIndex();
    }
    if (from >= to) return false;
    mCodePoints.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    mAnchor = mActive = from;
    return true;
}

void TextField::changedByInput() {
    // The UTF-8 text and the layout state are brought up to date before CHANGE goes out, so
    // listeners read the new text.
    mText = codePointsToUtf8(mCodePoints);
    invalidate();
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

void TextField::invalidate() {
    drawChanged();
    // The layout must be marked stale before applyAutoSize, which lays out at once when automatic
    // sizing is on. Without automatic sizing the work waits until something asks for it.
    mLayoutValid = false;
    applyAutoSize();
}

void TextField::setText(const std::string& text) {
    mText = text;
    // Decoded into the field's own buffer: a text of a length it held before allocates nothing.
    mCodePoints.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) mCodePoints.push_back(decodeUtf8(p, end));
    // A new text takes the default format, dropping what setTextFormat gave the old one.
    mFormat = mDefaultFormat;
    // Pulls the selection into the new length and, through its invalidate(), also drops the old
    // layout.
    setSelection(mAnchor, mActive);
}

void TextField::appendText(const std::string& text) {
    mText += text;
    // The joined text is decoded as a whole, so a UTF-8 sequence split between the two strings
    // comes together. Unlike setText, the present format stays.
    mCodePoints = utf8ToCodePoints(mText);
    invalidate();
}

// The field has one format for the whole text, so the range arguments have no effect.
void TextField::setTextFormat(const TextFormat& f, int32_t, int32_t) {
    mFormat = f;
    invalidate();
}

// Colour moves no glyph, so the layout stays valid and a redraw is enough.
void TextField::setTextColor(uint32_t c) {
    drawChanged();
    mFormat.color = c;
    mDefaultFormat.color = c;
}

void TextField::setWidth(double w) {
    mWidth = clampSize(w);
    invalidate();
}

void TextField::setHeight(double h) {
    mHeight = clampSize(h);
    invalidate();
}

void TextField::setWordWrap(bool v) {
    mWordWrap = v;
    invalidate();
}

void TextField::setEmbedFonts(bool v) {
    mEmbedFonts = v;
    invalidate();
}

void TextField::setAutoSize(const std::string& mode) {
    mAutoSize = (mode == "left" || mode == "center" || mode == "right") ? mode : "none";
    invalidate();
}

// Embedded fonts are asked for but the engine has none of that name. layout() then makes no lines,
// so the text measures 0 and is not drawn.
bool TextField::usesNoFont() const { return mEmbedFonts && !FontEngine::current().hasEmbeddedFont(mFormat.font); }

// Const for its callers, since it fills cached members from the text, the format and the box. A
// setter that affects any of these has to go through invalidate().
void TextField::layout() const {
    if (mLayoutValid) return;
    mLayoutValid = true;
    mLines.clear();
    mTextWidth = mTextHeight = 0;
    FontEngine& fe = FontEngine::current();
    FontMetrics m = fe.metrics(mFormat);
    mAscent = m.ascent;
    mDescent = m.descent;
    mShown = mCodePoints;
    if (mDisplayAsPassword) std::fill(mShown.begin(), mShown.end(), PASSWORD_CHAR);
    // While composing, mShown is longer than mCodePoints: its indexes beyond the caret run ahead
    // by the composition's length.
    if (!mCompositionCodePoints.empty())
        mShown.insert(std::min(mShown.size(), static_cast<size_t>(mActive)), mCompositionCodePoints);
    // Ascent and descent are already set here, so an empty field still has a height for its caret
    // and for getLineMetrics.
    if (mShown.empty() || usesNoFont()) return;
    const std::u32string& shown = mShown;

    double wrapWidth = std::max(0.0, mWidth - 2 * GUTTER);
    auto advanceOf = [&](size_t i) {
        double a = fe.advance(shown[i], mFormat);
        if (mFormat.kerning && i > 0 && !isBreak(shown[i - 1])) a += fe.kerning(shown[i - 1], shown[i], mFormat);
        return a;
    };
    // Spaces at the end are left out of the width, so centred and right-aligned lines are placed
    // by their visible text.
    auto visibleWidth = [&](size_t b, size_t e) {
        while (e > b && isBreakSpace(shown[e - 1])) --e;
        double w = 0;
        for (size_t i = b; i < e; ++i) w += advanceOf(i);
        return w;
    };

    size_t n = shown.size();
    if (mWordWrap) findLineBreaks(shown, mBreakBefore);
    size_t start = 0;
    while (start <= n) {
        size_t paraEnd = start;
        while (paraEnd < n && !isBreak(shown[paraEnd])) ++paraEnd;
        if (!mWordWrap) {
            mLines.push_back({start, paraEnd, visibleWidth(start, paraEnd)});
        } else {
            // Fills a line until a character overflows, then goes back to the last allowed break.
            // With 50 pixels and 5 per character, "hello world foo" overflows at index 10; the
            // break at 6 gives "hello " with a width of 25, and the next line starts at "world".
            size_t lineStart = start;
            while (true) {
                double w = 0;
                size_t i = lineStart, lastBreak = lineStart;
                bool wrapped = false;
                for (; i < paraEnd; ++i) {
                    char32_t c = shown[i];
                    if (i > lineStart && mBreakBefore[i]) lastBreak = i;
                    if (isBreakSpace(c)) {
                        // Spaces hang past the edge.
                        w += advanceOf(i);
                        continue;
                    }
                    double a = advanceOf(i);
                    // The second condition lets a line take at least one character. In a box
                    // narrower than a glyph, lineStart would otherwise stand still and the loop
                    // would not end.
                    if (w + a > wrapWidth && i > lineStart) {
                        wrapped = true;
                        break;
                    }
                    w += a;
                }
                if (!wrapped) {
                    mLines.push_back({lineStart, paraEnd, visibleWidth(lineStart, paraEnd)});
                    break;
                }
                // A word wider than the box breaks where it overflows.
                size_t cut = lastBreak > lineStart ? lastBreak : i;
                mLines.push_back({lineStart, cut, visibleWidth(lineStart, cut)});
                lineStart = cut;
                while (lineStart < paraEnd && isBreakSpace(shown[lineStart])) ++lineStart;
                if (lineStart >= paraEnd) break;
            }
        }
        if (paraEnd >= n) break;
        // "\r\n" is one break.
        start = paraEnd + ((shown[paraEnd] == U'\r' && paraEnd + 1 < n && shown[paraEnd + 1] == U'\n') ? 2 : 1);
        // A text that ends in a break gets an empty last line, where the caret can stand: "a\n"
        // gives the ranges 0 to 1 and 2 to 2.
        if (start == n) {
            mLines.push_back({n, n, 0});
            break;
        }
    }
    for (const Line& l : mLines) mTextWidth = std::max(mTextWidth, l.width);
    double lineHeight = mAscent + mDescent;
    // Leading counts between lines and not after the last: three lines of 12 with leading 2 make
    // 36 + 4 = 40.
    mTextHeight = mLines.empty() ? 0 : lineHeight * static_cast<double>(mLines.size()) +
                                           mFormat.leading * static_cast<double>(mLines.size() - 1);
}

// Writes mWidth and mHeight directly, because setWidth and setHeight call invalidate(), which
// would come back here. A wrapping field keeps its width and adapts its height.
void TextField::applyAutoSize() {
    if (mAutoSize == "none") return;
    layout();
    double h = std::ceil(mTextHeight + 2 * GUTTER);
    if (!mWordWrap) {
        double w = std::ceil(mTextWidth + 2 * GUTTER);
        double oldW = mWidth;
        // The box shrinks or grows around its middle or its right edge: from 100 to 60 wide,
        // "center" moves x by 20 and "right" by 40.
        if (mAutoSize == "center") setX(x() + (oldW - w) / 2);
        else if (mAutoSize == "right") setX(x() + (oldW - w));
        if (w != mWidth) {
            mWidth = clampSize(w);
            mLayoutValid = false;
        }
    }
    mHeight = clampSize(h);
}

// A line wider than the box gets a smaller or negative start: it overhangs both sides when centred
// and the left side when right-aligned.
double TextField::lineLeft(const Line& l) const {
    double avail = std::max(0.0, mWidth - 2 * GUTTER);
    if (mFormat.align == "center") return GUTTER + (avail - l.width) / 2;
    if (mFormat.align == "right") return mWidth - GUTTER - l.width;
    return GUTTER;
}

double TextField::lineTop(size_t lineIndex) const {
    return GUTTER + (mAscent + mDescent + mFormat.leading) * static_cast<double>(lineIndex);
}

// Gives one edge more than the line has characters, so character k spans edges k to k + 1 and an
// empty line still has one edge. Kerning and advances add up as in drawInto, which keeps the caret
// and hit tests on the drawn glyphs.
void TextField::charEdges(const Line& l, std::vector<double>& edges) const {
    FontEngine& fe = FontEngine::current();
    edges.clear();
    double pen = lineLeft(l);
    for (size_t i = l.begin; i < l.end; ++i) {
        if (mFormat.kerning && i > l.begin) pen += fe.kerning(mShown[i - 1], mShown[i], mFormat);
        edges.push_back(pen);
        pen += fe.advance(mShown[i], mFormat);
    }
    edges.push_back(pen);
}

TextLineMetrics TextField::getLineMetrics(int32_t lineIndex) const {
    layout();
    size_t count = std::max<size_t>(mLines.size(), 1);
    if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= count)
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    TextLineMetrics m;
    m.ascent = mAscent;
    m.descent = mDescent;
    m.leading = mFormat.leading;
    m.height = mAscent + mDescent + mFormat.leading;
    if (!mLines.empty()) {
        m.x = lineLeft(mLines[static_cast<size_t>(lineIndex)]);
        m.width = mLines[static_cast<size_t>(lineIndex)].width;
    }
    return m;
}

int32_t TextField::getLineOffset(int32_t lineIndex) const {
    layout();
    if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= std::max<size_t>(mLines.size(), 1))
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    return mLines.empty() ? 0 : static_cast<int32_t>(mLines[static_cast<size_t>(lineIndex)].begin);
}

int32_t TextField::getLineLength(int32_t lineIndex) const {
    int32_t offset = getLineOffset(lineIndex);
    size_t next = static_cast<size_t>(lineIndex) + 1 < mLines.size() ? mLines[static_cast<size_t>(lineIndex) + 1].begin
                                                                     : mShown.size();
    return static_cast<int32_t>(next) - offset;
}

// Rows and characters include their first edge and not their last, so a point on a shared edge
// belongs to one of them. Points beside the text give -1.
int32_t TextField::getCharIndexAtPoint(double x, double y) const {
    layout();
    for (size_t li = 0; li < mLines.size(); ++li) {
        double top = lineTop(li);
        if (y < top || y >= top + mAscent + mDescent + mFormat.leading) continue;
        std::vector<double> edges;
        charEdges(mLines[li], edges);
        for (size_t k = 0; k + 1 < edges.size(); ++k)
            if (x >= edges[k] && x < edges[k + 1]) return static_cast<int32_t>(mLines[li].begin + k);
        return -1;
    }
    return -1;
}

// Line ranges stop before the break character, so an index on a break has no rectangle.
std::optional<Rectangle> TextField::getCharBoundaries(int32_t charIndex) const {
    layout();
    if (charIndex < 0) return std::nullopt;
    for (size_t li = 0; li < mLines.size(); ++li) {
        const Line& l = mLines[li];
        if (static_cast<size_t>(charIndex) < l.begin || static_cast<size_t>(charIndex) >= l.end) continue;
        std::vector<double> edges;
        charEdges(l, edges);
        size_t k = static_cast<size_t>(charIndex) - l.begin;
        return Rectangle(edges[k], lineTop(li), edges[k + 1] - edges[k], mAscent + mDescent);
    }
    return std::nullopt;
}

double TextField::textWidth() const {
    layout();
    return mTextWidth;
}

double TextField::textHeight() const {
    layout();
    return mTextHeight;
}

int32_t TextField::numLines() const {
    layout();
    return static_cast<int32_t>(mLines.size());
}

std::vector<std::string> TextField::lineTexts() const {
    layout();
    std::vector<std::string> out;
    const std::u32string_view text(mShown);
    for (const Line& l : mLines) out.push_back(codePointsToUtf8(text.substr(l.begin, l.end - l.begin)));
    return out;
}

// Paints background, border, caret and refusal frame, then the text, straight into the bitmap's
// pixels. The outer clip must lie within the bitmap, because put() checks against the clip and not
// against the bitmap's own sides.
void TextField::drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& outerClip, bool) const {
    layout();
    uint32_t* px = target.data();
    if (!px) return;
    // An input field keeps what the player types inside its box (it does not scroll).
    PixelBox clip = outerClip;
    if (mType == TYPE_INPUT) {
        clip.left = std::max(clip.left, static_cast<int32_t>(std::floor(matrix.tx)));
        clip.top = std::max(clip.top, static_cast<int32_t>(std::floor(matrix.ty)));
        clip.right = std::min(clip.right, static_cast<int32_t>(std::ceil(matrix.tx + mWidth * matrix.a)));
        clip.bottom = std::min(clip.bottom, static_cast<int32_t>(std::ceil(matrix.ty + mHeight * matrix.d)));
    }
    const int32_t tw = target.width();
    auto put = [&](int32_t x, int32_t y, uint32_t premultiplied) {
        if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
        uint32_t& d = px[static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)];
        d = pixel::sourceOver(premultiplied, d);
    };
    // Only translation and scale of the box matter for text; glyphs are drawn unscaled.
    double ox = matrix.tx, oy = matrix.ty;
    int32_t bw = static_cast<int32_t>(std::ceil(mWidth * matrix.a)), bh = static_cast<int32_t>(std::ceil(mHeight * matrix.d));
    int32_t bx = static_cast<int32_t>(std::lround(ox)), by = static_cast<int32_t>(std::lround(oy));
    if (mBackground) {
        uint32_t c = 0xFF000000 | (mBackgroundColor & 0xFFFFFF);
        // The loops are cut to the clip beforehand, so a huge box costs no more than its visible
        // part.
        for (int32_t y = std::max(by, clip.top); y < std::min(by + bh, clip.bottom); ++y)
            for (int32_t x = std::max(bx, clip.left); x < std::min(bx + bw, clip.right); ++x) put(x, y, c);
    }
    if (mBorder) {
        uint32_t c = 0xFF000000 | (mBorderColor & 0xFFFFFF);
        for (int32_t x = bx; x < bx + bw; ++x) {
            put(x, by, c);
            put(x, by + bh - 1, c);
        }
        for (int32_t y = by; y < by + bh; ++y) {
            put(bx, y, c);
            put(bx + bw - 1, y, c);
        }
    }
    uint32_t rgb = mFormat.color & 0xFFFFFF;
    if (mHasFocus && mShowsCaret) {
        // The caret sits before the character at the active index (after the
        // composition's cursor while the input method composes).
        int32_t at = mActive;
        if (!mCompositionCodePoints.empty()) {
            int32_t inside =
                mCompositionCursor < 0
                    ? static_cast<int32_t>(mCompositionCodePoints.size())
                    : std::min<int32_t>(mCompositionCursor, static_cast<int32_t>(mCompositionCodePoints.size()));
            at += inside;
        }
        double cx = GUTTER, cy = GUTTER;
        if (!mLines.empty()) {
            // Takes the last line that starts at or before the caret, so at a wrap point the caret
            // stands at the start of the lower line.
            size_t li = 0;
            while (li + 1 < mLines.size() && mLines[li + 1].begin <= static_cast<size_t>(at)) ++li;
            std::vector<double>& edges = mEdges;
            charEdges(mLines[li], edges);
            size_t k = std::min(
                static_cast<size_t>(std::max(0, at)) - std::min(static_cast<size_t>(std::max(0, at)), mLines[li].begin),
                edges.size() - 1);
            cx = edges[k];
            cy = lineTop(li);
        } else if (mFormat.align == "center") {
            cx = mWidth / 2;
        } else if (mFormat.align == "right") {
            cx = mWidth - GUTTER;
        }
        int32_t x0 = static_cast<int32_t>(std::lround(ox + cx * matrix.a));
        for (int32_t y = static_cast<int32_t>(std::lround(oy + cy * matrix.d));
             y < std::lround(oy + (cy + mAscent + mDescent) * matrix.d); ++y)
            put(x0, y, 0xFF000000 | rgb);
        if (showsRefusal()) {
            // The frame lasts a moment: ask to be drawn again until it is gone.
            drawChanged();
            const uint32_t c = 0xFF000000 | REFUSAL_COLOR;
            // Each pass draws one ring of pixels further inwards.
            for (int32_t t = 0; t < REFUSAL_FRAME; ++t) {
                for (int32_t x = bx; x < bx + bw; ++x) {
                    put(x, by + t, c);
                    put(x, by + bh - 1 - t, c);
                }
                for (int32_t y = by; y < by + bh; ++y) {
                    put(bx + t, y, c);
                    put(bx + bw - 1 - t, y, c);
                }
            }
        }
    }
    // Comes after the caret, so an empty field that has the focus still shows one.
    if (mLines.empty()) return;
    FontEngine& fe = FontEngine::current();
    double lineHeight = mAscent + mDescent + mFormat.leading;
    double avail = std::max(0.0, mWidth - 2 * GUTTER);
    for (size_t li = 0; li < mLines.size(); ++li) {
        const Line& l = mLines[li];
        double lx = GUTTER;
        if (mFormat.align == "center") lx = GUTTER + (avail - l.width) / 2;
        else if (mFormat.align == "right") lx = mWidth - GUTTER - l.width;
        double baseline = GUTTER + mAscent + lineHeight * static_cast<double>(li);
        double pen = ox + lx;
        for (size_t i = l.begin; i < l.end; ++i) {
            char32_t c = mShown[i];
            if (mFormat.kerning && i > l.begin) pen += fe.kerning(mShown[i - 1], c, mFormat);
            fe.render(c, mFormat, pen, oy + baseline, [&](int32_t x, int32_t y, uint8_t cov) {
                // Coverage becomes the alpha of the text colour, premultiplied as put() expects,
                // so glyph edges blend with what lies beneath.
                put(x, y, pixel::premultiply((static_cast<uint32_t>(cov) << 24) | rgb));
            });
            pen += fe.advance(c, mFormat);
        }
        // The composition in progress is underlined.
        size_t cb = static_cast<size_t>(std::max(0, mActive)), ce = cb + mCompositionCodePoints.size();
        // Tests whether the composition reaches into this line; one that wraps is underlined piece
        // by piece on the lines it touches.
        if (!mCompositionCodePoints.empty() && cb < l.end && ce > l.begin) {
            std::vector<double>& edges = mEdges;
            charEdges(l, edges);
            double from = edges[std::max(cb, l.begin) - l.begin], to = edges[std::min(ce, l.end) - l.begin];
            int32_t uy = static_cast<int32_t>(std::lround(oy + baseline + 1));
            for (int32_t x = static_cast<int32_t>(std::lround(ox + from)); x < std::lround(ox + to); ++x)
                put(x, uy, 0xFF000000 | rgb);
        }
        if (mFormat.underline) {
            int32_t uy = static_cast<int32_t>(std::lround(oy + baseline + 1));
            // The width leaves out spaces at the line's end, so the underline stops at the last
            // visible character.
            for (int32_t x = static_cast<int32_t>(std::lround(ox + lx)); x < std::lround(ox + lx + l.width); ++x)
                put(x, uy, 0xFF000000 | rgb);
        }
    }
}

}  // namespace runtime
