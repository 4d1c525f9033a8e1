#pragma once
// The runtime's native text field: one format for the whole text, a box with
// the runtime's 2-pixel gutter, word wrap, line breaks at "\n" and "\r",
// alignment, auto-size, and drawing into a bitmap through the font engine.
// An "input" field edits its text while it holds the native stage's focus: keys,
// committed text and the input method's composition, within its character rules.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/display/DisplayObject.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/text/TextFormat.h"

namespace runtime {

class Event;

struct TextLineMetrics {
    double x = 0, width = 0, height = 0, ascent = 0, descent = 0, leading = 0;
};

class TextField : public DisplayObject {
public:
    // The runtime's gutter between the box and the text, on every side.
    static constexpr double GUTTER = 2;
    // Widest and tallest box accepted; larger sizes are clamped.
    static constexpr double MAX_SIZE = 8191;
    static constexpr const char* TYPE_DYNAMIC = "dynamic";
    static constexpr const char* TYPE_INPUT = "input";
    // What a password field shows for each character.
    static constexpr char32_t PASSWORD_CHAR = U'*';

    TextField();
    ~TextField() override;

    const std::string& text() const { return mText; }
    // Replaces the text; it takes the default format.
    void setText(const std::string& text);
    void appendText(const std::string& text);
    const TextFormat& defaultTextFormat() const { return mDefaultFormat; }
    void setDefaultTextFormat(const TextFormat& f) { mDefaultFormat = f; }
    // Formats the text present now. Ranges are accepted for compatibility but the
    // field keeps one format: any range re-formats the whole text.
    void setTextFormat(const TextFormat& f, int32_t beginIndex = -1, int32_t endIndex = -1);
    const TextFormat& getTextFormat() const { return mFormat; }
    uint32_t textColor() const { return mFormat.color; }
    void setTextColor(uint32_t c);

    double boxWidth() const { return mWidth; }
    double boxHeight() const { return mHeight; }
    void setWidth(double w);
    void setHeight(double h);
    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool v);
    bool multiline() const { return mMultiline; }
    void setMultiline(bool v) { change(mMultiline, v); }
    const std::string& autoSize() const { return mAutoSize; }
    void setAutoSize(const std::string& mode);
    bool background() const { return mBackground; }
    void setBackground(bool v) { change(mBackground, v); }
    uint32_t backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(uint32_t c) { change(mBackgroundColor, c); }
    bool border() const { return mBorder; }
    void setBorder(bool v) { change(mBorder, v); }
    uint32_t borderColor() const { return mBorderColor; }
    void setBorderColor(uint32_t c) { change(mBorderColor, c); }
    // Only embedded fonts are used while set; none is embedded unless the font
    // engine knows it, so such a field measures and draws nothing.
    bool embedFonts() const { return mEmbedFonts; }
    void setEmbedFonts(bool v);
    std::string antiAliasType = "normal";
    bool selectable = true;
    bool mouseEnabled = true, mouseWheelEnabled = true;
    Value filters;  // kept for callers; not drawn

    // "dynamic" or "input" (anything else is taken as "dynamic").
    const std::string& type() const { return mType; }
    void setType(const std::string& type);
    // Characters the player may type, in the runtime's pattern ("0-9", "^ ",
    // "a-zA-Z\\-"); empty accepts everything. Text set by code is not checked.
    const std::string& restrict() const { return mRestrict; }
    void setRestrict(const std::string& pattern) { mRestrict = pattern; }
    // Most characters the player can make the text hold; 0: no limit.
    int32_t maxChars() const { return mMaxChars; }
    void setMaxChars(int32_t n) { mMaxChars = n < 0 ? 0 : n; }
    bool displayAsPassword() const { return mDisplayAsPassword; }
    void setDisplayAsPassword(bool v);
    // Whether `pattern` lets the player type `c`.
    static bool restrictAllows(const std::string& pattern, char32_t c);

    // Selection in code points, clamped to the text; the caret is its active end.
    int32_t selectionBeginIndex() const { return std::min(mAnchor, mActive); }
    int32_t selectionEndIndex() const { return std::max(mAnchor, mActive); }
    int32_t caretIndex() const { return mActive; }
    void setSelection(int32_t beginIndex, int32_t endIndex);
    // The input method's text in progress, shown at the caret; empty when none.
    const std::string& composition() const { return mComposition; }
    // Whether the field holds the native stage's focus (input fields track it).
    bool hasFocus() const { return mHasFocus; }
    // Draws the caret while focused (off for snapshots of the field).
    bool showsCaret() const { return mShowsCaret; }
    void setShowsCaret(bool v) { change(mShowsCaret, v); }
    // Typing past `maxChars` is refused visibly: the focused field's box is
    // framed in REFUSAL_COLOR for REFUSAL_MS after the refused key.
    static constexpr double REFUSAL_MS = 400;
    static constexpr uint32_t REFUSAL_COLOR = 0xE03C3C;
    bool showsRefusal() const;

    // Metrics of the laid-out text in the field's own coordinates (gutter included).
    // Line lookups out of range throw RangeError; character lookups answer -1 or nothing.
    TextLineMetrics getLineMetrics(int32_t lineIndex) const;
    int32_t getLineOffset(int32_t lineIndex) const;
    // Characters of the line, its line break included.
    int32_t getLineLength(int32_t lineIndex) const;
    int32_t getCharIndexAtPoint(double x, double y) const;
    std::optional<Rectangle> getCharBoundaries(int32_t charIndex) const;
    // Length of the text in code points.
    int32_t length() const { return static_cast<int32_t>(mCodePoints.size()); }

    // Size of the laid-out text in pixels, without the gutter.
    double textWidth() const;
    double textHeight() const;
    int32_t numLines() const;
    // Line texts after wrapping (tests, tools).
    std::vector<std::string> lineTexts() const;

    void drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip, bool smoothing) const override;
    std::string className() const override { return "TextField"; }

private:
    struct Line {
        size_t begin, end;  // code point range, trailing breaks excluded
        double width;
    };
    void invalidate();
    double lineLeft(const Line& line) const;
    double lineTop(size_t lineIndex) const;
    // The x of each character of the line (and of its end) in field coordinates.
    void charEdges(const Line& line, std::vector<double>& edges) const;
    void onInput(Event* event);
    void onFocus(Event* event);
    // Replaces the selection with `text` as typed (pattern and limit applied);
    // true when the text changed.
    bool typeText(const std::u32string& text);
    bool eraseSelectionOr(int32_t from, int32_t to);
    void updateTextEntry();
    void changedByInput();
    void layout() const;
    void applyAutoSize();
    bool usesNoFont() const;

    std::string mText;
    std::u32string mCodePoints;
    std::string mType = TYPE_DYNAMIC;
    std::string mRestrict;
    int32_t mMaxChars = 0;
    bool mDisplayAsPassword = false;
    int32_t mAnchor = 0, mActive = 0;
    std::string mComposition;
    std::u32string mCompositionCodePoints;
    int32_t mCompositionCursor = -1;
    bool mHasFocus = false;
    bool mShowsCaret = true;
    double mRefusedAtMs = -1;
    TextFormat mDefaultFormat, mFormat;
    double mWidth = 100, mHeight = 100;
    bool mWordWrap = false, mMultiline = false;
    std::string mAutoSize = "none";
    bool mBackground = false, mBorder = false;
    uint32_t mBackgroundColor = 0xFFFFFF, mBorderColor = 0x000000;
    bool mEmbedFonts = false;

    mutable bool mLayoutValid = false;
    // What is laid out: the text, or its password characters, with the
    // composition at the caret.
    mutable std::u32string mShown;
    // Scratch of charEdges for drawing (a focused field is drawn every frame).
    mutable std::vector<double> mEdges;
    mutable std::vector<Line> mLines;
    // Per code point: a line may start there (Unicode line-breaking rules).
    mutable std::vector<bool> mBreakBefore;
    mutable double mTextWidth = 0, mTextHeight = 0, mAscent = 0, mDescent = 0;
};

}  // namespace runtime
