/*
 * Lays out bitmap-font text and turns it into quads or images. draw() picks the format for the
 * enabled state, prepares the drawing target in refreshBatching, then layoutCharacters walks the
 * possibly truncated text once and places its glyphs. Glyphs that may still move, because of
 * alignment or word wrap, wait as records in a buffer shared by all renderers; finished words or
 * lines leave it for the batch or for one image each. render() only applies a whole-pixel offset,
 * and measureText repeats the width and height arithmetic on the full text without placing
 * anything.
 */
#include "textinput/controls/text/BitmapFontTextRenderer.h"

#include <algorithm>
#include <cmath>

#include "display/core/RenderSupport.h"
#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "display/display/Stage.h"
#include "display/text/BitmapChar.h"
#include "display/text/BitmapFont.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/Utf8.h"
#include "textinput/text/BitmapFontTextFormat.h"

namespace textinput::controls::text {

using textinput::text::BitmapFontTextFormat;

namespace {
// Records circulate between the pool, the buffer and the renderers' lists; the
// arena owns them all, so none is ever freed while a list points at it.
std::vector<std::unique_ptr<CharLocation>> gRecordArena;
// Idle records for reuse. takeRecord empties this list before it lets the arena grow, so the arena
// ends up as large as the highest number of records in use at one time.
std::vector<CharLocation*> gCharLocationPool;
// One buffer serves all renderers. A layout fills and empties it before it returns, so two layouts
// must never overlap, neither nested nor on two threads.
std::vector<CharLocation*> gCharacterBuffer;
// A single stamp for batch mode, rewritten for each glyph: nothing may rely on its texture, colour
// or position from one call to the next.
std::shared_ptr<engine::display::Image> gHelperImage;

// A reused record still holds the scale and position of its last glyph, since poolRecord clears
// only char_. The caller must write all four fields.
CharLocation* takeRecord() {
    if (!gCharLocationPool.empty()) {
        CharLocation* r = gCharLocationPool.back();
        gCharLocationPool.pop_back();
        return r;
    }
    gRecordArena.push_back(std::make_unique<CharLocation>());
    return gRecordArena.back().get();
}

// The caller must drop its own pointer as well. A record pooled twice would be handed out for two
// glyphs, and the second would overwrite the first.
void poolRecord(CharLocation* r) {
    r->char_ = nullptr;
    gCharLocationPool.push_back(r);
}

// Takes a 64-bit value so that the layout loops can pass the previous code too, which is -1 at the
// start of a line and then does not count as whitespace.
bool isWhitespace(int64_t c) {
    return c == BitmapFontTextRenderer::CHARACTER_ID_SPACE || c == BitmapFontTextRenderer::CHARACTER_ID_TAB;
}
bool isLineBreak(char32_t c) {
    return c == BitmapFontTextRenderer::CHARACTER_ID_LINE_FEED ||
           c == BitmapFontTextRenderer::CHARACTER_ID_CARRIAGE_RETURN;
}

// Traces only when firstMiss returns true for the code, so measuring and layout can both call this
// for the same text.
void reportMissing(engine::text::BitmapFont& font, char32_t c) {
    if (font.firstMiss(static_cast<int32_t>(c)))
        runtime::trace("Missing character " + runtime::codePointsToUtf8(std::u32string(1, c)) + " in font " +
                       font.name() + ".");
}
}  // namespace

BitmapFontTextRenderer::BitmapFontTextRenderer() {
    // The default truncation text is decoded here because setTruncationText returns early for an
    // equal value: setting "..." again would never fill the code points.
    mTruncationCodePoints = runtime::utf8ToCodePoints(mTruncationText);
    setIsQuickHitAreaEnabled(true);
}

// The records belong to the arena, not to the renderer; without this they would stay out of use
// after the renderer is gone.
BitmapFontTextRenderer::~BitmapFontTextRenderer() { moveLocationsToPool(); }

#define VELMORA_STYLE_SETTER(Setter, Type, member, flag) \
    void BitmapFontTextRenderer::Setter(Type value) {    \
        if (member == value) return;                     \
        member = value;                                  \
        invalidate(flag);                                \
    }
// Formats are compared by pointer. Changing a field inside the current format and setting the same
// object again triggers no new layout; a different format object does.
VELMORA_STYLE_SETTER(setTextFormat, std::shared_ptr<BitmapFontTextFormat>, mTextFormat, INVALIDATION_FLAG_STYLES)
VELMORA_STYLE_SETTER(setDisabledTextFormat, std::shared_ptr<BitmapFontTextFormat>, mDisabledTextFormat,
                     INVALIDATION_FLAG_STYLES)
VELMORA_STYLE_SETTER(setSmoothing, const std::string&, mSmoothing, INVALIDATION_FLAG_STYLES)
VELMORA_STYLE_SETTER(setWordWrap, bool, mWordWrap, INVALIDATION_FLAG_STYLES)
VELMORA_STYLE_SETTER(setSnapToPixels, bool, mSnapToPixels, INVALIDATION_FLAG_STYLES)
VELMORA_STYLE_SETTER(setUseSeparateBatch, bool, mUseSeparateBatch, INVALIDATION_FLAG_STYLES)
#undef VELMORA_STYLE_SETTER

void BitmapFontTextRenderer::setText(const std::string& value) {
    if (mText == value) return;
    mText = value;
    // Layout, truncation and measuring walk code points, so a multi-byte character counts as one
    // glyph, while mText keeps the UTF-8 form for the getter.
    mCodePoints = runtime::utf8ToCodePoints(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

void BitmapFontTextRenderer::setTruncationText(const std::string& value) {
    if (mTruncationText == value) return;
    mTruncationText = value;
    mTruncationCodePoints = runtime::utf8ToCodePoints(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

// Goes through the setters, so an unchanged value invalidates nothing. A nullish text or
// truncation text becomes the empty string, and names not listed here are left to the base class.
bool BitmapFontTextRenderer::applyProperty(const std::string& name, const runtime::Value& value) {
    if (name == "textFormat")
        setTextFormat(value.as<BitmapFontTextFormat>());
    else if (name == "disabledTextFormat")
        setDisabledTextFormat(value.as<BitmapFontTextFormat>());
    else if (name == "text")
        setText(value.isNullish() ? "" : value.toString());
    else if (name == "smoothing")
        setSmoothing(value.toString());
    else if (name == "wordWrap")
        setWordWrap(value.toBoolean());
    else if (name == "snapToPixels")
        setSnapToPixels(value.toBoolean());
    else if (name == "truncationText")
        setTruncationText(value.isNullish() ? "" : value.toString());
    else if (name == "useSeparateBatch")
        setUseSeparateBatch(value.toBoolean());
    else
        return InputControl::applyProperty(name, value);
    return true;
}

double BitmapFontTextRenderer::baseline() const {
    if (!mTextFormat || !mTextFormat->font) return 0;
    double b = mTextFormat->font->baseline();
    // NaN stands for a font without a baseline; the full line height then takes its place, before
    // scaling.
    if (std::isnan(b)) b = mTextFormat->font->lineHeight();
    return b * mTextFormat->scale();
}

// NaN marks an unset explicit width. The maximum width then limits the line, and it may be
// infinite, in which case nothing wraps.
double BitmapFontTextRenderer::lineLimit() const { return !std::isnan(explicitWidth) ? explicitWidth : maxWidth(); }

// The disabled format counts only while the control is disabled and such a format is set. The
// result can be null, which is why draw and measureText test it before use.
void BitmapFontTextRenderer::refreshTextFormat() {
    mCurrentTextFormat = !isEnabled() && mDisabledTextFormat ? mDisabledTextFormat : mTextFormat;
}

void BitmapFontTextRenderer::draw() {
    bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    // Must precede the layout, which takes font, colour, spacing and alignment from the current
    // format.
    if (stylesInvalid || stateInvalid) refreshTextFormat();
    if (dataInvalid || stylesInvalid || sizeInvalid) {
        // Runs before the test for empty text, so that the old quads and records are given up even
        // when no new layout follows.
        refreshBatching();
        if (!mCurrentTextFormat || mText.empty()) {
            mLayoutText.clear();
            setSizeInternal(0, 0, false);
        } else {
            layoutCharacters(HELPER_POINT);
            setSizeInternal(HELPER_POINT.x, HELPER_POINT.y, false);
        }
    }
}

// Clearing the list right after pooling makes a repeated call harmless: dispose, the destructor
// and each new layout all come through here.
void BitmapFontTextRenderer::moveLocationsToPool() {
    for (CharLocation* r : mLocations) poolRecord(r);
    mLocations.clear();
}

// Afterwards mCharacterBatch is set exactly when batch mode is on, and addCharacterToBatch depends
// on that. A change of mode removes the children that the other mode had added.
void BitmapFontTextRenderer::refreshBatching() {
    moveLocationsToPool();
    if (mUseSeparateBatch) {
        if (!mCharacterBatch) {
            mCharacterBatch = std::make_shared<engine::display::QuadBatch>();
            mCharacterBatch->setTouchable(false);
            addChild(mCharacterBatch);
        }
        // The layout appends quads to the batch, so the previous text has to be emptied out first.
        mCharacterBatch->reset();
        for (auto& image : mImages) image->removeFromParent(true);
        for (auto& image : mImagesCache) image->removeFromParent(true);
        mImages.clear();
        mImagesCache.clear();
    } else if (mCharacterBatch) {
        mCharacterBatch->removeFromParent(true);
        mCharacterBatch.reset();
    }
}

// Returns a reference to one of three members: the whole text, mTruncated, or the truncation text
// alone. The caller compares addresses to learn whether the text was cut. Nothing is cut when the
// maximum width is infinite, when word wrap is on or when the text holds a line break.
const std::u32string& BitmapFontTextRenderer::getTruncatedText() {
    const std::u32string& text = mCodePoints;
    double limit = maxWidth();
    if (text.empty() || std::isinf(limit) || mWordWrap ||
        std::any_of(text.begin(), text.end(), [](char32_t c) { return isLineBreak(c); }))
        return text;
    const BitmapFontTextFormat& format = *mCurrentTextFormat;
    engine::text::BitmapFont& font = *format.font;
    double scale = format.scale();
    double x = 0;
    int64_t previous = -1;
    size_t point = text.size();
    // Finds the first glyph that crosses the limit. Spacing is added only after the test, so the
    // space behind the last glyph cannot cause a cut. Codes without a glyph take no width.
    for (size_t i = 0; i < text.size(); ++i) {
        auto* ch = font.getChar(static_cast<int32_t>(text[i]));
        if (!ch) continue;
        if (format.isKerningEnabled && previous >= 0) x += ch->getKerning(static_cast<int32_t>(previous));
        x += ch->xAdvance() * scale;
        if (x > limit) {
            point = i;
            break;
        }
        x += format.letterSpacing;
        previous = text[i];
    }
    // No glyph crossed the limit, so the text fits as it is.
    if (point == text.size()) return text;
    const std::u32string& truncation = mTruncationCodePoints;
    // Adds the truncation text's width to the line, kerned against the last glyph that still
    // fitted.
    for (char32_t c : truncation) {
        auto* ch = font.getChar(static_cast<int32_t>(c));
        if (!ch) continue;
        if (format.isKerningEnabled && previous >= 0) x += ch->getKerning(static_cast<int32_t>(previous));
        x += ch->xAdvance() * scale + format.letterSpacing;
        previous = c;
    }
    x -= format.letterSpacing;
    // Takes glyphs off the end until the rest fits together with the truncation text. With a limit
    // of 50, glyphs 10 wide, dots 4 wide and no spacing, the sixth glyph gives 60 and the dots
    // make it 72; removing glyphs gives 62, 52 and 42, so three glyphs and "..." remain. Counting
    // i down inside the condition lets the unsigned index reach 0 without wrapping.
    for (size_t i = point + 1; i-- > 0;) {
        auto* ch = font.getChar(static_cast<int32_t>(text[i]));
        if (!ch) continue;
        if (format.isKerningEnabled && i > 0) x -= ch->getKerning(static_cast<int32_t>(text[i - 1]));
        x -= ch->xAdvance() * scale + format.letterSpacing;
        if (x <= limit) {
            mTruncated.assign(text, 0, i);
            mTruncated += truncation;
            return mTruncated;
        }
    }
    // Not even one glyph fits beside the truncation text, so it is returned alone, even if it is
    // wider than the limit itself.
    return truncation;
}

// Walks the text once with x as the pen position and y as the top of the current line, and returns
// the widest line and the total height. It needs a current format, and refreshBatching must have
// run before it.
runtime::Point& BitmapFontTextRenderer::layoutCharacters(runtime::Point& result) {
    const BitmapFontTextFormat& format = *mCurrentTextFormat;
    engine::text::BitmapFont& font = *format.font;
    const std::u32string& text = getTruncatedText();
    // The same address means uncut text, which spares encoding it to UTF-8 again.
    if (&text == &mCodePoints)
        mLayoutText = mText;
    else
        mLayoutText = runtime::codePointsToUtf8(text);
    bool isAligned = format.align != "left";
    for (CharLocation* r : gCharacterBuffer) poolRecord(r);
    gCharacterBuffer.clear();
    // The images of the last layout become the stock that addLocation reuses in order; those left
    // over are removed at the end of this method.
    if (!mUseSeparateBatch) std::swap(mImages, mImagesCache);
    // Only wrapped or aligned glyphs can still move after being placed. Left-aligned, unwrapped
    // text in batch mode needs no records, and its glyphs go straight into the batch.
    bool useBuffer = mWordWrap || isAligned;
    bool useRecords = useBuffer || !mUseSeparateBatch;
    double scale = format.scale(), lineHeight = font.lineHeight() * scale, spacing = format.letterSpacing;
    double limit = lineLimit();
    double maxX = 0, x = 0, y = 0, wordStart = 0, whitespaceWidth = 0;
    size_t wordCount = 0, wordLength = 0;
    int64_t previous = -1;
    for (char32_t c : text) {
        if (isLineBreak(c)) {
            // The pen stands one spacing beyond the last glyph. Three glyphs of 10 with a spacing
            // of 2 leave x at 36, and the line is 34 wide. The maximum keeps an empty line at 0
            // when the spacing is positive.
            x = std::max(0.0, x - spacing);
            if (useBuffer) {
                alignBuffer(limit, x, 0);
                addBufferToBatch(0);
            }
            maxX = std::max(maxX, x);
            y += lineHeight;
            wordCount = wordLength = 0;
            x = wordStart = whitespaceWidth = 0;
            // No kerning reaches across a line break, and whitespace before it does not count for
            // the new line.
            previous = -1;
            continue;
        }
        auto* ch = font.getChar(static_cast<int32_t>(c));
        if (!ch) {
            reportMissing(font, c);
            continue;
        }
        // A code without a glyph leaves previous alone, so the next glyph is kerned against the
        // last one that was found.
        if (format.isKerningEnabled && previous >= 0) x += ch->getKerning(static_cast<int32_t>(previous));
        double advance = ch->xAdvance() * scale;
        if (mWordWrap) {
            if (isWhitespace(c)) {
                // Adds up a run of whitespace, starting anew at its first character: two spaces of
                // 5 give 10. The run is taken off the line's width if the next word wraps.
                whitespaceWidth = (isWhitespace(previous) ? whitespaceWidth : 0) + advance;
            } else if (isWhitespace(previous)) {
                // A word begins here. For left alignment the words before it are final and can
                // leave the buffer, which then holds just the current word; aligned lines stay
                // whole until their width is known.
                wordLength = 0;
                ++wordCount;
                wordStart = x;
                if (!isAligned) addBufferToBatch(0);
            }
            // Wraps only if an earlier word stands on the line, so a word wider than the limit
            // runs over rather than being split. With glyphs 10 wide, no spacing and a limit of
            // 50, "abc def" starts "def" at 40; "e" would reach 60, so the line closes with width
            // 40 - 10 = 30, "d" moves to 0 on the next line and "e" follows at 10.
            if (wordCount >= 1 && x + advance > limit) {
                double lineWidth = wordStart - whitespaceWidth;
                if (isAligned) {
                    // The whitespace goes first, then the finished line is shifted and handed
                    // over; the last wordLength records belong to the word that moves down.
                    trimBuffer(wordLength);
                    alignBuffer(limit, lineWidth, wordLength);
                    addBufferToBatch(wordLength);
                }
                // The buffer now holds only the unfinished word, which keeps its inner spacing as
                // it moves to the start of the next line.
                moveBufferedCharacters(-wordStart, lineHeight, 0);
                maxX = std::max(maxX, lineWidth);
                wordLength = wordCount = 0;
                y += lineHeight;
                whitespaceWidth = 0;
                x -= wordStart;
                wordStart = 0;
            }
        }
        double gx = x + ch->xOffset() * scale, gy = y + ch->yOffset() * scale;
        if (useRecords) {
            CharLocation* r = takeRecord();
            r->char_ = ch;
            r->x = gx;
            r->y = gy;
            r->scale = scale;
            if (useBuffer) {
                gCharacterBuffer.push_back(r);
                ++wordLength;
            } else {
                addLocation(r);
            }
        } else {
            addCharacterToBatch(*ch, gx, gy, scale);
        }
        previous = c;
        x += advance + spacing;
    }
    // The last line has no break to close it, so it gets the same treatment here.
    x = std::max(0.0, x - spacing);
    if (useBuffer) {
        alignBuffer(limit, x, 0);
        addBufferToBatch(0);
    }
    maxX = std::max(maxX, x);
    if (!mUseSeparateBatch) {
        // A shorter text than before leaves images unused; they would keep showing old glyphs if
        // they stayed as children.
        for (auto& image : mImagesCache) image->removeFromParent(true);
        mImagesCache.clear();
    }
    result.x = maxX;
    // y is the top of the last line, so one more line height completes the total: with three lines
    // of 20, y is 40 and the height 60.
    result.y = y + font.lineHeight() * scale;
    return result;
}

// Mirrors the line and wrap rules of layoutCharacters, and the two must be changed together or
// measured and drawn sizes drift apart. It reads the full text, not the truncated one, and gives 0
// by 0 without a format or text.
runtime::Point& BitmapFontTextRenderer::measureText(runtime::Point& result) {
    if (isInvalid(INVALIDATION_FLAG_STYLES) || isInvalid(INVALIDATION_FLAG_STATE)) refreshTextFormat();
    result.x = result.y = 0;
    if (!mCurrentTextFormat || mText.empty()) return result;
    const BitmapFontTextFormat& format = *mCurrentTextFormat;
    engine::text::BitmapFont& font = *format.font;
    double scale = format.scale(), lineHeight = font.lineHeight() * scale, spacing = format.letterSpacing;
    double limit = lineLimit();
    double maxX = 0, x = 0, y = 0, wordStart = 0, whitespaceWidth = 0;
    size_t wordCount = 0;
    int64_t previous = -1;
    for (char32_t c : mCodePoints) {
        if (isLineBreak(c)) {
            x = std::max(0.0, x - spacing);
            maxX = std::max(maxX, x);
            y += lineHeight;
            wordCount = 0;
            x = wordStart = whitespaceWidth = 0;
            previous = -1;
            continue;
        }
        auto* ch = font.getChar(static_cast<int32_t>(c));
        if (!ch) {
            reportMissing(font, c);
            continue;
        }
        if (format.isKerningEnabled && previous >= 0) x += ch->getKerning(static_cast<int32_t>(previous));
        double advance = ch->xAdvance() * scale;
        if (mWordWrap) {
            if (isWhitespace(c)) {
                whitespaceWidth = (isWhitespace(previous) ? whitespaceWidth : 0) + advance;
            } else if (isWhitespace(previous)) {
                ++wordCount;
                wordStart = x;
            }
            if (wordCount >= 1 && x + advance > limit) {
                maxX = std::max(maxX, wordStart - whitespaceWidth);
                wordCount = 0;
                y += lineHeight;
                whitespaceWidth = 0;
                x -= wordStart;
                wordStart = 0;
            }
        }
        previous = c;
        x += advance + spacing;
    }
    x = std::max(0.0, x - spacing);
    maxX = std::max(maxX, x);
    result.x = maxX;
    result.y = y + font.lineHeight() * scale;
    return result;
}

// Pools the whitespace just before the last skipCount records. For "abc", two spaces and "de" with
// a skipCount of 2, end is 5 and begin goes back to 3, so both spaces leave the buffer.
void BitmapFontTextRenderer::trimBuffer(size_t skipCount) {
    size_t end = gCharacterBuffer.size() >= skipCount ? gCharacterBuffer.size() - skipCount : 0;
    size_t begin = end;
    while (begin > 0 && gCharacterBuffer[begin - 1]->char_ &&
           isWhitespace(gCharacterBuffer[begin - 1]->char_->charID()))
        --begin;
    for (size_t i = begin; i < end; ++i) poolRecord(gCharacterBuffer[i]);
    gCharacterBuffer.erase(gCharacterBuffer.begin() + static_cast<std::ptrdiff_t>(begin),
                           gCharacterBuffer.begin() + static_cast<std::ptrdiff_t>(end));
}

void BitmapFontTextRenderer::alignBuffer(double maxLineWidth, double currentLineWidth, size_t skipCount) {
    const std::string& align = mCurrentTextFormat->align;
    if (align == "center")
        moveBufferedCharacters((maxLineWidth - currentLineWidth) / 2, 0, skipCount);
    else if (align == "right")
        moveBufferedCharacters(maxLineWidth - currentLineWidth, 0, skipCount);
}

void BitmapFontTextRenderer::moveBufferedCharacters(double xOffset, double yOffset, size_t skipCount) {
    // The sizes are unsigned, so a skipCount above the buffer's size must give 0 and not wrap
    // round to a huge count.
    size_t count = gCharacterBuffer.size() >= skipCount ? gCharacterBuffer.size() - skipCount : 0;
    for (size_t i = 0; i < count; ++i) {
        gCharacterBuffer[i]->x += xOffset;
        gCharacterBuffer[i]->y += yOffset;
    }
}

// Hands over all but the last skipCount records. In batch mode the quad is written and the record
// is pooled at once; in image mode the record passes to mLocations and stays in use until the next
// layout or disposal.
void BitmapFontTextRenderer::addBufferToBatch(size_t skipCount) {
    size_t count = gCharacterBuffer.size() >= skipCount ? gCharacterBuffer.size() - skipCount : 0;
    for (size_t i = 0; i < count; ++i) {
        CharLocation* r = gCharacterBuffer[i];
        if (mUseSeparateBatch) {
            addCharacterToBatch(*r->char_, r->x, r->y, r->scale);
            poolRecord(r);
        } else {
            addLocation(r);
        }
    }
    gCharacterBuffer.erase(gCharacterBuffer.begin(), gCharacterBuffer.begin() + static_cast<std::ptrdiff_t>(count));
}

// Adds one image and its record at the same index of mImages and mLocations, and render() relies
// on that pairing. The position is not set here, since render() writes it with the pixel offset.
void BitmapFontTextRenderer::addLocation(CharLocation* location) {
    std::shared_ptr<engine::display::Image> image;
    // A reused image is still a child from the last layout and only needs its new texture and
    // size; a new one has to be added.
    if (!mImagesCache.empty()) {
        image = mImagesCache.front();
        mImagesCache.erase(mImagesCache.begin());
        image->setTexture(location->char_->texture());
        image->readjustSize();
    } else {
        image = std::make_shared<engine::display::Image>(location->char_->texture());
        addChild(image);
    }
    image->setScaleX(location->scale);
    image->setScaleY(location->scale);
    image->setSmoothing(mSmoothing);
    image->setColor(mCurrentTextFormat->color);
    mImages.push_back(image);
    mLocations.push_back(location);
}

void BitmapFontTextRenderer::addCharacterToBatch(engine::text::BitmapChar& charData, double x, double y, double scale) {
    if (!gHelperImage) {
        gHelperImage = std::make_shared<engine::display::Image>(charData.texture());
    } else {
        gHelperImage->setTexture(charData.texture());
        // The image keeps the size of its former texture until it is readjusted, which would
        // stretch this glyph.
        gHelperImage->readjustSize();
    }
    gHelperImage->setScaleX(scale);
    gHelperImage->setScaleY(scale);
    gHelperImage->setX(x);
    gHelperImage->setY(y);
    gHelperImage->setColor(mCurrentTextFormat->color);
    gHelperImage->setSmoothing(mSmoothing);
    mCharacterBatch->addImage(*gHelperImage, 1.0);
}

void BitmapFontTextRenderer::render(engine::core::RenderSupport& support, double parentAlpha) {
    double offsetX = 0, offsetY = 0;
    if (mSnapToPixels) {
        if (auto* s = stage()) {
            getTransformationMatrix(s, HELPER_MATRIX);
            // The offset carries the renderer's origin to the nearest whole pixel: a tx of 10.3
            // gives -0.3. Without a stage both offsets stay 0.
            offsetX = std::round(HELPER_MATRIX.tx) - HELPER_MATRIX.tx;
            offsetY = std::round(HELPER_MATRIX.ty) - HELPER_MATRIX.ty;
        }
    }
    if (!mUseSeparateBatch) {
        for (size_t i = 0; i < mImages.size() && i < mLocations.size(); ++i) {
            // Set from the record's own position each time, so the offsets do not add up over
            // frames.
            mImages[i]->setX(mLocations[i]->x + offsetX);
            mImages[i]->setY(mLocations[i]->y + offsetY);
        }
    } else if (mCharacterBatch) {
        mCharacterBatch->setX(offsetX);
        mCharacterBatch->setY(offsetY);
    }
    InputControl::render(support, parentAlpha);
}

void BitmapFontTextRenderer::dispose() {
    // After this, render() finds no locations and positions no images.
    moveLocationsToPool();
    InputControl::dispose();
}

}  // namespace textinput::controls::text
