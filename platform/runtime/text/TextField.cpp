#include "platform/runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/display/PixelMath.h"
#include "platform/runtime/lang/Utf8.h"

#include <unicode/ubrk.h>

namespace runtime {

namespace {
bool isBreak(char32_t c) { return c == U'\n' || c == U'\r'; }
bool isBreakSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Where lines may start, by the Unicode line-breaking rules: after spaces, between
// ideographs, never before closing punctuation such as "，" and "。". Without ICU's
// data every position after a space stays allowed.
void findLineBreaks(const std::u32string& text, std::vector<bool>& breakBefore) {
    breakBefore.assign(text.size() + 1, false);
    std::u16string utf16;
    std::vector<size_t> codePointAt;  // UTF-16 index to code point index
    utf16.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF) ? text[i] : 0xFFFD;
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
    codePointAt.push_back(text.size());
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* it = ubrk_open(UBRK_LINE, "", reinterpret_cast<const UChar*>(utf16.data()),
                                   static_cast<int32_t>(utf16.size()), &status);
    if (U_FAILURE(status) || !it) {
        for (size_t i = 1; i < text.size(); ++i) breakBefore[i] = isBreakSpace(text[i - 1]) && !isBreakSpace(text[i]);
        return;
    }
    for (int32_t pos = ubrk_first(it); pos != UBRK_DONE; pos = ubrk_next(it))
        breakBefore[codePointAt[static_cast<size_t>(pos)]] = true;
    ubrk_close(it);
}
double clampSize(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, TextField::MAX_SIZE) : 0.0; }
}  // namespace

TextField::TextField() = default;

void TextField::invalidate() {
    mLayoutValid = false;
    applyAutoSize();
}

void TextField::setText(const std::string& text) {
    mText = text;
    mCodePoints = utf8ToCodePoints(text);
    mFormat = mDefaultFormat;
    invalidate();
}

void TextField::appendText(const std::string& text) {
    mText += text;
    mCodePoints = utf8ToCodePoints(mText);
    invalidate();
}

void TextField::setTextFormat(const TextFormat& f, int32_t, int32_t) {
    mFormat = f;
    invalidate();
}

void TextField::setTextColor(uint32_t c) {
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

bool TextField::usesNoFont() const { return mEmbedFonts && !FontEngine::current().hasEmbeddedFont(mFormat.font); }

void TextField::layout() const {
    if (mLayoutValid) return;
    mLayoutValid = true;
    mLines.clear();
    mTextWidth = mTextHeight = 0;
    FontEngine& fe = FontEngine::current();
    FontMetrics m = fe.metrics(mFormat);
    mAscent = m.ascent;
    mDescent = m.descent;
    if (mCodePoints.empty() || usesNoFont()) return;

    double wrapWidth = std::max(0.0, mWidth - 2 * GUTTER);
    auto advanceOf = [&](size_t i) {
        double a = fe.advance(mCodePoints[i], mFormat);
        if (mFormat.kerning && i > 0 && !isBreak(mCodePoints[i - 1]))
            a += fe.kerning(mCodePoints[i - 1], mCodePoints[i], mFormat);
        return a;
    };
    auto visibleWidth = [&](size_t b, size_t e) {
        while (e > b && isBreakSpace(mCodePoints[e - 1])) --e;
        double w = 0;
        for (size_t i = b; i < e; ++i) w += advanceOf(i);
        return w;
    };

    size_t n = mCodePoints.size();
    if (mWordWrap) findLineBreaks(mCodePoints, mBreakBefore);
    size_t start = 0;
    while (start <= n) {
        size_t paraEnd = start;
        while (paraEnd < n && !isBreak(mCodePoints[paraEnd])) ++paraEnd;
        if (!mWordWrap) {
            mLines.push_back({start, paraEnd, visibleWidth(start, paraEnd)});
        } else {
            size_t lineStart = start;
            while (true) {
                double w = 0;
                size_t i = lineStart, lastBreak = lineStart;
                bool wrapped = false;
                for (; i < paraEnd; ++i) {
                    char32_t c = mCodePoints[i];
                    if (i > lineStart && mBreakBefore[i]) lastBreak = i;
                    if (isBreakSpace(c)) {
                        // Spaces hang past the edge.
                        w += advanceOf(i);
                        continue;
                    }
                    double a = advanceOf(i);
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
                while (lineStart < paraEnd && isBreakSpace(mCodePoints[lineStart])) ++lineStart;
                if (lineStart >= paraEnd) break;
            }
        }
        if (paraEnd >= n) break;
        // "\r\n" is one break.
        start = paraEnd + ((mCodePoints[paraEnd] == U'\r' && paraEnd + 1 < n && mCodePoints[paraEnd + 1] == U'\n') ? 2 : 1);
        if (start == n) {
            mLines.push_back({n, n, 0});
            break;
        }
    }
    for (const Line& l : mLines) mTextWidth = std::max(mTextWidth, l.width);
    double lineHeight = mAscent + mDescent;
    mTextHeight = mLines.empty() ? 0 : lineHeight * static_cast<double>(mLines.size()) +
                                           mFormat.leading * static_cast<double>(mLines.size() - 1);
}

void TextField::applyAutoSize() {
    if (mAutoSize == "none") return;
    layout();
    double h = std::ceil(mTextHeight + 2 * GUTTER);
    if (!mWordWrap) {
        double w = std::ceil(mTextWidth + 2 * GUTTER);
        double oldW = mWidth;
        if (mAutoSize == "center") setX(x() + (oldW - w) / 2);
        else if (mAutoSize == "right") setX(x() + (oldW - w));
        if (w != mWidth) {
            mWidth = clampSize(w);
            mLayoutValid = false;
        }
    }
    mHeight = clampSize(h);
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
    const std::u32string_view text(mCodePoints);
    for (const Line& l : mLines) out.push_back(codePointsToUtf8(text.substr(l.begin, l.end - l.begin)));
    return out;
}

void TextField::drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip, bool) const {
    layout();
    uint32_t* px = target.data();
    if (!px) return;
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
    if (mLines.empty()) return;
    FontEngine& fe = FontEngine::current();
    uint32_t rgb = mFormat.color & 0xFFFFFF;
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
            char32_t c = mCodePoints[i];
            if (mFormat.kerning && i > l.begin) pen += fe.kerning(mCodePoints[i - 1], c, mFormat);
            fe.render(c, mFormat, pen, oy + baseline, [&](int32_t x, int32_t y, uint8_t cov) {
                put(x, y, pixel::premultiply((static_cast<uint32_t>(cov) << 24) | rgb));
            });
            pen += fe.advance(c, mFormat);
        }
        if (mFormat.underline) {
            int32_t uy = static_cast<int32_t>(std::lround(oy + baseline + 1));
            for (int32_t x = static_cast<int32_t>(std::lround(ox + lx)); x < std::lround(ox + lx + l.width); ++x)
                put(x, uy, 0xFF000000 | rgb);
        }
    }
}

}  // namespace runtime
