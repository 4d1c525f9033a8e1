#include "core/common/Consts/ColorTxt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Utf8.h"
#include "services/common/Consts/ColorTxt2.h"
#include "services/common/Consts/Global.h"
#include "services/common/Consts/TextFieldC.h"

namespace common::Consts {

namespace {

constexpr int32_t kRunFieldWidth = 1000;
constexpr int32_t kRunFieldHeight = 40;

std::vector<std::string> splitMarkup(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t pos; (pos = text.find(sep, start)) != std::string::npos; start = pos + 1)
        parts.push_back(text.substr(start, pos - start));
    parts.push_back(text.substr(start));
    return parts;
}

// A space, or full-width punctuation, whose ink leaves part of its advance blank
// ("贡献：", "（").
bool blankBeside(char32_t c) {
    return c == U' ' || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

// The character whose first byte is at `i`.
char32_t codePointAt(const std::string& text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra ? (lead & (0x3F >> extra)) : lead;
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

// Characters of a UTF-8 text, counted without decoding it.
size_t charCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A plain text laid out as one run of the default style: no marks, not the player's
// name (another font).
bool plainRun(const std::string& text) {
    if (text.empty() || text.find('#') != std::string::npos) return false;
    return Config::AccountInfo::nickName.empty() || text != Config::AccountInfo::nickName;
}

}  // namespace

// How far a run's pen goes past its text bounds. Bounds may cover inked glyphs
// only, so a run starting or ending with a space or a full-width colon ("cost ",
// "贡献：", then "9/22") would otherwise touch its neighbour; the advance is
// measured between two digits, on a probe field kept for the next text.
double ColorTxt::spaceBeyondBounds(engine::text::TextField& run, const std::string& text) {
    if (text.empty()) return 0;
    size_t last = text.size() - 1;
    while (last > 0 && (text[last] & 0xC0) == 0x80) --last;
    if (!blankBeside(codePointAt(text, 0)) && !blankBeside(codePointAt(text, last))) return 0;
    if (!mProbe) {
        mProbe = std::make_shared<engine::text::TextField>(kRunFieldWidth, kRunFieldHeight, "00", run.fontName(),
                                                           run.fontSize(), run.color(), run.bold());
    } else {
        mProbe->setFontName(run.fontName());
        mProbe->setFontSize(run.fontSize());
        mProbe->setBold(run.bold());
        mProbe->setText("00");
    }
    const double tight = mProbe->textBounds().width;
    mProbeText.assign("0").append(text).append("0");
    mProbe->setText(mProbeText);
    const double advance = mProbe->textBounds().width - tight;
    return std::max(0.0, advance - run.textBounds().width);
}

void ColorTxt::dispose() {
    if (mProbe) mProbe->dispose();
    mProbe.reset();
    Sprite::dispose();
}

std::shared_ptr<ColorTxt> ColorTxt::create(engine::text::TextField* field, double gap) {
    if (field && !field->parent()) throw runtime::ArgumentError("ColorTxt: the text field to take over has no parent");
    auto txt = std::make_shared<ColorTxt>(field, gap);
    if (field) field->parent()->addChild(txt);
    return txt;
}

ColorTxt::ColorTxt(engine::text::TextField* field, double gap) : _hightGap(gap) {
    if (field) {
        setX(field->x());
        setY(field->y());
        size = _oldSize = runtime::toInt32(field->fontSize());
        defColor = _oldColor = field->color();
        _maxWidth = field->width();
        field->setText("");
    }
    _fontName = Global::NORMAL_FONT;
    setTxtArr({});
}

std::optional<ColorTxt::Mark> ColorTxt::Strfilter(const std::string& part) {
    std::vector<std::string> pieces = splitMarkup(part, 'x');
    if (pieces.size() != 2) return std::nullopt;
    double size = runtime::stringToNumber(pieces[0]);
    double color = runtime::stringToNumber("0x" + pieces[1]);
    if (std::isnan(size) || std::isnan(color)) return std::nullopt;
    return Mark{color, runtime::toInt32(size)};
}

bool ColorTxt::replacePlainRun(const std::string& text) {
    if (mPlainChars == 0 || numChildren() != 1 || charCount(text) != mPlainChars || !plainRun(text)) return false;
    auto* field = dynamic_cast<engine::text::TextField*>(getChildAt(0));
    // A style or font changed since is laid out anew.
    if (!field || mPlainFont != _fontName || mPlainSize != _oldSize || mPlainColor != _oldColor) return false;
    size = _oldSize;
    defColor = _oldColor;
    // Measured at the width a new run starts with, as the layout does.
    field->setWidth(kRunFieldWidth);
    field->setText(text);
    const runtime::Rectangle bounds = field->textBounds();
    field->setWidth(bounds.width + 20);
    _width = bounds.width + spaceBeyondBounds(*field, text);
    return true;
}

void ColorTxt::setTxt(const std::string& text) {
    if (replacePlainRun(text)) return;
    size = _oldSize;
    defColor = _oldColor;
    std::vector<std::string> parts = splitMarkup(text, '#');
    if (parts.front().empty()) parts.erase(parts.begin());
    // Slot 0 stays empty, as callers of the run list expect.
    runtime::Array runs{runtime::Value::null()};
    runtime::Value last;  // the run a later mark styles
    for (size_t i = 0; i < parts.size(); ++i) {
        std::optional<Mark> mark = Strfilter(parts[i]);
        if (!mark) {
            last = runtime::Value::object({{"text", runtime::Value(parts[i])}});
            runs.push_back(last);
        } else if (i == 0) {
            if (mark->size > 0) size = mark->size;
            defColor = mark->color;
        } else if (last.isMap()) {
            last.set("color", runtime::Value(mark->color));
            if (mark->size > 0) last.set("size", runtime::Value(mark->size));
        }
    }
    setTxtArr(runs);
    if (plainRun(text) && numChildren() == 1 && _row == 1) {
        mPlainChars = charCount(text);
        mPlainFont = _fontName;
        mPlainSize = _oldSize;
        mPlainColor = _oldColor;
    }
}

// How many characters fit on the rest of the line: a character counts when at
// least half of it fits. Measured by growing a row of reference glyphs.
int32_t ColorTxt::fitCount(engine::text::TextField& probe, double x) const {
    if (_maxWidth >= UNMEASURED_WIDTH) return MAX_RUN_CHARS;
    int32_t slack = runtime::toInt32(_maxWidth - x);
    int32_t over = 0;
    int32_t k = 0;
    std::string row;
    for (;; ++k) {
        row += MEASURE_CHAR;
        probe.setText(row);
        over = runtime::toInt32(probe.textBounds().width - (_maxWidth - x));
        if (over > 0 || k + 1 > MAX_MEASURED_CHARS - 1) break;
        slack = -over;
    }
    return k + (over <= slack ? 1 : 0);
}

void ColorTxt::setTxtArr(const runtime::Array& runs) {
    mPlainChars = 0;
    removeChildren(0, -1, false);
    _row = 1;
    _width = 0;
    double x = 0, y = 0, h = 0;
    std::optional<std::string> rest;  // the part of runs[i] still to place
    size_t i = 0;
    while (i < runs.size()) {
        runtime::Value r = runs[i];
        if (r.isNullish()) {
            ++i;
            continue;
        }
        auto field = std::make_shared<TextFieldC>(kRunFieldWidth, kRunFieldHeight, "", Global::NORMAL_FONT,
                                                  ColorTxt2::runSize(r, size), runtime::toUint32(defColor), true);
        std::string t = rest ? *rest : r.get("text").toString();
        const std::string& nick = Config::AccountInfo::nickName;
        bool ownName = !nick.empty() && t == nick;

        int32_t n = fitCount(*field, x);
        // A box narrower than half a glyph would never place anything: the start
        // of a line always takes at least one character.
        if (x == 0) n = std::max(n, 1);

        field->setX(x);
        field->setY(y);
        field->setHAlign("left");
        field->setColor(ColorTxt2::runColor(r, defColor));
        field->setFontName(ownName ? Global::SPECIAL_FONT : _fontName);

        std::u32string chars = runtime::utf8ToCodePoints(t);
        if (size_t(n) < chars.size()) {
            field->setText(runtime::codePointsToUtf8(std::u32string_view(chars).substr(0, n)));
            rest = runtime::codePointsToUtf8(std::u32string_view(chars).substr(n));
            if (r.isMap()) r.set("text", runtime::Value(*rest));
            addChild(field);
            runtime::Rectangle bounds = field->textBounds();
            field->setWidth(bounds.width + 20);
            x += bounds.width;
            _width = std::max(_width, x);
            h = std::max(h, bounds.height);
            y += h + _hightGap;
            ++_row;
            x = 0;
            h = 0;
        } else {
            field->setText(t);
            addChild(field);
            runtime::Rectangle bounds = field->textBounds();
            h = std::max(h, bounds.height);
            field->setWidth(bounds.width + 20);
            x += bounds.width + spaceBeyondBounds(*field, t);
            _width = std::max(_width, x);
            rest.reset();
            ++i;
        }
    }
}

}  // namespace common::Consts
