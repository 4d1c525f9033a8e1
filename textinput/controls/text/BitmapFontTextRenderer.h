/*
 * Declares a text renderer that keeps its text in several forms: UTF-8 for callers, code points
 * for the layout, and the string that was laid out last. Setters only store a value and mark what
 * is out of date; draw() later rebuilds the glyphs, and render() places them. Drawing goes either
 * through one batch or through images paired with location records, depending on
 * mUseSeparateBatch.
 */
#pragma once
// Read-only bitmap-font text (a text input's prompt): glyphs laid out line by
// line with kerning, letter spacing, optional word wrap (never inside a word),
// left, centre or right alignment and truncation with a trailing text, drawn as
// one quad batch or as one image per glyph.
#include <memory>
#include <string>
#include <vector>

#include "textinput/controls/text/CharLocation.h"
#include "textinput/core/ITextRenderer.h"

namespace engine::display {
// Forward declarations are enough here, because the members are shared pointers and vectors of
// them.
class Image;
class QuadBatch;
}  // namespace engine::display
namespace engine::text {
class BitmapChar;
}

namespace textinput::text {
class BitmapFontTextFormat;
}

namespace textinput::controls::text {

class BitmapFontTextRenderer : public core::ITextRenderer {
public:
    // Plain character codes, compared with both the text's code points and the charID of placed
    // glyphs.
    static constexpr int32_t CHARACTER_ID_SPACE = 32;
    static constexpr int32_t CHARACTER_ID_TAB = 9;
    static constexpr int32_t CHARACTER_ID_LINE_FEED = 10;
    static constexpr int32_t CHARACTER_ID_CARRIAGE_RETURN = 13;

    BitmapFontTextRenderer();
    ~BitmapFontTextRenderer() override;

    const std::shared_ptr<textinput::text::BitmapFontTextFormat>& textFormat() const { return mTextFormat; }
    void setTextFormat(std::shared_ptr<textinput::text::BitmapFontTextFormat> value);
    const std::shared_ptr<textinput::text::BitmapFontTextFormat>& disabledTextFormat() const {
        return mDisabledTextFormat;
    }
    void setDisabledTextFormat(std::shared_ptr<textinput::text::BitmapFontTextFormat> value);
    const std::string& text() const override { return mText; }
    void setText(const std::string& value) override;
    const std::string& smoothing() const { return mSmoothing; }
    void setSmoothing(const std::string& value);
    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool value);
    bool snapToPixels() const { return mSnapToPixels; }
    void setSnapToPixels(bool value);
    const std::string& truncationText() const { return mTruncationText; }
    void setTruncationText(const std::string& value);
    bool useSeparateBatch() const { return mUseSeparateBatch; }
    void setUseSeparateBatch(bool value);
    double baseline() const override;

    // Can be called before the first draw(), as it refreshes the current format itself when styles
    // or state are out of date.
    runtime::Point& measureText(runtime::Point& result) override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    void dispose() override;
    bool applyProperty(const std::string& name, const runtime::Value& value) override;

    // Introspection: the text laid out last (after truncation), the batch, the images.
    const std::string& layoutText() const { return mLayoutText; }
    const std::shared_ptr<engine::display::QuadBatch>& characterBatch() const { return mCharacterBatch; }
    const std::vector<std::shared_ptr<engine::display::Image>>& images() const { return mImages; }
    // The records stay owned by the shared arena and are reused after the next layout, so callers
    // must not keep these pointers.
    const std::vector<CharLocation*>& locations() const { return mLocations; }
    const textinput::text::BitmapFontTextFormat* currentTextFormat() const { return mCurrentTextFormat.get(); }

    std::string className() const override { return "BitmapFontTextRenderer"; }

protected:
    void draw() override;

private:
    void refreshTextFormat();
    void refreshBatching();
    runtime::Point& layoutCharacters(runtime::Point& result);
    // The text to lay out: the text itself, or its truncated form (kept in mTruncated).
    const std::u32string& getTruncatedText();
    // In the four buffer methods below, skipCount is the number of records at the buffer's end
    // that stay untouched: the word that is about to wrap.
    void trimBuffer(size_t skipCount);
    void alignBuffer(double maxLineWidth, double currentLineWidth, size_t skipCount);
    void addBufferToBatch(size_t skipCount);
    void addLocation(CharLocation* location);
    void moveBufferedCharacters(double xOffset, double yOffset, size_t skipCount);
    void addCharacterToBatch(engine::text::BitmapChar& charData, double x, double y, double scale);
    void moveLocationsToPool();
    double lineLimit() const;

    // mCurrentTextFormat is whichever of the other two applies now; it changes in
    // refreshTextFormat, not in the setters.
    std::shared_ptr<textinput::text::BitmapFontTextFormat> mTextFormat, mDisabledTextFormat, mCurrentTextFormat;
    std::string mText;
    // mTruncated is a member because getTruncatedText returns a reference to it, which must
    // outlive the call.
    std::u32string mCodePoints, mTruncated, mTruncationCodePoints;
    std::string mLayoutText;
    std::string mSmoothing = "bilinear";
    bool mWordWrap = false;
    bool mSnapToPixels = true;
    std::string mTruncationText = "...";
    // Must be settled before a layout starts, as refreshBatching builds the target that the layout
    // then fills.
    bool mUseSeparateBatch = true;

    std::shared_ptr<engine::display::QuadBatch> mCharacterBatch;
    // Filled only when each glyph has its own image, index for index with mImages; batch mode
    // leaves it empty.
    std::vector<CharLocation*> mLocations;
    // mImagesCache holds images only during a layout, while last time's images wait for reuse.
    std::vector<std::shared_ptr<engine::display::Image>> mImages, mImagesCache;
};

}  // namespace textinput::controls::text
