/*
 * Reads a bitmap font's XML into glyphs and lays text out as lines of positioned glyphs, either as
 * a sprite of images or as quads in a batch. Both outputs go through arrangeChars(), which
 * converts the text to UTF-16, marks where lines may break, runs layoutPass() at one or more sizes
 * and then aligns and scales the lines that stand. Layout works in the font's own size and is
 * scaled only at the end. Glyph locations circulate between the lines and a pool, so a returned
 * list holds only until the next layout.
 */
#include "display/text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <pugixml.hpp>

#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/text/BitmapChar.h"
#include "display/text/MiniBitmapFont.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureSmoothing.h"
#include "display/utils/HAlign.h"
#include "display/utils/VAlign.h"
#include "display/utils/shrinkToFit.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/lang/XML.h"

namespace engine::text {

namespace {

constexpr int32_t CHAR_SPACE = 32;
constexpr int32_t CHAR_TAB = 9;
constexpr int32_t CHAR_NEWLINE = 10;
constexpr int32_t CHAR_CARRIAGE_RETURN = 13;

// UTF-8 to UTF-16 code units into `out` (reused).
void toUtf16(const std::string& text, std::u16string& out) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        char32_t code = runtime::decodeUtf8(p, end);
        // A character above U+FFFF becomes a surrogate pair. U+1F600 leaves 0xF600 after the
        // subtraction; its upper bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
}

// Chinese and Japanese text has no spaces: a line may break between two
// characters when one of them is an ideograph (or kana, hangul, full-width form).
bool isIdeographic(char16_t c) {
    // The last range holds the surrogates, so characters above U+FFFF count as ideographs.
    // noBreakBefore() refuses the low half and noBreakAfter() the high half, which keeps a pair
    // together.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0xD800 && c <= 0xDFFF);
}

// Closing and trailing marks never start a line.
bool noBreakBefore(char16_t c) {
    static constexpr std::u16string_view kMarks =
        u"，。、；：？！）》」』】〉”’…·ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ％．］｝%,.;:?!)]}";
    return kMarks.find(c) != std::u16string_view::npos || (c >= 0xDC00 && c <= 0xDFFF);
}

// Opening marks never end a line.
bool noBreakAfter(char16_t c) {
    static constexpr std::u16string_view kMarks = u"“‘（《「『【〈［｛￥([{$";
    return kMarks.find(c) != std::u16string_view::npos || (c >= 0xD800 && c <= 0xDBFF);
}

// Quotes and title marks whose text a line keeps whole (a quoted name).
char16_t closingMark(char16_t c) {
    // A closing mark added here must also go into kClosers in findIdeographicBreaks(), where its
    // position serves as an array index.
    switch (c) {
        case u'“': return u'”';
        case u'‘': return u'’';
        case u'《': return u'》';
        case u'「': return u'」';
        case u'『': return u'』';
        default: return 0;
    }
}

// breakBefore[i]: a line may start at unit i without a space before it. Spaces
// and tabs keep their own rule in the layout.
void findIdeographicBreaks(const std::u16string& units, std::vector<uint8_t>& breakBefore) {
    const size_t n = units.size();
    breakBefore.assign(n, 0);
    // Starts at 1, as a break needs a unit on either side; entry 0 stays 0.
    for (size_t i = 1; i < n; ++i) {
        const char16_t a = units[i - 1], b = units[i];
        // One ideograph of the two is enough, so a line may also break between a Latin word and a
        // Chinese character.
        if (!isIdeographic(a) && !isIdeographic(b)) continue;
        if (a == CHAR_SPACE || a == CHAR_TAB || a == CHAR_NEWLINE || a == CHAR_CARRIAGE_RETURN) continue;
        if (noBreakBefore(b) || noBreakAfter(a)) continue;
        breakBefore[i] = 1;
    }
    // A quoted span that closes on its paragraph is kept whole. A mark found
    // unclosed up to some point spares the later marks of its kind that search
    // (a text of many unclosed quotes stays linear).
    constexpr std::u16string_view kClosers = u"”’》」』";
    // For each kind of mark, the position up to which a search has found no closing mark. In a
    // text with three opening quotes and no closing one, the first search runs to the end and the
    // other two are skipped.
    size_t unclosedUntil[kClosers.size()] = {};
    for (size_t open = 0; open < n; ++open) {
        const char16_t close = closingMark(units[open]);
        if (!close) continue;
        const size_t kind = kClosers.find(close);
        if (open < unclosedUntil[kind]) continue;
        size_t end = open + 1;
        while (end < n && units[end] != close && units[end] != CHAR_NEWLINE && units[end] != CHAR_CARRIAGE_RETURN)
            ++end;
        if (end >= n || units[end] != close) {
            unclosedUntil[kind] = end;
            continue;
        }
        // The break before the opening mark stays allowed, so the whole span can move to the next
        // line.
        for (size_t i = open + 1; i <= end; ++i) breakBefore[i] = 0;
        // Marks nested inside are passed over, since their breaks were cleared with the outer
        // span.
        open = end;
    }
}

double number(const pugi::xml_node& node, const char* attribute) {
    return runtime::parseFloat(node.attribute(attribute).value());
}

// No glyph, line or size of a font can exceed the texture that holds its glyphs.
constexpr double kMaxMetric = runtime::Context3D::MAX_TEXTURE_SIZE;

// `value` within [low, kMaxMetric]; `nan` stands for a value that is no number.
double bounded(double value, double low, double nan, bool& cut) {
    // Must be tested first: comparisons with NaN are false, so it would slip through the range
    // check. It counts as a cut only when a real number replaces it.
    if (std::isnan(value)) {
        if (!std::isnan(nan)) cut = true;
        return nan;
    }
    if (value > kMaxMetric || value < low) {
        cut = true;
        return std::clamp(value, low, kMaxMetric);
    }
    return value;
}

int32_t integer(const pugi::xml_node& node, const char* attribute) {
    return runtime::toInt32(runtime::parseInt(node.attribute(attribute).value()));
}

int32_t alignOffset(const std::string& align, const char* far, double space) {
    // The offset is a whole number in the font's own units, before scaling. With 10 units to spare
    // the far side gives 10 and the centre 5; any other value aligns to the near side with 0.
    if (align == far) return runtime::toInt32(space);
    if (align == "center") return runtime::toInt32(space / 2);
    return 0;
}

}  // namespace

BitmapFont::BitmapFont(std::shared_ptr<textures::Texture> texture, const runtime::XML* fontXml) {
    // The built-in font steps in only when both are missing. XML needs a texture, as
    // parseFontXml() reads from it at once; a texture alone gives a font without glyphs until
    // addChar() is called.
    if (!texture && !fontXml) {
        texture = MiniBitmapFont::texture();
        fontXml = &MiniBitmapFont::xml();
    }
    mTexture = std::move(texture);
    // Must exist before the XML is parsed, because a smoothing setting found there is passed on to
    // this image.
    mHelperImage = std::make_shared<display::Image>(mTexture);
    if (fontXml) parseFontXml(*fontXml);
}

BitmapFont::~BitmapFont() = default;

void BitmapFont::dispose() {
    // The glyphs are regions of this texture, so none of them can be drawn afterwards.
    if (mTexture) mTexture->dispose();
}

void BitmapFont::parseFontXml(const runtime::XML& fontXml) {
    // The XML counts in texture pixels and the font in points: a size of 32 on a texture of scale
    // 2 becomes 16.
    const double scale = mTexture->scale();
    const runtime::Rectangle frame = mTexture->frame();
    pugi::xml_node root = fontXml.root();
    pugi::xml_node info = root.child("info");
    pugi::xml_node common = root.child("common");

    // Line metrics, glyph boxes and kernings are cut to the largest texture
    // (a number that is none stays so for the line metrics, 0 for a glyph).
    bool cut = false;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    mName = info.attribute("face").value();
    mSize = number(info, "size") / scale;
    mLineHeight = bounded(number(common, "lineHeight") / scale, -kMaxMetric, kNaN, cut);
    mBaseline = bounded(number(common, "base") / scale, -kMaxMetric, kNaN, cut);

    if (std::string_view(info.attribute("smooth").value()) == "0") setSmoothing(textures::TextureSmoothing::NONE);

    // layoutPass() divides by the size, so 0 becomes 16. A negative size loses its sign, -24
    // becoming 24, and one that is too large is lowered to the limit.
    if (mSize <= 0 || mSize > kMaxMetric) {
        runtime::trace("[Engine] Warning: invalid font size in '" + mName + "' font.");
        mSize = mSize == 0.0 ? 16.0 : std::min(std::abs(mSize), kMaxMetric);
    }

    for (pugi::xml_node charElement : root.child("chars").children("char")) {
        int32_t id = integer(charElement, "id");
        double xOffset = bounded(number(charElement, "xoffset") / scale, -kMaxMetric, 0, cut);
        double yOffset = bounded(number(charElement, "yoffset") / scale, -kMaxMetric, 0, cut);
        double xAdvance = bounded(number(charElement, "xadvance") / scale, -kMaxMetric, 0, cut);
        runtime::Rectangle region(bounded(number(charElement, "x") / scale, 0, 0, cut) + frame.x,
                                  bounded(number(charElement, "y") / scale, 0, 0, cut) + frame.y,
                                  bounded(number(charElement, "width") / scale, 0, 0, cut),
                                  bounded(number(charElement, "height") / scale, 0, 0, cut));
        auto texture = textures::Texture::fromTexture(mTexture, region);
        // A repeated id replaces the earlier glyph.
        addChar(id, std::make_shared<BitmapChar>(id, std::move(texture), xOffset, yOffset, xAdvance));
    }

    // Read after the glyphs because each amount is stored with the second character of its pair,
    // under the first one's id. A pair whose second character has no glyph is dropped.
    for (pugi::xml_node kerning : root.child("kernings").children("kerning")) {
        int32_t first = integer(kerning, "first");
        int32_t second = integer(kerning, "second");
        double amount = bounded(number(kerning, "amount") / scale, -kMaxMetric, 0, cut);
        if (BitmapChar* glyph = getChar(second)) glyph->addKerning(first, amount);
    }
    // One message for the whole font, however many values were cut.
    if (cut)
        runtime::trace("[Engine] Warning: metrics beyond " + std::to_string(static_cast<int>(kMaxMetric)) +
                       " points cut in '" + mName + "' font.");
}

BitmapChar* BitmapFont::getChar(int32_t charID) const {
    // The font keeps ownership; the pointer is null when there is no such glyph.
    auto it = mChars.find(charID);
    return it == mChars.end() ? nullptr : it->second.get();
}

// insert() reports whether the id was new, so each missing character is traced once per font and
// not at every layout.
bool BitmapFont::firstMiss(int32_t charID) { return mReportedMissing.insert(charID).second; }

void BitmapFont::addChar(int32_t charID, std::shared_ptr<BitmapChar> bitmapChar) {
    mChars[charID] = std::move(bitmapChar);
}

std::shared_ptr<display::Sprite> BitmapFont::createSprite(double width, double height, const std::string& text,
                                                          double fontSize, uint32_t color, const std::string& hAlign,
                                                          const std::string& vAlign, bool autoScale, bool kerning) {
    // The list and its locations belong to the font and are reused by the next layout, so they are
    // read at once and never kept.
    const auto& locations = arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    auto sprite = std::make_shared<display::Sprite>();
    for (CharLocation* location : locations) {
        auto image = location->char_->createImage();
        image->setX(location->x);
        image->setY(location->y);
        image->setScaleX(location->scale);
        image->setScaleY(location->scale);
        image->setColor(color);
        sprite->addChild(image);
    }
    return sprite;
}

void BitmapFont::fillQuadBatch(display::QuadBatch& quadBatch, double width, double height, const std::string& text,
                               double fontSize, uint32_t color, const std::string& hAlign,
                               const std::string& vAlign, bool autoScale, bool kerning) {
    const auto& locations = arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    mHelperImage->setColor(color);
    // Checked before the first quad is added, so text that is too long leaves the batch as it was.
    // Glyphs without an area, such as most spaces, are not in the list and don't count.
    if (locations.size() > static_cast<size_t>(MAX_QUAD_GLYPHS))
        throw runtime::ArgumentError("Bitmap Font text is limited to 8192 characters.");
    for (CharLocation* location : locations) {
        mHelperImage->setTexture(location->char_->texture());
        // One image serves all glyphs, so it would otherwise keep the size of the glyph before.
        mHelperImage->readjustSize();
        mHelperImage->setX(location->x);
        mHelperImage->setY(location->y);
        mHelperImage->setScaleY(location->scale);
        mHelperImage->setScaleX(location->scale);
        quadBatch.addImage(*mHelperImage, 1.0, nullptr, nullptr);
    }
}

std::unique_ptr<CharLocation> BitmapFont::takeLocation(BitmapChar* bitmapChar) {
    if (mCharLocationPool.empty()) return std::make_unique<CharLocation>(bitmapChar);
    std::unique_ptr<CharLocation> location = std::move(mCharLocationPool.back());
    mCharLocationPool.pop_back();
    // A reused location still holds the position and scale of its last use. layoutPass() sets the
    // position and arrangeChars() the scale.
    location->char_ = bitmapChar;
    return location;
}

BitmapFont::Line& BitmapFont::lineAt(size_t index) {
    // Growing the list may move the lines, so a Line reference taken earlier must not be used
    // after this call.
    if (index >= mLines.size()) mLines.resize(index + 1);
    Line& line = mLines[index];
    releaseLocations(line, line.size());
    return line;
}

void BitmapFont::releaseLocations(Line& line, size_t count) {
    count = std::min(count, line.size());
    for (size_t k = 0; k < count; ++k) {
        // Takes from the end of the line, which is where a word that didn't fit lies.
        mCharLocationPool.push_back(std::move(line.back()));
        line.pop_back();
    }
}

bool BitmapFont::layoutPass(double fontSize, double width, double height, bool kerning, Pass& pass) {
    const int32_t numChars = static_cast<int32_t>(mUnits.size());
    bool finished = false;
    // Scales the container rather than the glyphs: size 32 in a font of size 16 gives scale 2, so
    // a width of 200 becomes 100 font units.
    pass.scale = fontSize / mSize;
    pass.containerWidth = width / pass.scale;
    pass.containerHeight = height / pass.scale;
    const double containerWidth = pass.containerWidth;
    const double containerHeight = pass.containerHeight;
    // Locations of an abandoned pass go back to the pool.
    for (Line& line : mLines) releaseLocations(line, line.size());
    mMissing.clear();
    size_t numLines = 0;
    double currentY = 0;

    // Without room for a single line the pass ends with no lines and returns false, meaning that
    // the text doesn't fit.
    if (mLineHeight <= containerHeight) {
        // The last place the line may break: a space or tab (dropped at the
        // break), or the character before an ideographic break (kept).
        int32_t lastWhiteSpace = -1;
        bool breakIsSpace = false;
        int32_t lastCharID = -1;
        double currentX = 0;
        Line* currentLine = &lineAt(0);

        for (int32_t i = 0; i < numChars; ++i) {
            bool lineFull = false;
            const int32_t charID = mUnits[static_cast<size_t>(i)];
            BitmapChar* bitmapChar = getChar(charID);

            if (charID == CHAR_NEWLINE || charID == CHAR_CARRIAGE_RETURN) {
                lineFull = true;
            } else if (!bitmapChar) {
                // Takes no room and leaves lastCharID alone, so kerning applies between the glyphs
                // on either side.
                mMissing.push_back(charID);
            } else {
                if (charID == CHAR_SPACE || charID == CHAR_TAB) {
                    lastWhiteSpace = i;
                    // Tested before the ideographic mark, so a space after an ideograph is still
                    // dropped at a break.
                    breakIsSpace = true;
                } else if (i > 0 && mBreakBefore[static_cast<size_t>(i)] && !currentLine->empty()) {
                    // An empty line gets no break point: taking the glyph back to one would start
                    // the next line at the same place again.
                    lastWhiteSpace = i - 1;
                    breakIsSpace = false;
                }
                // lastCharID is -1 at the start of each line, so no kerning carries over from the
                // line before.
                if (kerning) currentX += bitmapChar->getKerning(lastCharID);

                std::unique_ptr<CharLocation> location = takeLocation(bitmapChar);
                location->x = currentX + bitmapChar->xOffset();
                location->y = currentY + bitmapChar->yOffset();
                // The glyph's visible edge decides, not its advance, so blank space after the last
                // glyph can't push it to the next line.
                const double right = location->x + bitmapChar->width();
                currentLine->push_back(std::move(location));

                currentX += bitmapChar->xAdvance();
                lastCharID = charID;

                if (right > containerWidth) {
                    // Take the word back (or this glyph alone when the line has no break).
                    const int32_t numCharsToRemove = lastWhiteSpace == -1 ? 1 : i - lastWhiteSpace;
                    releaseLocations(*currentLine,
                                     std::min(static_cast<size_t>(numCharsToRemove), currentLine->size()));
                    // Not even one glyph fits the width. Stopping here prevents an endless run
                    // over the same character.
                    if (currentLine->empty()) break;
                    i -= numCharsToRemove;
                    lineFull = true;
                }
            }

            // After glyphs were taken back i lies before the end, so the text isn't called
            // finished while some of it waits for the next line.
            if (i == numChars - 1) {
                ++numLines;
                finished = true;
            } else if (lineFull) {
                Line& fullLine = mLines[numLines++];
                // A space ends the line unseen and is removed; the character before an ideographic
                // break belongs to the line and stays.
                if (lastWhiteSpace == i && breakIsSpace) releaseLocations(fullLine, 1);
                // currentY is the top of the line just filled, so the next one ends two line
                // heights below it. With a line height of 20 in a container of 50, a second line
                // fits (40) and a third doesn't (60).
                if (currentY + 2 * mLineHeight <= containerHeight) {
                    currentLine = &lineAt(numLines);
                    currentX = 0;
                    currentY += mLineHeight;
                    lastWhiteSpace = -1;
                    breakIsSpace = false;
                    lastCharID = -1;
                } else {
                    break;
                }
            }
        }
    }
    pass.numLines = numLines;
    pass.currentY = currentY;
    return finished;
}

const std::vector<CharLocation*>& BitmapFont::arrangeChars(double width, double height, const std::string& text,
                                                           double fontSize, const std::string& hAlign,
                                                           const std::string& vAlign, bool autoScale, bool kerning) {
    mResult.clear();
    // Empty text counts as fitting.
    mLastLayoutFits = true;
    if (text.empty()) return mResult;
    toUtf16(text, mUnits);
    findIdeographicBreaks(mUnits, mBreakBefore);

    // A negative size is a multiple of the font's own: -1 is the native size, and -2 in a font of
    // size 16 is 32.
    if (fontSize < 0) fontSize *= -mSize;

    // Auto-scale tries the sizes one point apart down to the first at or below 3
    // (none below an infinite size, or one too large for a point to change it)
    // and keeps the first that fits.
    uint64_t lastStep = 0;
    // Size 12 gives 9 steps, ending at 3; size 12.5 gives 10, ending at 2.5.
    if (autoScale && fontSize > 3 && fontSize - 1 != fontSize) lastStep = static_cast<uint64_t>(std::ceil(fontSize - 3));
    Pass pass;
    uint64_t laidOut = 0;
    bool lastFits = false;
    const uint64_t step = utils::shrinkToFit(lastStep, [&](uint64_t k) {
        laidOut = k;
        return lastFits = layoutPass(fontSize - static_cast<double>(k), width, height, kerning, pass);
    });
    // The lines, mMissing and pass hold whichever size was tried last. When that isn't the chosen
    // one, its layout must be made again.
    if (laidOut != step) lastFits = layoutPass(fontSize - static_cast<double>(step), width, height, kerning, pass);
    mLastLayoutFits = lastFits;
    // Reported for the pass that stands only: how many passes a search takes is no concern of the reader.
    for (int32_t charID : mMissing)
        if (firstMiss(charID)) runtime::trace("[Engine] Missing character: " + std::to_string(charID));
    const double scale = pass.scale;
    const double containerWidth = pass.containerWidth;
    const double containerHeight = pass.containerHeight;
    const double currentY = pass.currentY;
    const size_t numLines = pass.numLines;

    // currentY is the top of the last line, so this is the height of the whole text block.
    const double bottom = currentY + mLineHeight;
    const int32_t yOffset = alignOffset(vAlign, utils::VAlign::BOTTOM, containerHeight - bottom);

    for (size_t l = 0; l < numLines; ++l) {
        Line& line = mLines[l];
        if (line.empty()) continue;
        const CharLocation& last = *line.back();
        // Removing the glyph's own offset gives the pen position, and the advance then gives the
        // line's end: x 52 with offset 2 and advance 10 ends at 60, which leaves 40 of a container
        // of 100.
        const double right = last.x - last.char_->xOffset() + last.char_->xAdvance();
        const int32_t xOffset = alignOffset(hAlign, utils::HAlign::RIGHT, containerWidth - right);

        for (std::unique_ptr<CharLocation>& location : line) {
            // The offset is added before scaling because both are in font units: (52 + 40) at
            // scale 2 lands at 184.
            location->x = scale * (location->x + xOffset);
            location->y = scale * (location->y + yOffset);
            location->scale = scale;
            // The plain pointer stays valid when ownership moves to the pool on the next line,
            // until a later layout takes the location out again. Glyphs without an area only took
            // up room and are left out.
            if (location->char_->width() > 0 && location->char_->height() > 0) mResult.push_back(location.get());
            mCharLocationPool.push_back(std::move(location));
        }
        // The moved pointers are null now; left in the line, they would enter the pool at the next
        // layout.
        line.clear();
    }
    return mResult;
}

const std::string& BitmapFont::smoothing() const { return mHelperImage->smoothing(); }

// The helper image stores the setting, so it applies to text drawn through fillQuadBatch().
void BitmapFont::setSmoothing(const std::string& value) { mHelperImage->setSmoothing(value); }

}  // namespace engine::text
