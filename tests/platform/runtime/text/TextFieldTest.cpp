#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/lang/Utf8.h"

using namespace runtime;

// Glyphs are size/2 wide, lines size tall (ascent 0.8, descent 0.2).
class TextFieldTest : public testing::Test {
protected:
    void SetUp() override { previous = FontEngine::setCurrent(std::make_shared<FixedMetricsFontEngine>()); }
    void TearDown() override { FontEngine::setCurrent(previous); }
    static TextField field(const std::string& text, double width, bool wrap, double size = 10) {
        TextField f;
        f.setDefaultTextFormat(TextFormat("Verdana", size));
        f.setWidth(width);
        f.setWordWrap(wrap);
        f.setText(text);
        return f;
    }
    std::shared_ptr<FontEngine> previous;
};

TEST_F(TextFieldTest, WrapsAtSpacesInsideTheGutter) {
    struct Case {
        const char* text;
        double width;
        bool wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaa bbb ccc", 44, true, {"aaa bbb ", "ccc"}},       // 40 px for text: "aaa bbb" is 35
        {"aaa bbb ccc", 30, true, {"aaa ", "bbb ", "ccc"}},
        {"aaaaaaaaaa", 24, true, {"aaaa", "aaaa", "aa"}},     // a long word breaks where it overflows
        {"one\ntwo\r\nthree\rx", 500, false, {"one", "two", "three", "x"}},
        {"aaa bbb ccc", 20, false, {"aaa bbb ccc"}},          // no wrap: one line
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 24, true, {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C"}},
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 14, true, {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xB8\x96\xE7\x95\x8C"}},
        // Closing punctuation never starts a line: the ideograph before it goes along.
        {"你好，世界", 14, true, {"你", "好，", "世界"}},
        {"你好世界。", 14, true, {"你好", "世", "界。"}},
        {"ab你好", 14, true, {"ab", "你好"}},  // between Latin and ideographs
    };
    for (const auto& c : cases) {
        TextField f = field(c.text, c.width, c.wrap);
        EXPECT_EQ(f.lineTexts(), c.lines) << c.text << " @" << c.width;
    }
}

// Layouts share their break finder and a field keeps its buffers: a field given
// one text after another breaks each as a new field would.
TEST_F(TextFieldTest, AFieldGivenTextAfterTextBreaksEachAsANewFieldDoes) {
    const char* texts[] = {"你好，世界你好，世界你好，世界", "ab你好", "aaa bbb ccc", "", "你好世界。", "aaaaaaaaaa", "a"};
    TextField reused = field("", 14, true);
    for (const char* text : texts) {
        reused.setText(text);
        EXPECT_EQ(reused.lineTexts(), field(text, 14, true).lineTexts()) << text;
        EXPECT_EQ(reused.text(), text);
    }
}

TEST_F(TextFieldTest, MeasuresAndAutoSizes) {
    TextField f = field("abcd\nab", 100, false);
    EXPECT_EQ(f.textWidth(), 20);
    EXPECT_EQ(f.textHeight(), 20);
    EXPECT_EQ(f.numLines(), 2);
    f.setX(100);
    f.setAutoSize("center");
    EXPECT_EQ(f.boxWidth(), 24);
    EXPECT_EQ(f.boxHeight(), 24);
    EXPECT_EQ(f.x(), 138);
    // Embedded fonts only: none is embedded, so nothing is measured (callers fall back).
    f.setEmbedFonts(true);
    EXPECT_EQ(f.textWidth(), 0);
    EXPECT_EQ(f.textHeight(), 0);
}

TEST_F(TextFieldTest, DrawsTextInsideTheGutterWithItsColourAndAlignment) {
    TextField f = field("ab", 40, false);
    TextFormat fmt("Verdana", 10, 0xFF0000);
    fmt.align = "right";
    f.setTextFormat(fmt);
    f.setHeight(20);
    BitmapData bmp(40, 20, true, 0);
    bmp.draw(f);
    // Right-aligned: the text ends 2 px before the box's right edge.
    EXPECT_EQ(bmp.getPixel32(37, 5), 0xFFFF0000u);
    EXPECT_EQ(bmp.getPixel32(38, 5), 0u);
    EXPECT_EQ(bmp.getPixel32(28, 5), 0xFFFF0000u);
    EXPECT_EQ(bmp.getPixel32(27, 5), 0u);
    EXPECT_EQ(bmp.getPixel32(30, 1), 0u);  // top gutter
    EXPECT_EQ(bmp.getPixel32(30, 2), 0xFFFF0000u);
}

TEST_F(TextFieldTest, HugeSizesAreClampedAndBadUtf8IsReplaced) {
    TextField f;
    f.setWidth(1e12);
    EXPECT_EQ(f.boxWidth(), TextField::MAX_SIZE);
    f.setHeight(std::numeric_limits<double>::infinity());
    EXPECT_EQ(f.boxHeight(), 0);
    EXPECT_EQ(utf8ToCodePoints("a\xFF" "b\xE4"), std::u32string(U"a\uFFFDb\uFFFD"));
    EXPECT_EQ(codePointsToUtf8(utf8ToCodePoints("h\xC3\xA9llo \xE4\xBD\xA0")), "h\xC3\xA9llo \xE4\xBD\xA0");
}

TEST(FreeTypeFontEngine, RendersRealGlyphsForLatinAndChinese) {
    FreeTypeFontEngine fe;
    if (!fe.usable()) GTEST_SKIP() << "no system font found";
    TextFormat f("Verdana", 24);
    EXPECT_GT(fe.advance(U'W', f), fe.advance(U'i', f));
    int latin = 0, cjk = 0;
    fe.render(U'A', f, 0, 24, [&](int32_t, int32_t, uint8_t c) { latin += c > 128; });
    fe.render(U'\u4F60', f, 0, 24, [&](int32_t, int32_t, uint8_t c) { cjk += c > 128; });
    EXPECT_GT(latin, 20);
    EXPECT_GT(cjk, 20) << "a CJK fallback font must be installed (fonts-wqy-microhei)";
}
