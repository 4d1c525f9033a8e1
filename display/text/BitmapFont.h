#pragma once
// A font whose glyphs are regions of one texture, read from a descriptor in the
// BMFont XML format. It lays a string out in a box (explicit breaks, breaks at
// spaces and tabs and between ideographs, never before a closing mark nor inside
// a quoted name, kerning, shrinking until the text fits, alignment) and emits
// the glyphs into a quad batch or as a sprite of images. Placed glyphs come from
// a pool (every location goes back to it, also those of lines taken back and of
// abandoned passes), so a layout is valid only until the next layout on the same font.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime/lang/Object.h"

namespace runtime {
class XML;
}
namespace engine::textures {
class Texture;
}
namespace engine::display {
class Image;
class QuadBatch;
class Sprite;
}  // namespace engine::display

namespace engine::text {

class BitmapChar;

// One placed glyph: during a layout in the font's native units, in its result
// in points of the box.
struct CharLocation {
    explicit CharLocation(BitmapChar* bitmapChar) : char_(bitmapChar) {}
    BitmapChar* char_;
    double scale = std::numeric_limits<double>::quiet_NaN();
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
};

class BitmapFont : public runtime::Object {
public:
    // A font size that stands for the native size (-2 is twice the native size, ...).
    static constexpr int32_t NATIVE_SIZE = -1;
    static constexpr const char* MINI = "mini";
    // Visible glyphs one fillQuadBatch accepts.
    static constexpr int32_t MAX_QUAD_GLYPHS = 8192;

    // Without texture and descriptor: the built-in mini font. A null texture
    // otherwise fails with ArgumentError "Texture cannot be null".
    explicit BitmapFont(std::shared_ptr<textures::Texture> texture = nullptr, const runtime::XML* fontXml = nullptr);
    ~BitmapFont() override;

    // Disposes the font texture; glyphs and helper image stay.
    void dispose();
    // nullptr when the font has no glyph of that code.
    BitmapChar* getChar(int32_t charID) const;
    // True the first time a code the font lacks is met: a text drawn every frame
    // reports its missing characters once per font, not per frame.
    bool firstMiss(int32_t charID);
    void addChar(int32_t charID, std::shared_ptr<BitmapChar> bitmapChar);

    // A new sprite with one image per visible glyph.
    std::shared_ptr<display::Sprite> createSprite(double width, double height, const std::string& text,
                                                  double fontSize = -1, uint32_t color = 0xFFFFFF,
                                                  const std::string& hAlign = "center",
                                                  const std::string& vAlign = "center", bool autoScale = true,
                                                  bool kerning = true);
    // Adds one quad per visible glyph (the batch is not emptied first). Throws
    // ArgumentError past MAX_QUAD_GLYPHS visible glyphs, adding none.
    void fillQuadBatch(display::QuadBatch& quadBatch, double width, double height, const std::string& text,
                       double fontSize = -1, uint32_t color = 0xFFFFFF, const std::string& hAlign = "center",
                       const std::string& vAlign = "center", bool autoScale = true, bool kerning = true);
    // The layout: the visible glyphs placed in points of the box, in text order.
    // The locations belong to the font and stay valid until its next layout.
    const std::vector<CharLocation*>& arrangeChars(double width, double height, const std::string& text,
                                                   double fontSize = -1, const std::string& hAlign = "center",
                                                   const std::string& vAlign = "center", bool autoScale = true,
                                                   bool kerning = true);

    // Whether the last layout placed all of its text (false when a line was cut,
    // lines went below the box or nothing could be placed at all).
    bool lastLayoutFits() const { return mLastLayoutFits; }

    const std::string& name() const { return mName; }
    double size() const { return mSize; }
    double lineHeight() const { return mLineHeight; }
    void setLineHeight(double value) { mLineHeight = value; }
    double baseline() const { return mBaseline; }
    // The helper image's smoothing (quad-batch output only).
    const std::string& smoothing() const;
    void setSmoothing(const std::string& value);
    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }
    // Placed glyphs free for reuse.
    size_t numPooledLocations() const { return mCharLocationPool.size(); }

    std::string className() const override { return "BitmapFont"; }

private:
    using Line = std::vector<std::unique_ptr<CharLocation>>;

    // The state one layout pass leaves for alignment.
    struct Pass {
        double scale = 1, containerWidth = 0, containerHeight = 0, currentY = 0;
        size_t numLines = 0;
    };

    void parseFontXml(const runtime::XML& fontXml);
    // Lays the text (in mUnits) out at one size into mLines; true when all of it fits.
    bool layoutPass(double fontSize, double width, double height, bool kerning, Pass& pass);
    std::unique_ptr<CharLocation> takeLocation(BitmapChar* bitmapChar);
    Line& lineAt(size_t index);
    // Moves the last `count` locations of `line` into the pool.
    void releaseLocations(Line& line, size_t count);

    std::shared_ptr<textures::Texture> mTexture;
    std::unordered_map<int32_t, std::shared_ptr<BitmapChar>> mChars;
    std::string mName = "unknown";
    double mSize = 14;
    double mLineHeight = 14;
    double mBaseline = 14;
    std::shared_ptr<display::Image> mHelperImage;
    std::vector<std::unique_ptr<CharLocation>> mCharLocationPool;

    // Layout scratch, reused from one layout to the next.
    std::u16string mUnits;
    std::vector<uint8_t> mBreakBefore;  // per unit: an ideographic line break may come before it
    std::vector<Line> mLines;
    std::vector<CharLocation*> mResult;
    std::vector<int32_t> mMissing;  // codes without a glyph met by the last pass
    std::unordered_set<int32_t> mReportedMissing;
    bool mLastLayoutFits = true;
};

}  // namespace engine::text
