#pragma once
// The runtime's native text field: one format for the whole text, a box with
// the runtime's 2-pixel gutter, word wrap, line breaks at "\n" and "\r",
// alignment, auto-size, and drawing into a bitmap through the font engine.
#include <string>
#include <vector>

#include "platform/runtime/display/DisplayObject.h"
#include "platform/runtime/text/TextFormat.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {

class TextField : public DisplayObject {
public:
    // The runtime's gutter between the box and the text, on every side.
    static constexpr double GUTTER = 2;
    // Widest and tallest box accepted; larger sizes are clamped.
    static constexpr double MAX_SIZE = 8191;

    TextField();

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
    void setMultiline(bool v) { mMultiline = v; }
    const std::string& autoSize() const { return mAutoSize; }
    void setAutoSize(const std::string& mode);
    bool background() const { return mBackground; }
    void setBackground(bool v) { mBackground = v; }
    uint32_t backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(uint32_t c) { mBackgroundColor = c; }
    bool border() const { return mBorder; }
    void setBorder(bool v) { mBorder = v; }
    uint32_t borderColor() const { return mBorderColor; }
    void setBorderColor(uint32_t c) { mBorderColor = c; }
    // Only embedded fonts are used while set; none is embedded unless the font
    // engine knows it, so such a field measures and draws nothing.
    bool embedFonts() const { return mEmbedFonts; }
    void setEmbedFonts(bool v);
    std::string antiAliasType = "normal";
    bool selectable = true;
    Value filters;  // kept for callers; not drawn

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
    void layout() const;
    void applyAutoSize();
    bool usesNoFont() const;

    std::string mText;
    std::u32string mCodePoints;
    TextFormat mDefaultFormat, mFormat;
    double mWidth = 100, mHeight = 100;
    bool mWordWrap = false, mMultiline = false;
    std::string mAutoSize = "none";
    bool mBackground = false, mBorder = false;
    uint32_t mBackgroundColor = 0xFFFFFF, mBorderColor = 0x000000;
    bool mEmbedFonts = false;

    mutable bool mLayoutValid = false;
    mutable std::vector<Line> mLines;
    // Per code point: a line may start there (Unicode line-breaking rules).
    mutable std::vector<bool> mBreakBefore;
    mutable double mTextWidth = 0, mTextHeight = 0, mAscent = 0, mDescent = 0;
};

}  // namespace runtime
