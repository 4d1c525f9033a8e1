/*
 * Checks how a text field builds what it shows along two paths: a registered bitmap font gives
 * glyph quads in a batch, another font name gives an image with a texture of drawn text. The tests
 * share a fixture that installs fixed font metrics and then starts a display engine, so sizes can
 * be worked out by hand. Setters mark a field for rebuilding; redraw(), rendering, flattening and
 * size or bounds queries carry the rebuild out. Recorded uploads and captured traces show the
 * texture contents and the warnings. Parameterised suites built on the same fixture run one body
 * over a table of cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/errors/Errors.h"
#include "display/events/Event.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/text/TextFieldAutoSize.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/SubTexture.h"
#include "display/textures/Texture.h"
#include "display/utils/HAlign.h"
#include "display/utils/VAlign.h"
#include "display/utils/VertexData.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "platform/runtime/lang/XML.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/support/FakeTexture.h"

namespace runtime {
// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace of Rectangle. Without it a failed comparison would not print the four numbers in this
// readable form.
void PrintTo(const Rectangle& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
}  // namespace runtime

namespace {

using engine::display::Quad;
using engine::display::Sprite;
using engine::text::BitmapFont;
using engine::text::TextField;
using runtime::Rectangle;
using testdisplay::FakeTexture;

// Letters a to f: 8 x 10 at xoffset 1, yoffset 2, advancing 10; a space advances 5.
const char* kSquareFontXml = R"(<font><info face="Square" size="10"/><common lineHeight="12" base="9"/><chars>
  <char id="97" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
  <char id="98" x="10" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
  <char id="99" x="20" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
  <char id="100" x="30" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
  <char id="101" x="40" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
  <char id="102" x="50" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
  <char id="32" x="0" y="20" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
</chars></font>)";

// Gives each test a new engine and a font engine with predictable metrics. In the device tests a
// glyph advances half the font size and a line is as high as the font size: at size 10, "abcd"
// measures 20 x 10.
class TextFieldTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        // setCurrent() hands back the font engine it replaces, which is kept for TearDown(). The
        // fixed metrics are in place before the engine starts, so no text is measured with the
        // fonts of the machine.
        previousFonts = runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
        startEngine();
    }
    void TearDown() override {
        // The engine goes down first, while the fixed metrics are still current. Restoring the
        // earlier font engine afterwards keeps this test's choice from leaking into other tests of
        // the same process.
        EngineFixture::TearDown();
        runtime::FontEngine::setCurrent(previousFonts);
    }

    // Fonts made by squareFont() within one test share this texture, so its disposeCount tells
    // whether unregistering a font also released the texture under it.
    std::shared_ptr<FakeTexture> fontTexture = std::make_shared<FakeTexture>(256, 256);
    std::shared_ptr<BitmapFont> squareFont() {
        runtime::XML descriptor(kSquareFontXml);
        return std::make_shared<BitmapFont>(fontTexture, &descriptor);
    }

    // The engine again, now restoring textures after a lost context.
    void restartHandlingLostContexts() {
        // The running engine is disposed and released before the next one starts. Fields and fonts
        // should be made after this call, since lookups in the font registry go through the
        // current engine.
        engineInstance->dispose();
        engineInstance.reset();
        startEngine(true, 320, 480, "baseline", true);
    }

    std::shared_ptr<runtime::FontEngine> previousFonts;
};

// Registration on first use goes by the exact spelling: "MINI" finds nothing and falls back to
// drawn text, while "mini" registers the font. After that the lookup ignores case, so a later
// "MINI" gets the bitmap font too. The test relies on an engine where "mini" has not been used
// yet.
TEST_F(TextFieldTest, TheNameMiniRegistersTheBuiltInFontOnFirstUse) {
    auto capitals = std::make_shared<TextField>(100, 20, "hi", "MINI");
    EXPECT_EQ(TextField::getBitmapFont("mini"), nullptr);
    EXPECT_TRUE(capitals->isRenderedText());

    auto field = std::make_shared<TextField>(100, 20, "hi", "mini");
    auto mini = TextField::getBitmapFont("MiNi");
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->name(), "mini");
    EXPECT_FALSE(field->isRenderedText());

    auto later = std::make_shared<TextField>(100, 20, "hi", "MINI");
    EXPECT_FALSE(later->isRenderedText());
    std::make_shared<TextField>(100, 20, "again", "mini");
    EXPECT_EQ(TextField::getBitmapFont("mini"), mini);  // registered once
}

TEST_F(TextFieldTest, TheRegistryStoresFontsUnderLowerCaseNames) {
    auto font = squareFont();
    // Registering returns the name as it was given, here the face name from the descriptor, while
    // lookups ignore case. The same font may be held under two names at once.
    EXPECT_EQ(TextField::registerBitmapFont(font), "Square");
    EXPECT_EQ(TextField::registerBitmapFont(font, std::string("MyFont")), "MyFont");
    EXPECT_EQ(TextField::getBitmapFont("square"), font);
    EXPECT_EQ(TextField::getBitmapFont("MYFONT"), font);

    // Passing false removes the name and leaves the texture alone, which matters here because
    // "Square" still uses it. The default disposes the font with its texture, so the count goes
    // from 0 to 1. An unknown name is accepted quietly.
    TextField::unregisterBitmapFont("MyFont", false);
    EXPECT_EQ(TextField::getBitmapFont("myfont"), nullptr);
    EXPECT_EQ(fontTexture->disposeCount, 0);
    TextField::unregisterBitmapFont("SQUARE");
    EXPECT_EQ(TextField::getBitmapFont("square"), nullptr);
    EXPECT_EQ(fontTexture->disposeCount, 1);
    TextField::unregisterBitmapFont("nothing");
}

// The choice between bitmap and drawn text is made when the name is set and is not revisited when
// fonts come or go. A field created before its font is registered therefore stays on the device
// path, and one created after it keeps the bitmap path even when the font is gone.
TEST_F(TextFieldTest, ThePathIsFixedWhenTheNameIsSet) {
    auto early = std::make_shared<TextField>(100, 20, "abc", "Square");
    TextField::registerBitmapFont(squareFont());
    auto late = std::make_shared<TextField>(100, 20, "abc", "Square");
    EXPECT_TRUE(early->isRenderedText());
    EXPECT_FALSE(late->isRenderedText());
    late->redraw();
    EXPECT_EQ(late->quadBatch()->numQuads(), 3);

    TextField::unregisterBitmapFont("square", false);
    late->setText("abd");
    try {
        late->redraw();
        FAIL() << "no error";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Bitmap font not registered: Square");
    }
    // The failed rebuild leaves the field marked, so a later redraw tries again. The batch has
    // already been emptied at that point: the three quads of "abc" are not left on show for a text
    // that has changed.
    EXPECT_TRUE(late->requiresRedraw());
    EXPECT_EQ(late->quadBatch()->numQuads(), 0);
}

TEST_F(TextFieldTest, BitmapPathPutsOneColouredQuadPerGlyphInItsBatch) {
    TextField::registerBitmapFont(squareFont());
    // A negative size is a multiple of the font's own size, so -2 doubles each measure. The first
    // glyph has offsets 1 and 2 and thus starts at (2, 4), measuring 16 x 20. The space moves the
    // pen but adds no quad, hence two quads for three characters.
    auto field = std::make_shared<TextField>(200, 100, "a b", "square", -2, 0x336699);
    field->setHAlign("left");
    field->setVAlign("top");
    field->redraw();
    const auto& batch = field->quadBatch();
    ASSERT_EQ(batch->numQuads(), 2);
    EXPECT_EQ(batch->getQuadBounds(0), Rectangle(2, 4, 16, 20));
    EXPECT_EQ(batch->getQuadBounds(1), Rectangle(32, 4, 16, 20));  // (10 + 5 + 1) x 2
    EXPECT_EQ(batch->getQuadColor(1), 0x336699u);
    auto* glyph = dynamic_cast<engine::textures::SubTexture*>(batch->texture().get());
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->parent(), fontTexture);  // a region of the font texture
    EXPECT_FALSE(batch->touchable());
}

TEST_F(TextFieldTest, ChangingThePathReplacesTheContents) {
    TextField::registerBitmapFont(squareFont());
    auto field = std::make_shared<TextField>(100, 20, "abc", "Verdana");
    field->redraw();
    ASSERT_NE(field->image(), nullptr);
    // Holding the texture here keeps the object alive after the field drops its image, so the test
    // can still ask whether its base was disposed.
    std::shared_ptr<engine::textures::Texture> deviceTexture = field->image()->texture();

    field->setFontName("square");
    field->redraw();
    EXPECT_EQ(field->image(), nullptr);
    EXPECT_TRUE(deviceTexture->base()->isDisposed());
    ASSERT_NE(field->quadBatch(), nullptr);
    // Index 0 belongs to the hit area, so the contents sit directly above it. Switching paths
    // swaps the child at index 1 instead of adding one, which is why the count is still 2 at the
    // end.
    EXPECT_EQ(field->getChildIndex(field->quadBatch().get()), 1);

    field->setFontName("Verdana");
    field->redraw();
    EXPECT_EQ(field->quadBatch(), nullptr);
    ASSERT_NE(field->image(), nullptr);
    EXPECT_EQ(field->numChildren(), 2);
}

// One row per property: "same" sets the value the field already has and must not mark it, "other"
// sets something that must. The values in "same" depend on the constructor arguments used in the
// test body and on the defaults of a new field.
struct SetterCase {
    const char* name;
    std::function<void(TextField&)> same;
    std::function<void(TextField&)> other;
};

// Prints the name of the property in place of the raw bytes of the struct, since the std::function
// members have no readable form.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class TextFieldSetterTest : public TextFieldTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(TextFieldSetterTest, OnlyAChangedValueMarksARebuild) {
    auto field = std::make_shared<TextField>(100, 20, "abc", "Verdana", 12, 0x123456, true);
    // A new field starts out marked, so it is redrawn first. Otherwise the check after "same"
    // would see the mark left by construction.
    field->redraw();
    ASSERT_FALSE(field->requiresRedraw());
    GetParam().same(*field);
    EXPECT_FALSE(field->requiresRedraw());
    GetParam().other(*field);
    EXPECT_TRUE(field->requiresRedraw());
}

// Two rows differ from the rest. The auto size "sideways" is no known mode, yet it is stored and
// marks the field, as this setter does not validate like the alignment setters. The batchable row
// has no marking value of its own, so its second step uses setWidth(), which marks a rebuild even
// when the width stays the same.
INSTANTIATE_TEST_SUITE_P(
    Properties, TextFieldSetterTest,
    ::testing::Values(SetterCase{"text", [](TextField& f) { f.setText("abc"); }, [](TextField& f) { f.setText(""); }},
                      SetterCase{"fontName", [](TextField& f) { f.setFontName("Verdana"); },
                                 [](TextField& f) { f.setFontName("Arial"); }},
                      SetterCase{"fontSize", [](TextField& f) { f.setFontSize(12); },
                                 [](TextField& f) { f.setFontSize(13); }},
                      SetterCase{"color", [](TextField& f) { f.setColor(0x123456); },
                                 [](TextField& f) { f.setColor(0); }},
                      SetterCase{"hAlign", [](TextField& f) { f.setHAlign("center"); },
                                 [](TextField& f) { f.setHAlign("left"); }},
                      SetterCase{"vAlign", [](TextField& f) { f.setVAlign("center"); },
                                 [](TextField& f) { f.setVAlign("bottom"); }},
                      SetterCase{"bold", [](TextField& f) { f.setBold(true); }, [](TextField& f) { f.setBold(false); }},
                      SetterCase{"italic", [](TextField& f) { f.setItalic(false); },
                                 [](TextField& f) { f.setItalic(true); }},
                      SetterCase{"underline", [](TextField& f) { f.setUnderline(false); },
                                 [](TextField& f) { f.setUnderline(true); }},
                      SetterCase{"kerning", [](TextField& f) { f.setKerning(true); },
                                 [](TextField& f) { f.setKerning(false); }},
                      SetterCase{"autoScale", [](TextField& f) { f.setAutoScale(false); },
                                 [](TextField& f) { f.setAutoScale(true); }},
                      SetterCase{"autoSize", [](TextField& f) { f.setAutoSize("none"); },
                                 [](TextField& f) { f.setAutoSize("sideways"); }},
                      SetterCase{"batchable never marks", [](TextField& f) { f.setBatchable(true); },
                                 [](TextField& f) { f.setWidth(f.width()); }}));

// Alignment names are matched exactly, including case, so "Top" is refused. The check comes before
// the value is stored: after the exceptions the field still has "center" and is not marked.
TEST_F(TextFieldTest, InvalidAlignmentsAreRefused) {
    auto field = std::make_shared<TextField>(100, 20, "abc");
    field->redraw();
    EXPECT_THROW(field->setHAlign("middle"), runtime::ArgumentError);
    EXPECT_THROW(field->setVAlign("Top"), runtime::ArgumentError);
    try {
        field->setHAlign("justify");
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid horizontal align: justify");
    }
    EXPECT_EQ(field->hAlign(), "center");
    EXPECT_FALSE(field->requiresRedraw());
}

TEST_F(TextFieldTest, BitmapPathWithHorizontalAutoSizeTakesTheWidthOfItsGlyphs) {
    TextField::registerBitmapFont(squareFont());
    // The initial width of 15 is too small for "abc", but with horizontal auto size the text is
    // not wrapped to it. Asking for width() is enough to trigger the layout; no redraw() is needed
    // first.
    auto field = std::make_shared<TextField>(15, 40, "abc\nab", "square", -1);
    field->setAutoSize("horizontal");
    EXPECT_EQ(field->width(), 29);  // the right edge of "c": 20 + 1 + 8
    EXPECT_EQ(field->height(), 40);
    Rectangle bounds = field->textBounds();
    // Two lines of 12 take 24 of the 40 units, leaving 8 above. The glyph offset of 2 puts the top
    // at 10, and the second line's glyphs end at 8 + 12 + 2 + 10 = 32, so the ink is 22 high.
    // Horizontally it runs from 1 to 29.
    EXPECT_EQ(bounds, Rectangle(1, 10, 28, 22));  // two lines centred in 40

    auto fixed = std::make_shared<TextField>(100, 40, "ab", "square", -1);
    fixed->setHAlign("left");
    fixed->setVAlign("top");
    EXPECT_EQ(fixed->width(), 100);
    EXPECT_EQ(fixed->textBounds(), Rectangle(1, 2, 18, 10));
}

TEST_F(TextFieldTest, DevicePathAutoSizeAtAContentScaleOfTwo) {
    stage().setStageWidth(160);  // viewport 320 pixels: content scale factor 2
    ASSERT_EQ(engine::core::Engine::contentScaleFactor(), 2);
    // Fixed metrics at 40 pixels: 20 pixels a glyph, lines 40 pixels high.
    auto field = std::make_shared<TextField>(10, 10, "abcdefgh", "Verdana", 20);
    field->setAutoSize("bothDirections");
    EXPECT_EQ(field->width(), 82.5);  // ceil(160 + 5) / 2
    EXPECT_EQ(field->height(), 22);   // ceil(40 + 4) / 2
    // Bounds are in stage units, not in pixels: the gutter of 2 pixels becomes 1, and the 160 x 40
    // pixels of text become 80 x 20.
    EXPECT_EQ(field->textBounds(), Rectangle(1, 1, 80, 20));
    ASSERT_NE(field->image(), nullptr);
    EXPECT_EQ(field->image()->width(), 82.5);
    EXPECT_EQ(field->image()->texture()->scale(), 2);
}

// A window resized scales the stage: a device text shown before is drawn again
// at the new scale when it is next rendered and its old texture let go; the
// batch still waiting with the old texture is drawn first, not with a disposed one.
TEST_F(TextFieldTest, DeviceTextShownBeforeAResizeIsDrawnAgainAtTheNewScale) {
    auto field = std::make_shared<TextField>(100, 20, "abc");
    stage().addChild(field);
    field->render(support(), 1);
    // This shared pointer keeps the old texture object alive past the redraw, so the test can
    // later compare it with the new one and see that its base was disposed.
    auto before = field->image()->texture();
    ASSERT_EQ(before->scale(), 1);
    field->render(support(), 1);
    EXPECT_EQ(field->image()->texture(), before);  // nothing changed: not drawn again

    // Changing the stage width sets no mark through a setter of the field. The next render has to
    // notice by itself that its texture was made for another content scale.
    stage().setStageWidth(160);  // the same viewport over half the width: content scale 2
    const uint32_t draws = support().drawCount();
    field->render(support(), 1);
    EXPECT_EQ(support().drawCount(), draws + 1);  // the two waiting quads, with the old texture
    ASSERT_NE(field->image()->texture(), before);
    EXPECT_EQ(field->image()->texture()->scale(), 2);
    EXPECT_TRUE(before->base()->isDisposed());
    EXPECT_FALSE(field->image()->texture()->base()->isDisposed());
    EXPECT_EQ(field->width(), 100);
    auto after = field->image()->texture();
    field->render(support(), 1);
    EXPECT_EQ(field->image()->texture(), after);
}

struct AlignCase {
    const char* hAlign;
    const char* vAlign;
    Rectangle bounds;
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.hAlign << "/" << c.vAlign; }

class TextFieldAlignTest : public TextFieldTest, public ::testing::WithParamInterface<AlignCase> {};

// Drawn text keeps 2 pixels free at the field's edges. For 20 x 10 text in a 100 x 40 field,
// right/bottom gives x = 100 - 2 - 20 = 78 and y = 40 - 2 - 10 = 28, while centring gives (100 -
// 20) / 2 = 40 and (40 - 10) / 2 = 15.
TEST_P(TextFieldAlignTest, DevicePathTextBoundsFollowTheGutter) {
    auto field = std::make_shared<TextField>(100, 40, "abcd", "Verdana", 10);  // 20 x 10 pixels
    field->setHAlign(GetParam().hAlign);
    field->setVAlign(GetParam().vAlign);
    EXPECT_EQ(field->textBounds(), GetParam().bounds);
    EXPECT_EQ(field->width(), 100);
    EXPECT_EQ(field->height(), 40);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextFieldAlignTest,
                         ::testing::Values(AlignCase{"left", "top", {2, 2, 20, 10}},
                                           AlignCase{"center", "center", {40, 15, 20, 10}},
                                           AlignCase{"right", "bottom", {78, 28, 20, 10}}));

TEST_F(TextFieldTest, DevicePathAutoScaleShrinksUntilTheTextFitsButNotBelowFive) {
    auto field = std::make_shared<TextField>(60, 30, "abcdefghij", "Verdana", 20);
    field->setAutoScale(true);
    // The text wraps in 56 pixels; size 13 is the first whose two lines fit 26 pixels.
    Rectangle bounds = field->textBounds();
    // At size 13 a glyph advances 6.5, so 8 of the 10 fit in 56 and take 52; the two lines are 2 x
    // 13 = 26 high. At size 14 there would also be two lines, but 28 high.
    EXPECT_EQ(bounds.width, 52);
    EXPECT_EQ(bounds.height, 26);

    field->setText(std::string(1000, 'x'));
    // At size 5 the text wraps into 46 lines of 22 glyphs and still does not fit.
    EXPECT_EQ(field->textBounds().height, 46 * 5);

    // An absurd size ends at the same answer (one layout per point would take a billion).
    field->setText("abcdefghij");
    field->setFontSize(1e9);
    bounds = field->textBounds();
    EXPECT_EQ(bounds.width, 52);
    EXPECT_EQ(bounds.height, 26);
    field->setFontSize(NAN);  // shrinks nothing, and ends
    field->redraw();
}

TEST_F(TextFieldTest, DeviceTextLargerThanABitmapMayBeIsCut) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "line\n";
    // Two thousand lines at size 12 would be 24000 pixels high. The field's own height is cut
    // along with the bitmap and the cut is reported by a trace.
    auto tall = std::make_shared<TextField>(100, 10, text, "Verdana", 12);
    tall->setAutoSize("vertical");
    EXPECT_EQ(tall->height(), 4096);  // the largest texture side
    ASSERT_FALSE(traces.empty());
    EXPECT_NE(traces.back().find("cut to 100 x 4096 pixels"), std::string::npos);

    auto wide = std::make_shared<TextField>(20000, 20000, "x", "Verdana", 12);
    wide->redraw();
    // A field can also be too large through its own size, with a short text and no auto size. Here
    // the limit is on the total number of pixels, so width and height are checked as a product.
    EXPECT_LE(int64_t(wide->width()) * int64_t(wide->height()), runtime::BitmapData::MAX_PIXELS);
}

TEST_F(TextFieldTest, TheBorderFollowsTheFieldAndItsColour) {
    auto field = std::make_shared<TextField>(50, 20, "abc", "Verdana", 12, 0xFF0000);
    field->setBorder(true);
    EXPECT_TRUE(field->border());
    // The border is added at once by setBorder(), before any contents exist, so it has index 1
    // above the hit area. The pointer does not own the sprite and is used only while the border is
    // switched on.
    auto* border = dynamic_cast<Sprite*>(field->getChildAt(1));
    ASSERT_NE(border, nullptr);
    ASSERT_EQ(border->numChildren(), 4);
    field->redraw();
    auto line = [&](int i) { return static_cast<Quad*>(border->getChildAt(i)); };
    EXPECT_EQ(line(0)->bounds(), Rectangle(0, 0, 50, 1));   // top
    // The lines lie inside the field: with a width of 50 and a thickness of 1, the right one
    // starts at 49. The order top, right, bottom, left is fixed by the child index.
    EXPECT_EQ(line(1)->bounds(), Rectangle(49, 0, 1, 20));  // right
    EXPECT_EQ(line(2)->bounds(), Rectangle(0, 19, 50, 1));  // bottom
    EXPECT_EQ(line(3)->bounds(), Rectangle(0, 0, 1, 20));   // left
    EXPECT_EQ(line(2)->color(), 0xFF0000u);

    field->setColor(0x00FF00);
    field->redraw();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(line(i)->color(), 0x00FF00u);

    field->setBorder(false);
    EXPECT_FALSE(field->border());
    EXPECT_EQ(field->numChildren(), 2);  // hit area and image
}

// The flag is handed straight to the existing batch, so the glyphs need not be laid out again and
// the field stays unmarked.
TEST_F(TextFieldTest, BatchableReachesTheBatchAtOnce) {
    auto field = std::make_shared<TextField>(100, 20, "abc", "mini");
    field->redraw();
    field->setBatchable(true);
    EXPECT_TRUE(field->quadBatch()->batchable());
    EXPECT_FALSE(field->requiresRedraw());
}

TEST_F(TextFieldTest, NativeFiltersAreForDeviceFontsOnly) {
    auto bitmapField = std::make_shared<TextField>(100, 20, "abc", "mini");
    try {
        bitmapField->setNativeFilters(runtime::Value::array());
        FAIL() << "no error";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "The TextField.nativeFilters property cannot be used on Bitmap fonts.");
    }
    auto deviceField = std::make_shared<TextField>(100, 20, "abc");
    runtime::Array filters{runtime::Value("glow")};
    // Filters affect the drawn text, so on the device path setting them marks a rebuild. On a
    // bitmap field the setter throws, even for an empty array.
    deviceField->setNativeFilters(runtime::Value::array(filters));
    EXPECT_EQ(deviceField->nativeFilters().length(), 1u);
    EXPECT_TRUE(deviceField->requiresRedraw());
}

// Contents are built late, so whatever depends on them must trigger the rebuild first. Asking for
// bounds() does so directly. Flattening the parent does so for a changed child, since the
// flattened copy would otherwise keep the three glyphs of "abc" and miss the fourth.
TEST_F(TextFieldTest, BoundsQueriesAndFlatteningRebuild) {
    auto field = std::make_shared<TextField>(100, 20, "abc", "mini");
    EXPECT_EQ(field->quadBatch(), nullptr);  // nothing built at construction
    EXPECT_EQ(field->bounds(), Rectangle(0, 0, 100, 20));
    EXPECT_NE(field->quadBatch(), nullptr);

    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(field);
    field->setText("abcd");
    sprite->flatten();
    EXPECT_FALSE(field->requiresRedraw());
    EXPECT_EQ(field->quadBatch()->numQuads(), 4);
}

TEST_F(TextFieldTest, TooManyGlyphsLeaveTheFieldMarked) {
    auto field = std::make_shared<TextField>(8000, 8000, std::string(8193, 'a'), "mini", 1);
    EXPECT_THROW(field->redraw(), runtime::ArgumentError);
    EXPECT_TRUE(field->requiresRedraw());
    // Spaces produce no quads and do not count toward the limit: 9001 characters with a single
    // visible glyph are accepted, whereas 8193 visible ones were refused. The field recovers from
    // the failed redraw without being created anew.
    field->setText(std::string(9000, ' ') + "a");
    field->redraw();
    EXPECT_EQ(field->quadBatch()->numQuads(), 1);
}

TEST_F(TextFieldTest, DisposeReleasesTheContentsAndTheFlattenListener) {
    auto device = std::make_shared<TextField>(100, 20, "abc");
    device->redraw();
    auto texture = device->image()->texture();
    device->dispose();
    EXPECT_TRUE(texture->base()->isDisposed());
    EXPECT_FALSE(device->hasEventListener(engine::events::Event::FLATTEN));

    auto composed = std::make_shared<TextField>(100, 20, "abc", "mini");
    composed->redraw();
    // The batch is held from outside, so it outlives the field's dispose() and can be seen to have
    // lost its vertices.
    auto batch = composed->quadBatch();
    composed->dispose();
    EXPECT_EQ(batch->vertexData().numVertices(), 0);
}

TEST_F(TextFieldTest, ARestoredDeviceTextureRendersTheFieldAsItIsThen) {
    restartHandlingLostContexts();
    auto field = std::make_shared<TextField>(100, 20, "abc");
    field->redraw();
    auto* root = field->image()->texture()->root();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->onRestore());
    size_t uploads = recording().uploads().size();
    field->setText("changed");
    // onRestore() returns the stored callback and the second pair of parentheses runs it. The new
    // text has not been redrawn yet, so the callback has to produce an upload from the current
    // state of the field.
    root->onRestore()();
    EXPECT_GT(recording().uploads().size(), uploads);
}

// A copy of what was last uploaded into the field's texture (nothing when none).
std::optional<runtime::RecordingContext3D::UploadRecord> lastUpload(runtime::RecordingContext3D& recording,
                                                                    const TextField& field) {
    std::optional<runtime::RecordingContext3D::UploadRecord> last;
    // The loop runs to the end without stopping at a match, so the latest upload wins. Matching on
    // the texture id separates two fields recorded in the same context, and level 0 leaves out
    // smaller mipmaps. The field must already have an image, as its texture is read without a
    // check.
    for (const auto& upload : recording.uploads())
        if (upload.texture == field.image()->texture()->base()->id() && upload.level == 0) last = upload;
    return last;
}

// Pixels with ink outside the box (grown by two pixels for the glyphs' edges).
size_t inkOutside(const runtime::RecordingContext3D::UploadRecord& upload, const Rectangle& box) {
    size_t count = 0;
    for (int y = 0; y < upload.height; ++y)
        for (int x = 0; x < upload.width; ++x) {
            // The upload is in pixels and the box in field units, so the comparison holds at a
            // content scale of 1. For a box of (2, 2, 20, 10), x from 0 to 23 and y from 0 to 13
            // count as inside.
            const bool inside =
                x >= box.x - 2 && x < box.x + box.width + 2 && y >= box.y - 2 && y < box.y + box.height + 2;
            count += !inside && upload.pixels[static_cast<size_t>(y) * upload.width + x] != 0;
        }
    return count;
}

// A device text changed after it was shown: the field shows exactly what a new
// field of the final state renders, in the texture it had when the size stays.
struct RerenderCase {
    const char* what;
    const char* autoSize;
    // Set before the new text. With horizontal auto size the final width comes from the text
    // instead, so this is just the starting value.
    double widthAfter;
    const char* textAfter;
    // True when the texture's size stays the same, in which case the new pixels go into the
    // existing texture object. A wider field, or an auto-sized one that grows, needs another
    // texture.
    bool sameTexture;
};

class TextFieldRerenderTest : public TextFieldTest, public ::testing::WithParamInterface<RerenderCase> {};

TEST_P(TextFieldRerenderTest, ShowsTheNewTextExactly) {
    const RerenderCase& c = GetParam();
    auto field = std::make_shared<TextField>(100, 20, "abcdef");
    field->setAutoSize(c.autoSize);
    field->redraw();
    const auto* before = field->image()->texture().get();
    recording().clearRecords();  // the next upload records into storage of this one

    field->setWidth(c.widthAfter);
    field->setText(c.textAfter);
    field->redraw();
    EXPECT_EQ(field->image()->texture().get() == before, c.sameTexture);
    const auto shown = lastUpload(recording(), *field);
    ASSERT_TRUE(shown);

    // The reference is a field that never showed the first text. Comparing all pixels with it
    // would reveal remains of "abcdef" beside or beneath a shorter text.
    auto fresh = std::make_shared<TextField>(static_cast<int32_t>(c.widthAfter), 20, c.textAfter);
    fresh->setAutoSize(c.autoSize);
    fresh->redraw();
    // The two fields have textures with different ids, so this picks the upload of the new field
    // although both are in the same record.
    const auto expected = lastUpload(recording(), *fresh);
    ASSERT_TRUE(expected);
    EXPECT_EQ(shown->width, expected->width);
    EXPECT_EQ(shown->height, expected->height);
    EXPECT_EQ(shown->pixels, expected->pixels);
    EXPECT_EQ(field->textBounds(), fresh->textBounds());
    EXPECT_EQ(inkOutside(*shown, field->textBounds()), 0u);  // nothing of the text before
}

INSTANTIATE_TEST_SUITE_P(Changes, TextFieldRerenderTest,
                         ::testing::Values(RerenderCase{"ShorterTextSameSize", "none", 100, "ab", true},
                                           RerenderCase{"EmptyTextSameSize", "none", 100, "", true},
                                           RerenderCase{"WiderField", "none", 120, "ab", false},
                                           RerenderCase{"AutoSizedTextGrows", "horizontal", 100, "abcdefgh", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TextFieldTest, ATextureThatTookANewTextIsRestoredWithIt) {
    restartHandlingLostContexts();
    auto field = std::make_shared<TextField>(100, 20, "abcdef");
    field->redraw();
    field->setText("ab");
    field->redraw();
    const auto* texture = field->image()->texture().get();

    // The loss is simulated first, and pumping the runtime then lets the restoring run. The
    // texture object must be the same one afterwards, now filled with the picture of "ab" and not
    // with the first text it was created for.
    stage3D->simulateContextLoss();
    testdisplay::pumpRuntime();
    ASSERT_EQ(field->image()->texture().get(), texture);
    const auto restored = lastUpload(recording(), *field);
    ASSERT_TRUE(restored);
    auto fresh = std::make_shared<TextField>(100, 20, "ab");
    fresh->redraw();
    const auto expected = lastUpload(recording(), *fresh);
    ASSERT_TRUE(expected);
    EXPECT_EQ(restored->pixels, expected->pixels);
}

// Fields whose text does not fit are reported once, with their name, size and text.
struct FitCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* what;
    const char* font;
    int width, height;
    const char* text;
    // Whether the whole text can be shown after auto size and auto scale have been applied; the
    // test expects no report when true and exactly one when false.
    bool fits;
    const char* autoSize = "none";
    bool autoScale = false;
};

class TextFieldFitTest : public TextFieldTest, public ::testing::WithParamInterface<FitCase> {
protected:
    // Counts matching lines in the traces the fixture has collected, ignoring warnings of other
    // kinds.
    size_t reports() const {
        size_t count = 0;
        for (const std::string& line : traces) count += line.find("does not fit its field") != std::string::npos;
        return count;
    }
};

TEST_P(TextFieldFitTest, AFieldThatCannotShowItsTextSaysSoOnce) {
    const FitCase& c = GetParam();
    TextField::registerBitmapFont(squareFont());
    auto field = std::make_shared<TextField>(c.width, c.height, c.text, c.font, 10);
    field->setAutoSize(c.autoSize);
    field->setAutoScale(c.autoScale);
    field->redraw();
    EXPECT_EQ(reports(), c.fits ? 0u : 1u);
    // Rebuilding the same text (a resize to the same width marks one) adds nothing.
    field->setWidth(field->width());
    field->redraw();
    EXPECT_EQ(reports(), c.fits ? 0u : 1u);
}

// Some limits worked out for the square font at size 10: "ab ab" needs 20 + 5 + 20 = 45 units, so
// in a width of 40 each word takes a line and four lines need 48, not 26. A single "a" ends at 1 +
// 8 = 9, beyond a width of 8, and a line of 12 does not go into 11. Auto scale can halve "abcdef"
// from 60 to 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldFitTest,
    ::testing::Values(FitCase{"fits", "square", 100, 20, "abc def", true},
                      FitCase{"empty", "square", 2, 2, "", true},
                      FitCase{"oneLineCut", "square", 40, 14, "abc abc abc", false},
                      FitCase{"wrappedBelowTheField", "square", 40, 26, "ab ab ab ab", false},
                      FitCase{"narrowerThanOneGlyph", "square", 8, 20, "a", false},
                      FitCase{"lowerThanOneLine", "square", 100, 11, "a", false},
                      FitCase{"autoScaleMakesItFit", "square", 30, 14, "abcdef", true, "none", true},
                      FitCase{"autoSizeGrowsTheField", "square", 10, 10, "abc\nabc", true, "bothDirections"},
                      FitCase{"deviceFits", "Verdana", 100, 20, "abcdefghij", true},
                      FitCase{"deviceWrappedBelow", "Verdana", 20, 10, "abcdefghij", false},
                      FitCase{"deviceAutoSizeGrows", "Verdana", 20, 10, "abcdefghij", true, "bothDirections"}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.what); });

// A field remembers that it was reported, not which text it was reported for. A different text
// that is also cut stays quiet; a fitting one clears the memory. The message gives the parent's
// and the field's name and writes a line break as \n, so it stays on one line.
TEST_F(TextFieldTest, AFitReportNamesTheFieldAndIsRearmedOnlyByAFittingText) {
    TextField::registerBitmapFont(squareFont());
    auto panel = std::make_shared<Sprite>();
    panel->setName("guild_rank");
    auto field = std::make_shared<TextField>(40, 14, "abc abc\nabc", "square", 10);
    field->setName("_N_label_power");
    panel->addChild(field);
    auto reports = [&] {
        std::vector<std::string> found;
        for (const std::string& line : traces)
            if (line.find("does not fit") != std::string::npos) found.push_back(line);
        return found;
    };

    field->redraw();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0],
              "[Engine] Warning: text does not fit its field guild_rank/_N_label_power (40 x 14, font size 10): "
              "\"abc abc\\nabc\"");

    field->setText("abc abc abc abc");  // still cut: the field was reported already
    field->redraw();
    EXPECT_EQ(reports().size(), 1u);
    field->setText("abc");  // fits: quiet, and the next cut text is reported again
    field->redraw();
    EXPECT_EQ(reports().size(), 1u);
    // "abc" ends at 29, so it fits a width of 40 but not 20. Making the field narrower is enough
    // to cause a new report without changing the text.
    field->setWidth(20);
    field->redraw();
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_NE(reports()[1].find("(20 x 14, font size 10): \"abc\""), std::string::npos);

    auto unnamed = std::make_shared<TextField>(5, 5, "a", "square", 10);
    unnamed->redraw();
    ASSERT_EQ(reports().size(), 3u);
    EXPECT_NE(reports()[2].find("field (no name) (5 x 5"), std::string::npos);
}

TEST_F(TextFieldTest, TheAlignmentNameClassesCannotBeMade) {
    EXPECT_FALSE(std::is_default_constructible_v<engine::utils::HAlign>);
    EXPECT_FALSE(std::is_default_constructible_v<engine::utils::VAlign>);
    EXPECT_FALSE(std::is_default_constructible_v<engine::text::TextFieldAutoSize>);
    // The names are compared exactly: another case or an empty string is not valid, which is what
    // the setters of the field rely on when they refuse "Top".
    EXPECT_TRUE(engine::utils::HAlign::isValid("right"));
    EXPECT_FALSE(engine::utils::HAlign::isValid("Right"));
    EXPECT_TRUE(engine::utils::VAlign::isValid("bottom"));
    EXPECT_FALSE(engine::utils::VAlign::isValid(""));
}

// Uses plain TEST, because the fixture would start an engine. Both creating a field and looking up
// a font need the current engine, and without one they throw instead of returning a null font.
TEST(TextFieldWithoutEngineTest, NeedsACurrentEngine) {
    EXPECT_THROW(std::make_shared<TextField>(10, 10, "x", "mini"), engine::errors::MissingContextError);
    EXPECT_THROW(TextField::getBitmapFont("mini"), engine::errors::MissingContextError);
}

}  // namespace
