#include "tools/samplebundle/SampleFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <unicode/uchar.h>
#include <vector>

#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/text/FontEngine.h"

namespace samplebundle {

namespace {

// Below this every character is drawn anyway (printable ASCII) or is no text.
constexpr char32_t kFirstCollected = 0xA0;

void note(char32_t c, const std::string& name, int line, NeededChars& chars) {
    if (c >= kFirstCollected) chars.emplace(c, name + ":" + std::to_string(line));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code of "\uXXXX" at text[i] (i at the backslash), or -1.
int32_t jsonEscape(const std::string& text, size_t i) {
    if (i + 6 > text.size() || text[i + 1] != 'u') return -1;
    int32_t code = 0;
    for (size_t k = i + 2; k < i + 6; ++k) {
        int d = hexDigit(text[k]);
        if (d < 0) return -1;
        code = code * 16 + d;
    }
    return code;
}

std::string hexOf(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

struct Glyph {
    char32_t code;
    int left = 0, top = 0, width = 0, height = 0;  // box of ink and advance, from the pen at the baseline
    int advance = 0;
    std::vector<uint8_t> coverage = {};            // width x height
    int x = 0, y = 0;                              // place in the sheet
};

// Wide punctuation that may not start a line ("，", "。", "、", "？", "："): its
// ink sits in the left of its advance.
bool closesWide(char32_t c) {
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    if (width != U_EA_WIDE && width != U_EA_FULLWIDTH) return false;
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK)) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_NONSTARTER: return true;
        default: return false;
    }
}

Glyph drawGlyph(char32_t c, runtime::FontEngine& fonts, const runtime::TextFormat& format) {
    struct Dot {
        int32_t x, y;
        uint8_t coverage;
    };
    std::vector<Dot> dots;
    fonts.render(c, format, 0, 0, [&](int32_t x, int32_t y, uint8_t coverage) { dots.push_back({x, y, coverage}); });
    Glyph g{c};
    g.advance = static_cast<int>(std::lround(fonts.advance(c, format)));
    // The box spans the pen's whole advance, not its ink alone: a field measured
    // by its glyphs' boxes then ends where the next character starts, so a run of
    // one colour set beside another keeps the font's own spacing. A blank keeps a
    // one-row box of its advance. Wide closing punctuation ends its box at its
    // ink: a line is cut where a box passes its end, one character at a time,
    // so a box to the advance would send a "？" that ends a full line alone to
    // the next; its blank half hangs past the end instead.
    int32_t x0 = 0, x1 = closesWide(c) ? -1 : g.advance - 1;
    int32_t y0 = dots.empty() ? 0 : dots[0].y, y1 = y0;
    for (const Dot& d : dots) {
        x0 = std::min(x0, d.x);
        x1 = std::max(x1, d.x);
        y0 = std::min(y0, d.y);
        y1 = std::max(y1, d.y);
    }
    if (x1 < x0) return g;
    g.left = x0;
    g.top = y0;
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    g.coverage.assign(static_cast<size_t>(g.width * g.height), 0);
    for (const Dot& d : dots) g.coverage[static_cast<size_t>((d.y - y0) * g.width + (d.x - x0))] = d.coverage;
    return g;
}

}  // namespace

void collectText(const fs::path& file, const std::string& name, NeededChars& chars) {
    const Bytes text = readText(file);
    const bool json = file.extension() == ".json";
    int line = 1;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* begin = p;
    const auto* end = p + text.size();
    while (p < end) {
        if (*p == '\n') ++line;
        if (json && *p == '\\') {
            const size_t at = static_cast<size_t>(p - begin);
            int32_t code = jsonEscape(text, at);
            if (code >= 0xD800 && code < 0xDC00 && text.compare(at + 6, 1, "\\") == 0) {
                int32_t low = jsonEscape(text, at + 6);
                if (low >= 0xDC00 && low < 0xE000) {
                    note(static_cast<char32_t>(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00)), name, line, chars);
                    p += 12;
                    continue;
                }
            }
            if (code >= 0) {
                note(static_cast<char32_t>(code), name, line, chars);
                p += 6;
                continue;
            }
            p += 2;  // an escaped quote or backslash
            continue;
        }
        note(runtime::decodeUtf8(p, end), name, line, chars);
    }
}

void collectQuoted(const std::string& source, const std::string& name, NeededChars& chars) {
    const size_t n = source.size();
    int line = 1;
    size_t i = 0;
    // `escapes`: "\u00D7" and "\U0001F600" name a character too (not in raw literals).
    auto take = [&](size_t from, size_t to, bool escapes) {
        const auto* p = reinterpret_cast<const unsigned char*>(source.data()) + from;
        const auto* end = reinterpret_cast<const unsigned char*>(source.data()) + to;
        int at = line;
        while (p < end) {
            if (*p == '\n') ++at;
            if (escapes && *p == '\\' && p + 1 < end) {
                const size_t digits = p[1] == 'u' ? 4 : p[1] == 'U' ? 8 : 0;
                char32_t code = 0;
                size_t k = 0;
                for (; digits && k < digits && p + 2 + k < end && hexDigit(static_cast<char>(p[2 + k])) >= 0; ++k)
                    code = code * 16 + static_cast<char32_t>(hexDigit(static_cast<char>(p[2 + k])));
                if (digits && k == digits) note(code, name, at, chars);
                p += 2 + (digits && k == digits ? digits : 0);
                continue;
            }
            note(runtime::decodeUtf8(p, end), name, at, chars);
        }
    };
    auto countLines = [&](size_t from, size_t to) {
        line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(from),
                                            source.begin() + static_cast<std::ptrdiff_t>(std::min(to, n)), '\n'));
    };
    while (i < n) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            i = std::min(source.find('\n', i), n);
        } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            size_t close = source.find("*/", i + 2);
            close = close == std::string::npos ? n : close + 2;
            countLines(i, close);
            i = close;
        } else if (c == 'R' && i + 1 < n && source[i + 1] == '"') {
            // A raw literal: R"delim( ... )delim".
            size_t open = source.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string closing = ")" + source.substr(i + 2, open - i - 2) + "\"";
            size_t close = source.find(closing, open + 1);
            if (close == std::string::npos) close = n;
            take(open + 1, close, false);
            countLines(i, close);
            i = std::min(close + closing.size(), n);
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1]))))) {
            // A literal up to its unescaped closing quote (a quote after a digit separates digits).
            size_t k = i + 1;
            while (k < n && source[k] != c && source[k] != '\n') k += source[k] == '\\' ? 2 : 1;
            k = std::min(k, n);
            if (c == '"') take(i + 1, k, true);
            i = k + 1;
        } else {
            ++i;
        }
    }
}

void collectFolder(const fs::path& folder, NeededChars& chars) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the first place named is the same on every run
    for (const fs::path& file : files) {
        const std::string ext = file.extension().string();
        const std::string name = fs::relative(file, folder.parent_path()).generic_string();
        if (ext == ".cpp" || ext == ".h")
            collectQuoted(readText(file), name, chars);
        else if (ext == ".tsv" || ext == ".xml" || ext == ".json" || ext == ".txt")
            collectText(file, name, chars);
    }
}

std::vector<fs::path> clientFolders(const fs::path& root) {
    std::vector<std::string> entries;
    std::istringstream lines(readText(root / "scripts" / "layers.txt"));
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (!line.empty() && line[0] != '#') entries.push_back(line);
    }
    std::vector<fs::path> folders;
    for (const std::string& entry : entries) {
        const bool inner = std::any_of(entries.begin(), entries.end(), [&](const std::string& outer) {
            return entry.size() > outer.size() && entry.compare(0, outer.size() + 1, outer + "/") == 0;
        });
        if (!inner) folders.push_back(root / entry);
    }
    // The local server's refusals and notices are shown to the player as they come.
    if (fs::is_directory(root / "server")) folders.push_back(root / "server");
    return folders;
}

BitmapFontFiles drawBitmapFont(const std::string& face, const NeededChars& chars, runtime::FontEngine& fonts,
                               const std::string& family, int size) {
    const runtime::TextFormat format(family, size);
    std::vector<Glyph> glyphs;
    for (char32_t c = 0x20; c < 0x7F; ++c) glyphs.push_back(drawGlyph(c, fonts, format));
    for (const auto& [c, where] : chars) {
        if (!fonts.hasGlyph(c, format))
            throw std::runtime_error("the font " + family + " has no glyph for \"" +
                                     runtime::codePointsToUtf8(std::u32string(1, c)) + "\" (" + hexOf(c) +
                                     "), used in " + where);
        glyphs.push_back(drawGlyph(c, fonts, format));
    }

    // Rows of glyphs two pixels apart, so filtering never reaches a neighbour.
    constexpr int kWidth = 512, kGap = 2;
    int x = kGap, y = kGap, rowHeight = 0;
    for (Glyph& g : glyphs) {
        if (x + g.width + kGap > kWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        g.x = x;
        g.y = y;
        x += g.width + kGap;
        rowHeight = std::max(rowHeight, g.height);
    }
    int height = 1;
    while (height < y + rowHeight + kGap) height *= 2;

    BitmapData sheet(kWidth, height, true, 0x00000000);
    for (const Glyph& g : glyphs)
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) {
                const uint32_t alpha = g.coverage[static_cast<size_t>(row * g.width + col)];
                if (alpha) sheet.setPixel32(g.x + col, g.y + row, alpha << 24 | 0xFFFFFF);
            }

    const runtime::FontMetrics metrics = fonts.metrics(format);
    // The CJK face's ascent leaves a band above its ink: a line no taller than the
    // em and a twelfth keeps a field 1.1 times the font size high one line high,
    // with the glyphs moved up by half of what the line lost, so they stay centred.
    const int natural = static_cast<int>(std::ceil(metrics.ascent + metrics.descent));
    const int lineHeight = std::min(natural, size + size / 12);
    const int base = static_cast<int>(std::lround(metrics.ascent)) - (natural - lineHeight) / 2;
    const std::string file = face + ".png";
    pugi::xml_document doc;
    pugi::xml_node font = doc.append_child("font");
    pugi::xml_node info = font.append_child("info");
    info.append_attribute("face") = face.c_str();
    info.append_attribute("size") = size;
    pugi::xml_node common = font.append_child("common");
    common.append_attribute("lineHeight") = lineHeight;
    common.append_attribute("base") = base;
    common.append_attribute("scaleW") = kWidth;
    common.append_attribute("scaleH") = height;
    common.append_attribute("pages") = 1;
    pugi::xml_node page = font.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = file.c_str();
    pugi::xml_node list = font.append_child("chars");
    list.append_attribute("count") = static_cast<int>(glyphs.size());
    for (const Glyph& g : glyphs) {
        pugi::xml_node ch = list.append_child("char");
        ch.append_attribute("id") = static_cast<int>(g.code);
        ch.append_attribute("x") = g.x;
        ch.append_attribute("y") = g.y;
        ch.append_attribute("width") = g.width;
        ch.append_attribute("height") = g.height;
        ch.append_attribute("xoffset") = g.left;
        ch.append_attribute("yoffset") = g.top + base;
        ch.append_attribute("xadvance") = g.advance;
        ch.append_attribute("page") = 0;
        ch.append_attribute("chnl") = 15;
    }
    std::ostringstream xml;
    doc.save(xml, "  ", pugi::format_default | pugi::format_no_declaration);
    Bytes text = xml.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return {png(sheet), text};
}

namespace {

// `colour` laid over the pixel at `coverage` (0-255).
void blend(BitmapData& bitmap, int32_t x, int32_t y, uint32_t colour, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height() || coverage == 0) return;
    const uint32_t under = bitmap.getPixel32(x, y);
    const double t = coverage / 255.0;
    const uint32_t mixed = mix(under, colour | 0xFF000000, t);
    const uint32_t alpha = std::max(under >> 24, static_cast<uint32_t>(coverage));
    bitmap.setPixel32(x, y, (mixed & 0x00FFFFFF) | alpha << 24);
}

}  // namespace

void drawCaption(BitmapData& bitmap, runtime::FontEngine& fonts, const std::string& family, const std::string& text,
                 const Rectangle& box, int size, uint32_t colour, uint32_t shade) {
    const std::u32string chars = runtime::utf8ToCodePoints(text);
    for (; size > 6; --size) {
        const runtime::TextFormat format(family, size);
        double width = 0;
        for (char32_t c : chars) width += fonts.advance(c, format);
        if (width <= box.width || size == 7) break;
    }
    const runtime::TextFormat format(family, size);
    for (char32_t c : chars)
        if (!fonts.hasGlyph(c, format))
            throw std::runtime_error("the font " + family + " has no glyph for \"" +
                                     runtime::codePointsToUtf8(std::u32string(1, c)) + "\" of " + text);
    double width = 0;
    for (char32_t c : chars) width += fonts.advance(c, format);
    const runtime::FontMetrics m = fonts.metrics(format);
    const double baseline = box.y + (box.height - (m.ascent + m.descent)) / 2 + m.ascent;
    for (const auto& [ink, dx] : {std::pair{shade, 1}, std::pair{colour, 0}}) {
        double pen = box.x + (box.width - width) / 2 + dx;
        for (char32_t c : chars) {
            fonts.render(c, format, pen, baseline + dx, [&, ink = ink](int32_t x, int32_t y, uint8_t coverage) {
                blend(bitmap, x, y, ink, coverage);
            });
            pen += fonts.advance(c, format);
        }
    }
}

}  // namespace samplebundle
