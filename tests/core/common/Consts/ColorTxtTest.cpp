#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/text/FontEngine.h"
#include "services/common/Consts/ColorTxt2.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/support/FakeTexture.h"

using common::Consts::ColorTxt;
using common::Consts::ColorTxt2;
using engine::text::TextField;

namespace {

// Glyphs of fixed metrics: every character advances half the font size.
class ColorTxtTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        previousFonts = runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
        startEngine();
    }
    void TearDown() override {
        Config::AccountInfo::nickName.clear();
        EngineFixture::TearDown();
        runtime::FontEngine::setCurrent(previousFonts);
    }

    struct Piece {
        std::string text;
        uint32_t color;
        double size;
        bool operator==(const Piece&) const = default;
    };
    static std::vector<Piece> pieces(const engine::display::Sprite& txt) {
        std::vector<Piece> out;
        for (int32_t i = 0; i < txt.numChildren(); ++i) {
            auto* f = dynamic_cast<TextField*>(txt.getChildAt(i));
            out.push_back({f->text(), f->color(), f->fontSize()});
        }
        return out;
    }
    static TextField& field(const engine::display::Sprite& txt, int32_t i) {
        return *dynamic_cast<TextField*>(txt.getChildAt(i));
    }
    // Runs of the given texts, each in the default colour and size.
    static runtime::Array plainRuns(std::initializer_list<const char*> texts) {
        runtime::Array out;
        for (const char* t : texts) out.push_back(runtime::Value::object({{"text", runtime::Value(t)}}));
        return out;
    }
    static std::string repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }

    std::shared_ptr<runtime::FontEngine> previousFonts;
};

constexpr uint32_t kWhite = 0xffffff;

}  // namespace

TEST_F(ColorTxtTest, MarksStyleTheRunBeforeThemOrTheWholeText) {
    struct Case {
        const char* text;
        std::vector<Piece> shown;
        int32_t size;  // the default style afterwards
        uint32_t color;
    } cases[] = {
        {"a##b", {{"a", kWhite, 18}, {"", kWhite, 18}, {"b", kWhite, 18}}, 18, kWhite},
        {"20xff0000#Hello", {{"Hello", 0xff0000, 20}}, 20, 0xff0000},
        {"#20xff0000#Hello", {{"Hello", 0xff0000, 20}}, 20, 0xff0000},
        {"a#0xff0000#24x00ff00#b", {{"a", 0x00ff00, 24}, {"b", kWhite, 18}}, 18, kWhite},
        {"n#3x4#m", {{"n", 0x000004, 3}, {"m", kWhite, 18}}, 18, kWhite},
        {"7#0x00ff00#人同时探索", {{"7", 0x00ff00, 18}, {"人同时探索", kWhite, 18}}, 18, kWhite},
        {"end#24xff0000#", {{"end", 0xff0000, 24}, {"", kWhite, 18}}, 18, kWhite},
        {"a#0x000000#", {{"a", kWhite, 18}, {"", kWhite, 18}}, 18, kWhite},  // colour 0 is the default
        {"0xffcc00", {}, 18, 0xffcc00},                                      // a mark alone shows nothing
        {"#0xffcc00#b#0x00ff00#", {{"b", 0x00ff00, 18}, {"", 0xffcc00, 18}}, 18, 0xffcc00},
        {"1x2x3#0x#zzxq#b",
         {{"1x2x3", kWhite, 18}, {"0x", kWhite, 18}, {"zzxq", kWhite, 18}, {"b", kWhite, 18}},
         18,
         kWhite},
        {"0x00ff00#0xff0000#c", {{"c", 0x00ff00, 18}}, 18, 0x00ff00},  // no run yet: the second mark is ignored
        {"plain", {{"plain", kWhite, 18}}, 18, kWhite},
        {"", {}, 18, kWhite},
    };
    ColorTxt txt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        txt.setTxt(c.text);  // each starts from the restored default style
        EXPECT_EQ(pieces(txt), c.shown);
        EXPECT_EQ(txt.size, c.size);
        EXPECT_EQ(txt.defColor, c.color);
        EXPECT_EQ(txt._row, 1);
    }
}

TEST_F(ColorTxtTest, WrapsWhereHalfACharacterStillFits) {
    ColorTxt txt;
    txt._maxWidth = 300;
    txt._hightGap = 5;
    // "哈" is 24 wide at size 48: 12 fit exactly, the 13th overflows by half a glyph.
    runtime::Value run =
        runtime::Value::object({{"text", runtime::Value(repeat("哈", 20))}, {"size", runtime::Value(48)}});
    txt.setTxtArr({run});
    ASSERT_EQ(txt.numChildren(), 2);
    EXPECT_EQ(field(txt, 0).text(), repeat("哈", 13));
    EXPECT_EQ(field(txt, 1).text(), repeat("哈", 7));
    // The caller's record keeps the part that went on.
    EXPECT_EQ(run.get("text").toString(), repeat("哈", 7));
    EXPECT_EQ(txt._row, 2);
    EXPECT_DOUBLE_EQ(txt._width, field(txt, 0).textBounds().width);
    EXPECT_EQ(field(txt, 1).x(), 0);
    EXPECT_DOUBLE_EQ(field(txt, 1).y(), field(txt, 0).textBounds().height + 5);
    EXPECT_DOUBLE_EQ(field(txt, 0).width(), field(txt, 0).textBounds().width + 20);

    // A run that follows on the same line gets only the rest of the width.
    txt.setTxtArr({runtime::Value::object({{"text", runtime::Value("ab")}, {"size", runtime::Value(48)}}),
                   runtime::Value::null(),
                   runtime::Value::object({{"text", runtime::Value(repeat("c", 20))}, {"size", runtime::Value(48)}})});
    ASSERT_EQ(txt.numChildren(), 3);
    EXPECT_EQ(field(txt, 1).x(), field(txt, 0).textBounds().width);
    EXPECT_EQ(field(txt, 1).text(), repeat("c", 11));
    EXPECT_EQ(field(txt, 2).text(), repeat("c", 9));
}

TEST_F(ColorTxtTest, WideBoxesBreakOnlyAfterEightHundredCharacters) {
    ColorTxt txt;
    txt.setTxtArr({runtime::Value::object({{"text", runtime::Value(repeat("a", 801))}, {"size", runtime::Value(2)}})});
    ASSERT_EQ(txt.numChildren(), 2);
    EXPECT_EQ(field(txt, 0).text().size(), 800u);
    EXPECT_EQ(field(txt, 1).text(), "a");
}

TEST_F(ColorTxtTest, ABoxNarrowerThanHalfAGlyphStillEnds) {
    ColorTxt txt;
    txt._maxWidth = 5;
    txt.setTxt("48xffffff#abc");
    EXPECT_EQ(pieces(txt), (std::vector<Piece>{{"a", kWhite, 48}, {"b", kWhite, 48}, {"c", kWhite, 48}}));
    EXPECT_EQ(txt._row, 3);
}

TEST_F(ColorTxtTest, ThePlayersOwnNameUsesTheSystemFont) {
    Config::AccountInfo::nickName = "Mira";
    ColorTxt txt;
    txt.setTxt("Mira#30x00ff00#hi");
    ASSERT_EQ(txt.numChildren(), 2);
    EXPECT_EQ(field(txt, 0).fontName(), "Verdana");
    EXPECT_EQ(field(txt, 0).fontSize(), 26);
    EXPECT_EQ(field(txt, 1).fontName(), "QV_Font");
    txt.setFontName("Other");
    txt.setTxt("hi");
    EXPECT_EQ(field(txt, 0).fontName(), "Other");
}

TEST_F(ColorTxtTest, TakesOverATextFieldOfALayout) {
    auto window = std::make_shared<engine::display::Sprite>();
    auto label = std::make_shared<TextField>(240, 30, "old", "QV_Font", 22.7, 0x123456);
    label->setX(15);
    label->setY(40);
    window->addChild(label);
    window->addChild(std::make_shared<engine::display::Sprite>());
    auto txt = ColorTxt::create(label.get(), 7);
    EXPECT_EQ(window->getChildAt(2), txt.get());
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(txt->x(), 15);
    EXPECT_EQ(txt->y(), 40);
    EXPECT_EQ(txt->size, 22);
    EXPECT_EQ(txt->_oldSize, 22);
    EXPECT_EQ(txt->defColor, 0x123456);
    EXPECT_EQ(txt->_maxWidth, 240);
    EXPECT_EQ(txt->_hightGap, 7);
    txt->setTxt("20xff0000#a");
    txt->setTxt("b");
    EXPECT_EQ(pieces(*txt), (std::vector<Piece>{{"b", 0x123456, 22}}));

    TextField loose(100, 20, "keep");
    EXPECT_THROW(ColorTxt::create(&loose), runtime::ArgumentError);
    EXPECT_EQ(loose.text(), "keep");
    EXPECT_THROW(ColorTxt2::create(&loose), runtime::ArgumentError);
}

TEST_F(ColorTxtTest, ReadyMadeRunsStandOnLinesOfTheirOwn) {
    ColorTxt2 txt(nullptr, 4);
    txt.setTxtArr(
        {runtime::Value::object({{"text", runtime::Value("A")}}),
         runtime::Value::object(
             {{"text", runtime::Value("B")}, {"size", runtime::Value(30)}, {"color", runtime::Value(0xff0000)}}),
         runtime::Value::object({{"text", runtime::Value("C")}})});
    EXPECT_EQ(pieces(txt), (std::vector<Piece>{{"A", kWhite, 18}, {"B", 0xff0000, 30}, {"C", kWhite, 18}}));
    double h1 = field(txt, 0).textBounds().height, h2 = field(txt, 1).textBounds().height;
    EXPECT_EQ(field(txt, 0).y(), 0);
    EXPECT_DOUBLE_EQ(field(txt, 1).y(), h1 + 4);
    EXPECT_DOUBLE_EQ(field(txt, 2).y(), h1 + h2 + 8);
}

// Text bounds need not cover spaces at the ends of a run (a bitmap font's
// cover inked glyphs only); the next run still starts one space further on.
TEST_F(ColorTxtTest, SpacesAtTheEndsOfARunKeepItsNeighbourApart) {
    struct Case {
        std::initializer_list<const char*> texts;
        double spaces;  // how far the second run moves from where "cost" and "9/22" touch
    };
    const Case cases[] = {{{"cost ", "9/22"}, 1}, {{"cost  ", "9/22"}, 2}, {{"cost", " 9/22"}, 0}};
    for (const char* font : {"Verdana", engine::text::BitmapFont::MINI}) {
        SCOPED_TRACE(font);
        ColorTxt txt;
        txt._maxWidth = 1000;  // one line, nothing measured for wrapping
        txt.setFontName(font);
        txt.setTxtArr(plainRuns({"00", "0 0"}));
        const double space = field(txt, 1).textBounds().width - field(txt, 0).textBounds().width;
        ASSERT_GT(space, 0);
        txt.setTxtArr(plainRuns({"cost", "9/22"}));
        const double touching = field(txt, 1).x();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(*c.texts.begin()) + "|" + *(c.texts.begin() + 1));
            txt.setTxtArr(plainRuns(c.texts));
            // The pen also keeps the last glyph's own spacing: under one space more.
            EXPECT_GE(field(txt, 1).x(), touching + c.spaces * space - 0.01);
            EXPECT_LT(field(txt, 1).x(), touching + (c.spaces + (c.spaces > 0 ? 1 : 0)) * space + 0.01);
        }
    }
}

// A bitmap font's glyph boxes cover ink only: a full-width colon at a run's end,
// or an opening bracket at its start, leaves part of its advance blank, and the
// next run still starts where the pen stands, not against the colon.
TEST_F(ColorTxtTest, FullWidthPunctuationKeepsItsBlankAtTheEndsOfARun) {
    // Every glyph advances 10; "0" and "a" are inked over 1-9, "：" over 2-5, "（" over 6-9.
    runtime::XML descriptor(R"(<font><info face="Wide" size="10"/><common lineHeight="12" base="9"/><chars>
      <char id="48" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
      <char id="97" x="10" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
      <char id="65306" x="20" y="0" width="3" height="10" xoffset="2" yoffset="2" xadvance="10"/>
      <char id="65288" x="30" y="0" width="3" height="10" xoffset="6" yoffset="2" xadvance="10"/>
    </chars></font>)");
    TextField::registerBitmapFont(
        std::make_shared<engine::text::BitmapFont>(std::make_shared<testdisplay::FakeTexture>(64, 64), &descriptor),
        "Wide");
    struct Case {
        std::initializer_list<const char*> texts;
        double second;  // the second run's x
    };
    // "a" alone: its ink (8) is where the next run starts, as before.
    const Case cases[] = {{{"a", "a"}, 8}, {{"a：", "a"}, 20}, {{"（a", "a"}, 20}};
    ColorTxt txt;
    txt._maxWidth = 1000;
    txt.size = 10;  // the font's own size: one unit a pixel
    txt.setFontName("Wide");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(*c.texts.begin()));
        txt.setTxtArr(plainRuns(c.texts));
        ASSERT_EQ(txt.numChildren(), 2);
        EXPECT_DOUBLE_EQ(field(txt, 1).x(), c.second);
    }
    TextField::unregisterBitmapFont("Wide", false);
}

// A countdown's next second: a plain text as long as the one shown goes into the
// field shown, laid out as a new one would be; any other text is laid out anew.
TEST_F(ColorTxtTest, APlainTextAsLongAsTheOneShownTakesItsFieldAndItsLayout) {
    struct Case {
        const char* before;
        const char* after;
        double maxWidth;
        bool sameField;
    };
    const Case cases[] = {
        {"1天02时03分04秒", "1天02时03分05秒", 1000, true},
        {"1 01 59 49 ", "1 01 59 48 ", 1000, true},  // blanks at the end: measured beyond the bounds
        {"：09", "：10", 1000, true},
        {"12:00", "9:00", 1000, false},                   // shorter
        {"ab", "2#", 1000, false},                        // a mark
        {"cd", "48xff0000#ab", 1000, false},              // a style
        {"abcdef", "ghijkl", 40, false},                  // wraps
        {"Mira", "Mina", 1000, false},                    // the player's own name: another font
        {"Mina", "Mira", 1000, false},
    };
    Config::AccountInfo::nickName = "Mira";
    for (const char* font : {"Verdana", engine::text::BitmapFont::MINI}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(font) + ": " + c.before + " -> " + c.after);
            ColorTxt txt, fresh;
            for (ColorTxt* t : {&txt, &fresh}) t->_maxWidth = c.maxWidth, t->setFontName(font);
            txt.setTxt(c.before);
            txt.getChildAt(0)->setName("shown");
            txt.setTxt(c.after);
            fresh.setTxt(c.after);
            EXPECT_EQ(txt.getChildAt(0)->name() == "shown", c.sameField);
            EXPECT_EQ(pieces(txt), pieces(fresh));
            EXPECT_EQ(txt._width, fresh._width);
            EXPECT_EQ(txt._row, fresh._row);
            for (int32_t i = 0; i < fresh.numChildren(); ++i) {
                EXPECT_EQ(field(txt, i).width(), field(fresh, i).width());
                EXPECT_EQ(field(txt, i).fontName(), field(fresh, i).fontName());
            }
        }
    }
    // Runs set directly, or a font or default style changed, are laid out anew by the next text.
    ColorTxt txt;
    txt.setTxt("ab");
    txt.setTxtArr(plainRuns({"c", "d"}));
    txt.setTxt("ef");
    EXPECT_EQ(pieces(txt), (std::vector<Piece>{{"ef", kWhite, 18}}));
    txt.setFontName("Other");
    txt.setTxt("gh");
    EXPECT_EQ(field(txt, 0).fontName(), "Other");
    txt._oldSize = 24;
    txt._oldColor = 0xff0000;
    txt.setTxt("ij");
    EXPECT_EQ(pieces(txt), (std::vector<Piece>{{"ij", 0xff0000, 24}}));
}
