/*
 * Checks how BitmapFont reads an XML descriptor and lays out text, on a FakeTexture so that no
 * engine is started. makeFont builds a font from a descriptor string, arrangeChars returns the
 * placed glyphs, and describe or lines turns them into one string to compare. The layout table
 * covers wrapping, alignment, kerning and auto-scale; later tests cover bounded metrics, warnings,
 * pooling and disposal. Warnings go through the runtime's trace handler, which TraceCapture holds
 * for a scope, so it has to exist before the call whose lines are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/BitmapChar.h"
#include "display/text/BitmapFont.h"
#include "display/textures/SubTexture.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/lang/XML.h"
#include "tests/support/FakeTexture.h"

namespace {

using engine::text::BitmapChar;
using engine::text::BitmapFont;
using engine::text::CharLocation;
using testdisplay::FakeTexture;

// Letters: 8 x 10 glyphs at xoffset 1, yoffset 2, advancing 10. Space and tab:
// no area, advancing 5. "W" is 40 wide. "V" after "A" moves 4 back.
const char* kFontXml = R"(<font>
  <info face="Test Font" size="10" smooth="1"/>
  <common lineHeight="12" base="9" scaleW="256" scaleH="256" pages="1"/>
  <pages><page id="0" file="test.png"/></pages>
  <chars count="12">
    <char id="97" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="98" x="10" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="99" x="20" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="100" x="30" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="101" x="40" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="102" x="50" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="0x41" x="60" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="86" x="70" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="87" x="80" y="0" width="40" height="10" xoffset="0" yoffset="2" xadvance="42"/>
    <char id="32" x="0" y="20" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="9" x="0" y="20" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
  </chars>
  <kernings count="2">
    <kerning first="65" second="86" amount="-4"/>
    <kerning first="65" second="1234" amount="-9"/>
  </kernings>
</font>)";

// The texture's size is divided by the scale, so scale 2 gives 128 by 128, in step with the
// descriptor values, which the font divides too.
std::shared_ptr<BitmapFont> makeFont(double scale = 1, const char* xml = kFontXml) {
    // The descriptor is gone at return while the font lives on, so the constructor has to read all
    // it needs and keep no pointer to it.
    runtime::XML descriptor(xml);
    return std::make_shared<BitmapFont>(std::make_shared<FakeTexture>(256 / scale, 256 / scale, scale), &descriptor);
}

// "a@1,2 b@11,2": the glyphs of a layout with their positions.
std::string describe(const std::vector<CharLocation*>& locations) {
    std::ostringstream out;
    for (const CharLocation* location : locations) {
        if (out.tellp() > 0) out << ' ';
        // The id is cut to one byte, so this suits ASCII texts only; lines() serves the
        // ideographs. Numbers print with the stream's default six significant digits, which hides
        // rounding noise but also differences beyond the sixth digit.
        out << static_cast<char>(location->char_->charID()) << '@' << location->x << ',' << location->y;
    }
    return out.str();
}

// Collects trace lines while it lives, then puts the earlier handler back, so nested captures have
// to end in reverse order, as scopes do. The handler holds this object's address: a copy would not
// receive the lines, and would restore the handler a second time.
class TraceCapture {
public:
    TraceCapture() { mPrevious = runtime::setTraceHandler([this](const std::string& l) { lines.push_back(l); }); }
    ~TraceCapture() { runtime::setTraceHandler(mPrevious); }
    std::vector<std::string> lines;

private:
    runtime::TraceHandler mPrevious;
};

// A negative fontSize is a multiple of the font's own size, so -2 on the 10 point font lays out at
// 20; a positive one is in points. scale is what each placed glyph must carry; where expected is
// empty there is no glyph to check it on.
struct LayoutCase {
    const char* what;
    const char* text;
    double width, height, fontSize;
    const char* hAlign;
    const char* vAlign;
    bool autoScale, kerning;
    const char* expected;
    double scale;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class BitmapFontLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BitmapFontLayoutTest, PlacesTheGlyphs) {
    const LayoutCase& c = GetParam();
    auto font = makeFont();
    TraceCapture trace;
    const auto& locations =
        font->arrangeChars(c.width, c.height, c.text, c.fontSize, c.hAlign, c.vAlign, c.autoScale, c.kerning);
    EXPECT_EQ(describe(locations), c.expected) << c.what;
    // Checked apart because describe prints positions only, and these do not show the size at
    // which a glyph is drawn.
    for (const CharLocation* location : locations) EXPECT_DOUBLE_EQ(location->scale, c.scale) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BitmapFontLayoutTest,
    ::testing::Values(
        LayoutCase{"one line", "ab", 100, 100, -1, "left", "top", false, true, "a@1,2 b@11,2", 1},
        LayoutCase{"native size given in points", "ab", 100, 100, 10, "left", "top", false, true, "a@1,2 b@11,2", 1},
        LayoutCase{"twice the native size", "ab", 100, 100, -2, "left", "top", false, true, "a@2,4 b@22,4", 2},
        LayoutCase{"a word that overflows goes to the next line without its space", "abc def", 50, 100, -1, "left",
                   "top", false, true, "a@1,2 b@11,2 c@21,2 d@1,14 e@11,14 f@21,14", 1},
        LayoutCase{"a tab breaks like a space", "ab\tcd", 30, 100, -1, "left", "top", false, true,
                   "a@1,2 b@11,2 c@1,14 d@11,14", 1},
        LayoutCase{"a word longer than the box breaks between characters", "abcdef", 35, 100, -1, "left", "top",
                   false, true, "a@1,2 b@11,2 c@21,2 d@1,14 e@11,14 f@21,14", 1},
        LayoutCase{"a glyph wider than the box ends the layout at its line", "aWb", 35, 100, -1, "left", "top",
                   false, true, "a@1,2", 1},
        LayoutCase{"two line feeds leave an empty line", "a\n\nb", 100, 100, -1, "left", "top", false, true,
                   "a@1,2 b@1,26", 1},
        LayoutCase{"carriage return and line feed break twice", "a\r\nb", 100, 100, -1, "left", "top", false, true,
                   "a@1,2 b@1,26", 1},
        LayoutCase{"a final line feed adds no line", "ab\n", 100, 100, -1, "left", "bottom", false, true,
                   "a@1,90 b@11,90", 1},
        LayoutCase{"lines that do not fit are cut off", "a\nb\nc", 100, 30, -1, "left", "top", false, true,
                   "a@1,2 b@1,14", 1},
        LayoutCase{"kerning moves the glyph and the rest of the line", "AVa", 100, 100, -1, "left", "top", false,
                   true, "A@1,2 V@7,2 a@17,2", 1},
        LayoutCase{"no kerning when off", "AVa", 100, 100, -1, "left", "top", false, false, "A@1,2 V@11,2 a@21,2",
                   1},
        LayoutCase{"the first glyph of a line is never kerned", "A\nV", 100, 100, -1, "left", "top", false, true,
                   "A@1,2 V@1,14", 1},
        LayoutCase{"centring truncates the offsets", "a", 21, 22.5, -1, "center", "center", false, true, "a@6,7",
                   1},
        LayoutCase{"centring truncates toward zero", "ab", 19, 100, -1, "center", "top", false, true,
                   "a@1,2 b@11,2", 1},
        LayoutCase{"a wrapped line is aligned without the space it broke at", "abc def", 50, 100, -1, "right", "top",
                   false, true, "a@21,2 b@31,2 c@41,2 d@21,14 e@31,14 f@41,14", 1},
        LayoutCase{"right alignment", "ab", 100, 100, -1, "right", "bottom", false, true, "a@81,90 b@91,90", 1},
        LayoutCase{"right alignment counts a space kept before a line feed", "a \nb", 100, 100, -1, "right", "top",
                   false, true, "a@86,2 b@91,14", 1},
        LayoutCase{"an unknown alignment name aligns left and top", "a", 100, 100, -1, "middle", "Bottom", false,
                   true, "a@1,2", 1},
        LayoutCase{"no auto-scale: a box lower than a line shows nothing", "a", 100, 10, -1, "left", "top", false,
                   true, "", 1},
        LayoutCase{"auto-scale shrinks until one line fits", "a", 100, 10, -1, "left", "top", true, true,
                   "a@0.8,1.6", 0.8},
        LayoutCase{"auto-scale shrinks until the text fits one line", "abcdef", 35, 12, -1, "left", "top", true,
                   true, "a@0.5,1 b@5.5,1 c@10.5,1 d@15.5,1 e@20.5,1 f@25.5,1", 0.5},
        LayoutCase{"auto-scale stops at size 3", "a", 100, 1, -1, "left", "top", true, true, "", 1},
        // Auto-scale finds the first size that fits by search; these are the layouts of trying every size.
        LayoutCase{"auto-scale: two lines at 8", "abc def", 50, 20, -1, "left", "top", true, true,
                   "a@0.8,1.6 b@8.8,1.6 c@16.8,1.6 d@0.8,11.2 e@8.8,11.2 f@16.8,11.2", 0.8},
        LayoutCase{"auto-scale: centred at 9", "abc def abc def", 60, 30, -1, "center", "center", true, true,
                   "a@0.9,5.4 b@9.9,5.4 c@18.9,5.4 d@32.4,5.4 e@41.4,5.4 f@50.4,5.4 a@0.9,16.2 b@9.9,16.2 "
                   "c@18.9,16.2 d@32.4,16.2 e@41.4,16.2 f@50.4,16.2",
                   0.9},
        LayoutCase{"auto-scale: half sizes stay half", "abc def abc def", 60, 30, 37.5, "right", "bottom", true,
                   true,
                   "a@5.1,11.05 b@13.6,11.05 c@22.1,11.05 d@34.85,11.05 e@43.35,11.05 f@51.85,11.05 a@5.1,21.25 "
                   "b@13.6,21.25 c@22.1,21.25 d@34.85,21.25 e@43.35,21.25 f@51.85,21.25",
                   0.85},
        LayoutCase{"auto-scale: 22 sizes down", "abcdef\nab", 40, 30, -3, "left", "top", true, true,
                   "a@0.8,1.6 b@8.8,1.6 c@16.8,1.6 d@24.8,1.6 e@32.8,1.6 f@0.8,11.2 a@0.8,20.8 b@8.8,20.8", 0.8},
        LayoutCase{"auto-scale: until the widest glyph fits", "aWb", 35, 100, -1, "left", "top", true, true,
                   "a@0.8,1.6 W@0,11.2 b@0.8,20.8", 0.8},
        LayoutCase{"auto-scale: from 400", "aWb cd", 30, 40, 400, "left", "top", true, true,
                   "a@0.7,1.4 W@0,9.8 b@0.7,18.2 c@11.2,18.2 d@18.2,18.2", 0.7},
        LayoutCase{"auto-scale: from 1000 to 5", "a b c d e f a b c d e f", 25, 25, 1000, "center", "top", true,
                   true,
                   "a@3,1 b@10.5,1 c@18,1 d@3,7 e@10.5,7 f@18,7 a@3,13 b@10.5,13 c@18,13 d@3,19 e@10.5,19 f@18,19",
                   0.5},
        LayoutCase{"auto-scale: fractions kept from 10000.25", "AVa", 20, 100, 10000.25, "left", "top", true, true,
                   "A@2.125,4.25 V@2.125,29.75 a@2.125,55.25", 2.125},
        LayoutCase{"auto-scale: below 4 once", "a", 100, 10, 3.5, "left", "top", true, true, "a@0.35,0.7", 0.35},
        LayoutCase{"a character without a glyph is skipped", "a\xE2\x98\x83"
                                                             "b",
                   100, 100, -1, "left", "top", false, true, "a@1,2 b@11,2", 1},
        LayoutCase{"spaces advance but are not in the result", "a  b", 100, 100, -1, "left", "top", false, true,
                   "a@1,2 b@21,2", 1}));

// Chinese lines: every glyph 8 wide at xoffset 1, advancing 10, so a box W wide
// holds the glyphs whose pen starts at or before W - 9.
std::shared_ptr<BitmapFont> makeChineseFont() {
    // A character not listed here has no glyph and would drop out of the layout, so new rows in
    // the test below may need theirs added.
    const std::u32string glyphs = U"购买钻石不足是否充值熔炉战锤，？“”30";
    std::string xml = R"(<font><info face="Han" size="10"/><common lineHeight="12" base="9"/><chars>)";
    for (char32_t c : glyphs)
        xml += "<char id=\"" + std::to_string(static_cast<uint32_t>(c)) +
               "\" x=\"0\" y=\"0\" width=\"8\" height=\"10\" xoffset=\"1\" yoffset=\"2\" xadvance=\"10\"/>";
    xml += "</chars></font>";
    return makeFont(1, xml.c_str());
}

// The laid-out lines, "|" between them.
std::string lines(const std::vector<CharLocation*>& locations) {
    std::u32string out;
    double y = NAN;
    for (const CharLocation* location : locations) {
        // NAN marks that no line has begun, so the first glyph gets no bar. A changed y means a
        // new line only because the glyphs of this font share one yoffset; an empty line between
        // two others would still show as a single bar.
        if (!std::isnan(y) && location->y != y) out += U'|';
        y = location->y;
        out += static_cast<char32_t>(location->char_->charID());
    }
    return runtime::codePointsToUtf8(out);
}

TEST(BitmapFontTest, ChineseLinesBreakBetweenIdeographsButNotBeforeClosingMarksNorInsideQuotes) {
    struct Case {
        const char* what;
        const char* text;
        double width;
        const char* expected;
    };
    // In the box of 25 the pen may start at 0 or 10, so two glyphs fit; the question mark would be
    // the third and may not start a line, so the glyph before it moves down too. In the box of 65
    // six fit and the closing quote is the seventh: the break goes back to before the opening
    // quote, as the quoted name, six glyphs with its marks, fits a line of its own. In the box of
    // 35 it cannot, so it splits after three.
    const Case cases[] = {
        {"digits stay together beside ideographs", "购买30钻", 35, "购买|30钻"},
        {"a question mark never starts a line", "充值？", 25, "充|值？"},
        {"nor a comma", "钻石不足，是否", 45, "钻石不|足，是否"},
        {"a closing quote never starts a line", "买“熔炉战锤”", 65, "买|“熔炉战锤”"},
        {"an opening quote never ends one, and the quoted name stays whole", "购买“钻石”", 45, "购买|“钻石”"},
        {"a quote never closed breaks as plain text", "买“熔炉战锤", 45, "买“熔炉|战锤"},
        {"a quoted name longer than the line breaks where it overflows", "“熔炉战锤”", 35, "“熔炉|战锤”"},
    };
    auto font = makeChineseFont();
    for (const Case& c : cases)
        EXPECT_EQ(lines(font->arrangeChars(c.width, 100, c.text, -1, "left", "top", false, true)), c.expected)
            << c.what;
}

// The first thing checked is that each call returns. Taking 1 from a double far above 2^53 leaves
// it unchanged, and infinity never shrinks, so a search that only subtracts points could run
// forever.
TEST(BitmapFontTest, AutoScaleOfHugeOrInfiniteSizesEnds) {
    auto font = makeFont();
    // 1e12 is exact in a double, so whole steps from it reach 8, where a line is 9.6 high and fits
    // the box of 10; at 9 it is 10.8.
    const auto& huge = font->arrangeChars(100, 10, "a", 1e12, "left", "top", true, true);
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_DOUBLE_EQ(huge[0]->scale, 0.8);
    EXPECT_TRUE(font->arrangeChars(100, 10, "a", INFINITY, "left", "top", true, true).empty());
    EXPECT_TRUE(font->arrangeChars(100, NAN, "a", 1e15, "left", "top", true, true).empty());
    // This font has no glyphs, so the result is empty in any case; what counts is that an
    // unreadable line height does not keep the search running.
    auto noLineHeight = makeFont(1, "<font><info size=\"10\"/><common lineHeight=\"x\"/></font>");
    EXPECT_TRUE(noLineHeight->arrangeChars(100, 100, "a", 1e15, "left", "top", true, true).empty());
}

// A font may claim any size or line height; with no line height every line
// fits, and only shrinking makes the wide glyph fit: one point per pass would
// never end.
TEST(BitmapFontTest, AbsurdDescriptorsAreBoundedAndAutoScaleEndsQuickly) {
    const char* xml = R"(<font>
      <info face="odd" size="1e9"/>
      <common lineHeight="0" base="-1e12"/>
      <chars>
        <char id="97" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
        <char id="87" x="0" y="0" width="40" height="10" xoffset="0" yoffset="2" xadvance="42"/>
        <char id="98" x="1e9" y="NaN" width="1e9" height="-5" xoffset="-1e9" yoffset="x" xadvance="1e300"/>
      </chars>
      <kernings><kerning first="97" second="87" amount="-1e9"/></kernings>
    </font>)";
    TraceCapture trace;
    auto font = makeFont(1, xml);
    // Many values are beyond the limit, yet they share one warning. The size has its own, which
    // comes first.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"[Engine] Warning: invalid font size in 'odd' font.",
                                                     "[Engine] Warning: metrics beyond 4096 points cut in 'odd' font."}));
    EXPECT_EQ(font->size(), 4096);
    EXPECT_EQ(font->lineHeight(), 0);
    EXPECT_EQ(font->baseline(), -4096);
    BitmapChar* b = font->getChar('b');
    ASSERT_TRUE(b);
    // Values are cut to 4096 in either direction. NaN and text that is no number become 0, and so
    // does a negative height, while a negative offset stays negative.
    EXPECT_EQ(b->width(), 4096);
    EXPECT_EQ(b->height(), 0);
    EXPECT_EQ(b->xOffset(), -4096);
    EXPECT_EQ(b->yOffset(), 0);
    EXPECT_EQ(b->xAdvance(), 4096);
    // Kerning is kept on the second glyph under the id of the first, so the pair "aW" is asked of
    // the W.
    EXPECT_EQ(font->getChar('W')->getKerning('a'), -4096);

    // -1 means the font's own size, here 4096. The W is 40 wide in a box of 35, so the scale has
    // to come down to 35 / 40 = 0.875 or less, which is size 3584. 4e15 is below 2^53, where whole
    // points can still be told apart.
    for (double size : {-1.0, 1e12, 4e15}) {
        const auto& placed = font->arrangeChars(35, 100, "W", size, "left", "top", true, true);
        ASSERT_EQ(placed.size(), 1u) << size;
        EXPECT_LE(placed[0]->scale * 40, 35) << size;
    }
}

TEST(BitmapFontTest, MissingCharactersAreReportedOncePerFontAndCharacter) {
    auto font = makeFont();
    TraceCapture trace;
    // Several auto-scale passes meet the "x": only the layout that stands reports, once per character.
    const auto& shrunk = font->arrangeChars(30, 12, "xaaaax", -1, "left", "top", true, true);
    // At 7 the box is 30 / 0.7 = 42.9 units wide and the four letters end at 39. At 8 it is 37.5,
    // so they wrap, and two lines of 12 exceed the 15 units of height. The "x" takes no room.
    ASSERT_EQ(shrunk.size(), 4u);
    EXPECT_DOUBLE_EQ(shrunk[0]->scale, 0.7);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"[Engine] Missing character: 120"});
    trace.lines.clear();
    // A text laid out every frame reports only what it has not reported before.
    for (int frame = 0; frame < 3; ++frame) font->arrangeChars(100, 100, "x\xE4\xB8\xADx", -1, "left", "top", false, true);
    // The "x" was already reported by the layout above, and 20013 is the code point of the three
    // UTF-8 bytes, so three frames add one line.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"[Engine] Missing character: 20013"});
    trace.lines.clear();
    // Another font has its own record.
    makeFont()->arrangeChars(100, 100, "x", -1, "left", "top", false, true);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"[Engine] Missing character: 120"});
}

// The font hands out its placed glyphs from a pool that grows to the longest layout and does not
// shrink. The next layout on the same font overwrites them, so read one result before asking for
// another.
TEST(BitmapFontTest, PlacedGlyphsAreReusedFromOneLayoutToTheNext) {
    auto font = makeFont();
    EXPECT_TRUE(font->arrangeChars(100, 100, "", -1).empty());
    EXPECT_EQ(font->numPooledLocations(), 0u);
    font->arrangeChars(100, 100, "abc", -1);
    EXPECT_EQ(font->numPooledLocations(), 3u);
    font->arrangeChars(100, 100, "cab", -1);
    EXPECT_EQ(font->numPooledLocations(), 3u);
    font->arrangeChars(100, 100, "", -1);
    EXPECT_EQ(font->numPooledLocations(), 3u);
}

TEST(BitmapFontTest, ReadsTheDescriptor) {
    // Comes before makeFont so that the last check covers what the constructor traces, including
    // that the pair with the absent glyph is dropped silently.
    TraceCapture trace;
    auto font = makeFont();
    EXPECT_EQ(font->name(), "Test Font");
    EXPECT_EQ(font->size(), 10);
    EXPECT_EQ(font->lineHeight(), 12);
    EXPECT_EQ(font->baseline(), 9);
    EXPECT_EQ(font->smoothing(), "bilinear");
    BitmapChar* a = font->getChar('A');  // id given in hexadecimal
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 8);
    EXPECT_EQ(a->height(), 10);
    EXPECT_EQ(font->getChar('V')->getKerning('A'), -4);
    EXPECT_EQ(font->getChar('V')->getKerning('a'), 0);
    EXPECT_EQ(font->getChar(1234), nullptr);  // its kerning pair was dropped
    EXPECT_TRUE(trace.lines.empty());
}

// The descriptor counts in pixels of the sheet and the font in points: at scale 2 the advance of
// "W" is 42 / 2 = 21 and the kerning -4 / 2 = -2. Nothing is rounded, so the base of 9 gives 4.5.
TEST(BitmapFontTest, DescriptorValuesAreDividedByTheTextureScale) {
    auto font = makeFont(2);
    EXPECT_EQ(font->size(), 5);
    EXPECT_EQ(font->lineHeight(), 6);
    EXPECT_EQ(font->baseline(), 4.5);
    BitmapChar* w = font->getChar('W');
    EXPECT_EQ(w->xAdvance(), 21);
    EXPECT_EQ(w->yOffset(), 1);
    EXPECT_EQ(w->width(), 20);
    EXPECT_EQ(w->height(), 5);
    EXPECT_EQ(font->getChar('V')->getKerning('A'), -2);
    // Laid out at the native size, the glyphs keep their points.
    EXPECT_EQ(describe(font->arrangeChars(100, 100, "ab", -1, "left", "top")), "a@0.5,1 b@5.5,1");
}

TEST(BitmapFontTest, GlyphRegionsAreShiftedByTheFrameOfTheFontTexture) {
    runtime::XML descriptor(kFontXml);
    auto sheet = std::make_shared<FakeTexture>(512, 512);
    // The font is a trimmed region of an atlas: drawn 3 and 5 points in from its frame.
    auto fontTexture = engine::textures::Texture::fromTexture(sheet, runtime::Rectangle(100, 200, 256, 256),
                                                              runtime::Rectangle(-3, -5, 260, 262));
    BitmapFont font(fontTexture, &descriptor);
    auto* glyph = dynamic_cast<engine::textures::SubTexture*>(font.getChar('b')->texture().get());
    ASSERT_NE(glyph, nullptr);
    runtime::Rectangle clip = glyph->clipping();
    // The clipping is in fractions of the parent, which is the 256 point font region and not the
    // 512 point sheet. "b" lies at x 10 in the descriptor, so the frame moves it to 10 - 3 = 7, or
    // 7 / 256.
    EXPECT_DOUBLE_EQ(clip.x * 256, 10 - 3);
    EXPECT_DOUBLE_EQ(clip.y * 256, 0 - 5);
}

// A size of 0 falls back to 16 and a negative one loses its sign, both with a warning. Text after
// the number is ignored without one, so " 9.5pt" reads as 9.5.
struct SizeCase {
    const char* size;
    double expected;
    bool warns;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << "size " << c.size; }

class BitmapFontSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BitmapFontSizeTest, AnInvalidSizeIsMendedWithAWarning) {
    const SizeCase& c = GetParam();
    // With no common or chars element, this also shows that a font can be built without them and
    // then finds no glyph.
    std::string xml = std::string("<font><info face=\"odd\" size=\"") + c.size + "\" smooth=\"0\"/></font>";
    TraceCapture trace;
    auto font = makeFont(1, xml.c_str());
    EXPECT_EQ(font->size(), c.expected);
    EXPECT_EQ(font->smoothing(), "none");
    EXPECT_EQ(font->getChar('a'), nullptr);
    std::vector<std::string> expected;
    if (c.warns) expected.push_back("[Engine] Warning: invalid font size in 'odd' font.");
    EXPECT_EQ(trace.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BitmapFontSizeTest,
                         ::testing::Values(SizeCase{"12", 12, false}, SizeCase{"0", 16, true},
                                           SizeCase{"-24", 24, true}, SizeCase{" 9.5pt", 9.5, false}));

// The descriptor makes the difference: a font given neither texture nor descriptor uses the
// built-in mini font.
TEST(BitmapFontTest, ANullTextureIsRefusedWhenADescriptorIsGiven) {
    runtime::XML descriptor(kFontXml);
    try {
        BitmapFont font(nullptr, &descriptor);
        FAIL() << "no error";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Texture cannot be null");
    }
}

TEST(BitmapFontTest, CreateSpriteMakesOneColouredImagePerVisibleGlyph) {
    auto font = makeFont();
    auto sprite = font->createSprite(100, 100, "a b", -2, 0xFF0000, "left", "top");
    // The space moves the pen by 5 but has no area, so it gives no child and "b" is at index 1.
    ASSERT_EQ(sprite->numChildren(), 2);
    auto* second = dynamic_cast<engine::display::Image*>(sprite->getChildAt(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x(), 32);  // (15 + 1) x 2
    EXPECT_EQ(second->y(), 4);
    EXPECT_EQ(second->scaleX(), 2);
    EXPECT_EQ(second->color(), 0xFF0000u);
    EXPECT_EQ(second->texture(), font->getChar('b')->texture());
}

TEST(BitmapFontTest, DisposeDisposesTheFontTexture) {
    runtime::XML descriptor(kFontXml);
    auto texture = std::make_shared<FakeTexture>(256, 256);
    BitmapFont font(texture, &descriptor);
    font.dispose();
    // Read while the font still exists, so the count comes from dispose and not from the
    // destructor.
    EXPECT_EQ(texture->disposeCount, 1);
}

}  // namespace
