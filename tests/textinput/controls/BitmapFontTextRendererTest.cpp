/*
 * Checks the bitmap font text renderer against a small font whose fixed sizes let the expected
 * widths and positions be worked out by hand. SetUp starts the engine, builds the font and puts a
 * renderer on the stage. A test then sets a format and a text and calls step() to have the
 * renderer validated, before it reads the laid-out text, the width, the glyph positions or the
 * quads. measureText() and the baseline are read without waiting for that step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/display/QuadBatch.h"
#include "display/text/BitmapFont.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/XML.h"
#include "tests/support/FakeTexture.h"
#include "tests/textinput/support/TextInputFixture.h"
#include "textinput/controls/text/BitmapFontTextRenderer.h"
#include "textinput/text/BitmapFontTextFormat.h"

namespace {

using textinput::controls::text::BitmapFontTextRenderer;
using textinput::text::BitmapFontTextFormat;

// Lower-case letters and "." 10 wide, space 10 wide, size 12, line height 12,
// baseline 10; "b" after "a" moves 3 back.
std::shared_ptr<engine::text::BitmapFont> makeFont() {
    std::ostringstream xml;
    xml << R"(<font><info face="Probe" size="12"/><common lineHeight="12" base="10"/><chars>)";
    auto glyph = [&](int id) {
        xml << "<char id=\"" << id << "\" x=\"0\" y=\"0\" width=\"10\" height=\"12\" xoffset=\"0\" yoffset=\"0\" "
            << "xadvance=\"10\"/>";
    };
    for (int c = 'a'; c <= 'z'; ++c) glyph(c);
    glyph('.');
    glyph(' ');
    // The ids 97 and 98 are "a" and "b", the one pair in this font that has kerning.
    xml << R"(</chars><kernings><kerning first="97" second="98" amount="-3"/></kernings></font>)";
    runtime::XML descriptor(xml.str());
    return std::make_shared<engine::text::BitmapFont>(std::make_shared<testdisplay::FakeTexture>(256, 256),
                                                      &descriptor);
}

class BitmapFontTextRendererTest : public testtextinput::TextInputFixture {
protected:
    void SetUp() override {
        startEngine();
        font = makeFont();
        renderer = std::make_shared<BitmapFontTextRenderer>();
        stage().addChild(renderer);
    }
    // A NaN size leaves the size to the font, here 12, while 24 shows the glyphs at twice their
    // size.
    std::shared_ptr<BitmapFontTextFormat> format(double size = std::nan(""), const std::string& align = "left") {
        return std::make_shared<BitmapFontTextFormat>(font, size, 0xFFFFFF, align);
    }
    // Horizontal glyph positions in layout order. A space gets no entry, so the thirteen
    // characters of "cccc cccccccc" give twelve values.
    std::vector<double> xs() {
        std::vector<double> out;
        for (auto* l : renderer->locations()) out.push_back(l->x);
        return out;
    }

    std::shared_ptr<engine::text::BitmapFont> font;
    std::shared_ptr<BitmapFontTextRenderer> renderer;
};

// Spacing goes between glyphs and not after the last: "cd" with 2 is 10 + 2 + 10 = 22. Kerning
// makes "ab" 10 - 3 + 10 = 17. In "c\r\nd" each of the two break characters ends a line, so there
// are three lines, 3 * 12 = 36 high, as wide as the widest, 10.
TEST_F(BitmapFontTextRendererTest, MeasuresAdvancesSpacingKerningScaleAndLineBreaks) {
    struct Case {
        std::string text;
        double size, spacing;
        bool kerning;
        double width, height;
    } cases[] = {
        {"cd", NAN, 2, true, 22, 12}, {"cd", 24, 0, true, 40, 24},
        {"ab", NAN, 0, true, 17, 12},  // kerning is added as the font gives it
        {"ab", 24, 0, false, 40, 24}, {"c\r\nd", NAN, 0, true, 10, 36},
    };
    for (const auto& c : cases) {
        auto f = format(c.size);
        f->letterSpacing = c.spacing;
        f->isKerningEnabled = c.kerning;
        renderer->setTextFormat(f);
        renderer->setText(c.text);
        runtime::Point size;
        renderer->measureText(size);
        EXPECT_EQ(size.x, c.width) << c.text << " " << c.size;
        EXPECT_EQ(size.y, c.height) << c.text << " " << c.size;
        // measureText() has answered before the new text was validated; actualWidth follows with
        // this step and must agree with it.
        step();
        EXPECT_EQ(renderer->actualWidth, c.width);
    }
}

// Fifteen letters need 150 of the 100 allowed. The dots take 30, which leaves room for seven
// letters: 70 + 30 = 100. With a limit of 25 even the dots do not fit, yet they stay whole. Word
// wrap turns the shortening off, and lines of 80 and 70 parted by a break each fit by themselves.
TEST_F(BitmapFontTextRendererTest, TruncatesSingleLinesThatDoNotFit) {
    struct Case {
        std::string text;
        double maxWidth;
        bool wordWrap;
        std::string laidOut;
    } cases[] = {
        {"ccccccccccccccc", 100, false, "ccccccc..."},
        {"cc", 25, false, "cc"},
        {"cccc", 25, false, "..."},
        {"ccccccccccccccc", 100, true, "ccccccccccccccc"},
        {"cccccccc\nccccccc", 100, false, "cccccccc\nccccccc"},
    };
    renderer->setTextFormat(format());
    for (const auto& c : cases) {
        renderer->setMaxWidth(c.maxWidth);
        renderer->setWordWrap(c.wordWrap);
        renderer->setText(c.text);
        step();
        EXPECT_EQ(renderer->layoutText(), c.laidOut) << c.text << " in " << c.maxWidth;
    }
    renderer->setWordWrap(false);
    renderer->setMaxWidth(100);
    renderer->setText("ccccccccccccccc");
    step();
    // The width reported is that of the shortened text, seven letters and three dots, not the 150
    // of the text that was set.
    EXPECT_EQ(renderer->actualWidth, 100);
}

// In a width of 100, six letters take 60: centred they start at (100 - 60) / 2 = 20, right-aligned
// at 40. "cccc cccccccc" would need 130, so it wraps into lines of 40 and 80, which right
// alignment starts at 60 and 20.
TEST_F(BitmapFontTextRendererTest, WrapsBetweenWordsAndAlignsLines) {
    // Without the separate batch the glyphs are images of their own, which is what lets the loop
    // count images() against the positions.
    renderer->setUseSeparateBatch(false);
    renderer->setWordWrap(true);
    renderer->setWidth(100);
    struct Case {
        std::string align, text;
        std::vector<double> xs;
        double height;
    } cases[] = {
        {"left", "cccccccccccc", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 12},  // one word runs past
        {"center", "cccccc", {20, 30, 40, 50, 60, 70}, 12},
        {"right", "cccccc", {40, 50, 60, 70, 80, 90}, 12},
        // The space before the wrap is trimmed and not counted; the second line starts at 0.
        {"right", "cccc cccccccc", {60, 70, 80, 90, 20, 30, 40, 50, 60, 70, 80, 90}, 24},
    };
    for (const auto& c : cases) {
        renderer->setTextFormat(format(std::nan(""), c.align));
        renderer->setText(c.text);
        step();
        EXPECT_EQ(xs(), c.xs) << c.align << " " << c.text;
        EXPECT_EQ(renderer->images().size(), c.xs.size());
    }
}

TEST_F(BitmapFontTextRendererTest, BatchModeDrawsOneQuadPerVisibleGlyph) {
    renderer->setTextFormat(format());
    renderer->setText("c?c");
    // Drops what was traced earlier, so that the comparison below sees this text's messages alone.
    traces.clear();
    step();
    ASSERT_TRUE(renderer->characterBatch());
    EXPECT_EQ(renderer->characterBatch()->numQuads(), 2);
    EXPECT_EQ(traces, std::vector<std::string>{"Missing character ? in font Probe."});
    // An empty text keeps the batch object but must empty it; quads left over would go on showing
    // the old text.
    renderer->setText("");
    step();
    EXPECT_EQ(renderer->characterBatch()->numQuads(), 0);
    EXPECT_EQ(renderer->actualWidth, 0);
}

// The three texts hold "?" four times and the second renderer adds a fifth, yet one message is
// expected, because both renderers share the font. "!" is a different character and gets its own.
TEST_F(BitmapFontTextRendererTest, AMissingCharacterIsReportedOncePerFont) {
    renderer->setTextFormat(format());
    traces.clear();
    // Measured and laid out, drawn again with new texts and by a second renderer of the same font.
    for (const char* text : {"c?c", "?d?", "e?"}) {
        renderer->setText(text);
        runtime::Point size;
        renderer->measureText(size);
        step();
    }
    auto second = std::make_shared<BitmapFontTextRenderer>();
    stage().addChild(second);
    second->setTextFormat(format());
    second->setText("?!");
    step();
    EXPECT_EQ(traces, (std::vector<std::string>{"Missing character ? in font Probe.", "Missing character ! in font Probe."}));
    // The last text was "e?", so just the "e" is drawn: a character already reported is still
    // skipped.
    EXPECT_EQ(renderer->characterBatch()->numQuads(), 1);
}

// The baseline scales with the format, 10 * 24 / 12 = 20. Both widths below are 20 for different
// reasons: first one "c" at size 24, then "cc" at the disabled format's size 12. Had the old
// format still been used, "cc" would be 40 wide.
TEST_F(BitmapFontTextRendererTest, DisabledFormatAndBaseline) {
    renderer->setTextFormat(format(24));
    EXPECT_EQ(renderer->baseline(), 20);
    auto disabled = format();
    renderer->setDisabledTextFormat(disabled);
    renderer->setText("c");
    step();
    renderer->setIsEnabled(false);
    step();
    EXPECT_EQ(renderer->currentTextFormat(), disabled.get());
    EXPECT_EQ(renderer->actualWidth, 20);  // the state alone lays nothing out again
    renderer->setText("cc");
    step();
    EXPECT_EQ(renderer->actualWidth, 20);
}

// A font given by name is looked up while the format is constructed, so the error comes from the
// constructor itself; getting past it counts as a failure.
TEST_F(BitmapFontTextRendererTest, FormatNeedsARegisteredFont) {
    try {
        BitmapFontTextFormat f(runtime::Value("no such font"));
        ADD_FAILURE();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), BitmapFontTextFormat::FONT_ERROR);
    }
}

}  // namespace
