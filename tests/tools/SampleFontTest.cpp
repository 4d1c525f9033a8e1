// The game's bitmap font as the sample bundle generator draws it: which
// characters it collects from texts and sources, its refusal of a character the
// device font cannot draw, and the generated font against this source tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "display/text/BitmapChar.h"
#include "display/text/BitmapFont.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/text/FontEngine.h"
#include "tests/support/FakeTexture.h"
#include "tests/support/TempDir.h"
#include "tools/samplebundle/SampleFont.h"

namespace {

namespace fs = std::filesystem;
using samplebundle::NeededChars;

// Fixed metrics that lack one character, as a font without a script would.
class FontWithout : public runtime::FixedMetricsFontEngine {
public:
    explicit FontWithout(char32_t missing) : mMissing(missing) {}
    bool hasGlyph(char32_t c, const runtime::TextFormat&) override { return c != mMissing; }

private:
    char32_t mMissing;
};

std::string collected(const NeededChars& chars) {
    std::string out;
    for (const auto& [c, where] : chars) out += runtime::codePointsToUtf8(std::u32string(1, c)) + "@" + where + " ";
    return out;
}

TEST(SampleFontTest, StringLiteralsAreCollectedAndCommentsAndCharacterLiteralsSkipped) {
    struct Case {
        const char* what;
        std::string source;
        std::string chars;
    } cases[] = {
        {"a literal, its line", "int a;\nconst char* t = \"\xE5\x93\x88 x\";", "\xE5\x93\x88@f.cpp:2 "},
        {"comments", "// \xE4\xB8\xAD\n/* \xE4\xB8\xAD\n\xE4\xB8\xAD */ auto s = \"\xC3\xA9\";", "\xC3\xA9@f.cpp:3 "},
        {"an escaped quote stays inside", "f(\"a\\\"\xE5\x93\x88\"); // \xE4\xB8\xAD", "\xE5\x93\x88@f.cpp:1 "},
        {"a quote as a character", "c = '\"'; s = \"\xC3\xA9\"; // \"\xE4\xB8\xAD\"", "\xC3\xA9@f.cpp:1 "},
        {"digit separators", "n = 1'000'000; s = \"\xC3\xA9\";", "\xC3\xA9@f.cpp:1 "},
        {"a raw literal over lines", "s = R\"x(\n\"\xE5\x93\x88)x\";\nt = \"\xC3\xA9\";",
         "\xC3\xA9@f.cpp:3 \xE5\x93\x88@f.cpp:2 "},
        {"plain ASCII is not listed", "s = \"abc [1]\";", ""},
        {"universal character names", "s = \"\\u00D7\\n\\U0001F600\\\\u4e2d\";", "\xC3\x97@f.cpp:1 \xF0\x9F\x98\x80@f.cpp:1 "},
    };
    for (const Case& c : cases) {
        NeededChars chars;
        samplebundle::collectQuoted(c.source, "f.cpp", chars);
        EXPECT_EQ(collected(chars), c.chars) << c.what;
    }
}

TEST(SampleFontTest, TextFilesGiveEveryCharacterAndJsonEscapes) {
    testsupport::TempDir dir;
    dir.write("data/lang.tsv", "# notes\n1\tOK\n2\t\xE4\xBC\xA0\xE9\x80\x92\n");
    dir.write("data/game/answers.json", "{\"name\": \"\\u54c8\\\\u4e2d \\ud83d\\ude00\"}");
    dir.write("data/notes.md", "\xE4\xB8\x80");  // not a text the game reads
    NeededChars chars;
    samplebundle::collectFolder(fs::path(dir.path()) / "data", chars);
    EXPECT_EQ(collected(chars),
              "\xE4\xBC\xA0@data/lang.tsv:3 \xE5\x93\x88@data/game/answers.json:1 \xE9\x80\x92@data/lang.tsv:3 "
              "\xF0\x9F\x98\x80@data/game/answers.json:1 ");
}

TEST(SampleFontTest, EveryCollectedCharacterGetsAGlyphAndAnUndrawableOneStopsTheGenerator) {
    NeededChars chars{{U'\u54C8', "core/ColorTxt.h:28"}, {U'\u4F20', "lang.tsv:9"}};
    runtime::FixedMetricsFontEngine fonts;
    samplebundle::BitmapFontFiles files = samplebundle::drawBitmapFont("Probe", chars, fonts, "Verdana", 20);
    auto sheet = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(files.picture.data()),
                                             files.picture.size());
    ASSERT_TRUE(sheet) << sheet.error;
    runtime::XML descriptor(files.descriptor);
    engine::text::BitmapFont font(
        std::make_shared<testdisplay::FakeTexture>(sheet.bitmap->width(), sheet.bitmap->height()), &descriptor);
    EXPECT_EQ(font.name(), "Probe");
    EXPECT_EQ(font.size(), 20);
    EXPECT_EQ(font.lineHeight(), 20);
    for (char32_t c : std::u32string(U"\u54C8\u4F20 az[]()!~")) {
        engine::text::BitmapChar* glyph = font.getChar(static_cast<int32_t>(c));
        ASSERT_TRUE(glyph) << static_cast<int>(c);
        EXPECT_EQ(glyph->xAdvance(), 10) << static_cast<int>(c);
        if (c == U' ') continue;
        // The fixed engine's box, from the ascent at the line's top to the descent.
        EXPECT_EQ(glyph->width(), 10) << static_cast<int>(c);
        EXPECT_EQ(glyph->yOffset(), 0) << static_cast<int>(c);
        EXPECT_EQ(glyph->height(), 20) << static_cast<int>(c);
    }

    FontWithout noHa(U'\u54C8');
    try {
        samplebundle::drawBitmapFont("Probe", chars, noHa, "Verdana", 20);
        FAIL() << "a character the font lacks was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the font Verdana has no glyph for \"\xE5\x93\x88\" (U+54C8), used in core/ColorTxt.h:28");
    }
}

// Ink narrower than the pen's advance, as a digit's is: a stroke two pixels wide
// in the middle of its advance, and one left of the pen as an italic's hook.
class NarrowInkFont : public runtime::FixedMetricsFontEngine {
public:
    void render(char32_t c, const runtime::TextFormat& f, double penX, double baseline,
                const std::function<void(int32_t, int32_t, uint8_t)>& plot) override {
        if (c == U' ') return;
        const int32_t pen = static_cast<int32_t>(penX), from = c == U'j' ? -1 : 4;
        for (int32_t y = static_cast<int32_t>(baseline - f.size * 0.6); y < baseline; ++y)
            for (int32_t x = from; x < from + 2; ++x) plot(pen + x, y, 255);
    }
};

// A glyph's box runs from the pen to its advance whatever its ink covers, so a
// field of digits measures to where the next character starts: a coloured run
// set after it neither touches nor overlaps it.
TEST(SampleFontTest, AGlyphsBoxSpansItsAdvanceAndKeepsInkOutsideIt) {
    NarrowInkFont fonts;
    samplebundle::BitmapFontFiles files = samplebundle::drawBitmapFont("Probe", {}, fonts, "Verdana", 20);
    runtime::XML descriptor(files.descriptor);
    engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(512, 512), &descriptor);
    struct Case {
        char32_t c;
        double xOffset, width;
    } cases[] = {{U'1', 0, 10}, {U'j', -1, 11}, {U' ', 0, 10}};
    for (const Case& k : cases) {
        const engine::text::BitmapChar* glyph = font.getChar(static_cast<int32_t>(k.c));
        ASSERT_TRUE(glyph) << static_cast<int>(k.c);
        EXPECT_EQ(glyph->xAdvance(), 10) << static_cast<int>(k.c);
        EXPECT_EQ(glyph->xOffset(), k.xOffset) << static_cast<int>(k.c);
        EXPECT_EQ(glyph->width(), k.width) << static_cast<int>(k.c);
    }
}

// A CJK face: every wide character advances a whole em; an ideograph's ink fills
// it, a punctuation mark's holds the left third.
class WideFont : public runtime::FixedMetricsFontEngine {
public:
    double advance(char32_t c, const runtime::TextFormat& f) override { return c >= 0x3000 ? f.size : f.size * 0.5; }
    void render(char32_t c, const runtime::TextFormat& f, double penX, double baseline,
                const std::function<void(int32_t, int32_t, uint8_t)>& plot) override {
        if (c < 0x3000) return FixedMetricsFontEngine::render(c, f, penX, baseline, plot);
        const int32_t pen = static_cast<int32_t>(penX), to = c == U'\u503C' ? 19 : 7;
        for (int32_t y = static_cast<int32_t>(baseline - f.size * 0.6); y < baseline; ++y)
            for (int32_t x = 1; x < to; ++x) plot(pen + x, y, 255);
    }
};

// The bitmap font wraps a line where a glyph's box passes the field's end, one
// character back: a closing mark whose blank half alone passes it stays on its
// line, where an ideograph goes to the next.
TEST(SampleFontTest, WideClosingPunctuationHangsPastTheLinesEndRatherThanStandAlone) {
    WideFont fonts;
    NeededChars chars;
    for (char32_t c : {U'\u503C', U'\uFF1F', U'\u3002', U'\u3001', U'\uFF0C'}) chars.emplace(c, "lang.tsv:1");
    samplebundle::BitmapFontFiles files = samplebundle::drawBitmapFont("Probe", chars, fonts, "Verdana", 20);
    runtime::XML descriptor(files.descriptor);
    engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(512, 512), &descriptor);
    struct Case {
        const char* text;
        size_t lines;
    } cases[] = {{"值值？", 1}, {"值值。", 1}, {"值值、", 1}, {"值值，", 1}, {"值值值", 2}};
    for (const Case& k : cases) {
        const auto& located = font.arrangeChars(50, 200, k.text, -1, "center", "top", false, false);
        ASSERT_EQ(located.size(), 3u) << k.text;
        std::set<double> rows;
        for (const auto* l : located) rows.insert(l->y);
        EXPECT_EQ(rows.size(), k.lines) << k.text;
    }
    // Its advance, which centres a line, stays the em.
    EXPECT_EQ(font.getChar(0xFF1F)->xAdvance(), 20);
}

// The device font's metrics at 24 px: ascent and descent 29 px together, with a
// band above the ink, as WenQuanYi Micro Hei has.
class TallFont : public runtime::FixedMetricsFontEngine {
public:
    runtime::FontMetrics metrics(const runtime::TextFormat& f) override { return {f.size * 0.95, f.size * 0.25}; }
};

// A field 1.1 times its font size high (the battle's gain pop-up: 250 x 40 at
// 36 px, not scaled) holds a line of the font; the glyphs move up by half of
// what the line lost.
TEST(SampleFontTest, ALineIsNoTallerThanTheEmAndATwelfth) {
    TallFont fonts;
    samplebundle::BitmapFontFiles files = samplebundle::drawBitmapFont("Probe", {}, fonts, "Verdana", 24);
    runtime::XML descriptor(files.descriptor);
    engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(512, 512), &descriptor);
    EXPECT_EQ(font.lineHeight(), 26);
    // The fixed engine's box starts 19 px above the baseline, at 23 px on the 29 px line.
    const engine::text::BitmapChar* glyph = font.getChar('a');
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->yOffset(), 23 - 19 - 1);

    EXPECT_FALSE(font.arrangeChars(250, 40, "+ 120", 36, "left", "center", false, true).empty());
    EXPECT_TRUE(font.lastLayoutFits());
}

// The bundle the build wrote covers the texts of this tree: the sample data, the
// features' and every client folder's string literals.
TEST(SampleFontTest, TheGeneratedFontDrawsEveryTextOfTheSampleWorldAndTheClient) {
    const fs::path root = VELMORA_SOURCE_DIR;
    NeededChars chars;
    samplebundle::collectFolder(root / "tools" / "samplebundle" / "data", chars);
    for (const fs::path& folder : samplebundle::clientFolders(root)) samplebundle::collectFolder(folder, chars);
    EXPECT_TRUE(chars.count(U'\u54C8'));  // the character text height is measured with
    // The local server's notices reach the screen as it writes them.
    const auto folders = samplebundle::clientFolders(root);
    EXPECT_NE(std::find(folders.begin(), folders.end(), root / "server"), folders.end());

    auto read = [](const std::string& rel) {
        std::ifstream in(std::string(VELMORA_SAMPLE_BUNDLE) + "/" + rel, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    runtime::XML descriptor(read("Assets/font/QV_Font.fnt"));
    engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(512, 512), &descriptor);
    for (const auto& [c, where] : chars)
        EXPECT_TRUE(font.getChar(static_cast<int32_t>(c)))
            << runtime::codePointsToUtf8(std::u32string(1, c)) << " of " << where;
    for (char32_t c = 0x20; c < 0x7F; ++c) EXPECT_TRUE(font.getChar(static_cast<int32_t>(c))) << static_cast<int>(c);
}

}  // namespace
