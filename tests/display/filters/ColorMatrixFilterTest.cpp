// Colour matrix composition, and grey filtering drawn on the headless GPU context.
#include <gtest/gtest.h>

#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/filters/ColorMatrixFilter.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/Error.h"
#include "tests/display/support/EngineFixture.h"

using engine::display::Quad;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::filters::ColorMatrixFilter;

namespace {

// The expected vector needs 20 elements, as the loop indexes it without a check. The small
// tolerance absorbs rounding from chained products.
void expectMatrix(const std::array<double, 20>& actual, const std::vector<double>& expected) {
    for (size_t i = 0; i < 20; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "element " << i;
}

// Four rows of five: the factors for red, green, blue and alpha, then an offset.
const std::vector<double> kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

}  // namespace

TEST(ColorMatrixFilterMatrix, Composition) {
    ColorMatrixFilter filter;
    expectMatrix(filter.matrix(), kIdentity);
    // The shader layout puts the 16 factors first and the four offsets last, instead of one offset
    // at the end of each row.
    expectMatrix(filter.shaderMatrix(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0});

    // Inverting twice has to cancel out, offsets included.
    filter.invert();
    filter.invert();
    expectMatrix(filter.matrix(), kIdentity);

    filter.adjustBrightness(0.5);
    // Offsets are kept in the 0..255 range, 0.5 * 255 = 127.5, and are divided by 255 for the
    // shader, giving 0.5 again.
    EXPECT_DOUBLE_EQ(filter.matrix()[4], 127.5);
    EXPECT_DOUBLE_EQ(filter.shaderMatrix()[16], 0.5);

    filter.reset();
    // At -1 the three colour rows become the same brightness weights, so red, green and blue come
    // out equal. The weights add up to 1, which keeps white white.
    filter.adjustSaturation(-1);
    for (size_t row = 0; row < 3; ++row) {
        EXPECT_NEAR(filter.matrix()[row * 5], 0.299, 1e-9);
        EXPECT_NEAR(filter.matrix()[row * 5 + 1], 0.587, 1e-9);
        EXPECT_NEAR(filter.matrix()[row * 5 + 2], 0.114, 1e-9);
    }

    filter.reset();
    // A hue shift of 2 comes out as a full turn, back at the identity.
    filter.adjustHue(2);
    expectMatrix(filter.matrix(), kIdentity);

    // concat(A) then concat(B) is the product B·A.
    std::vector<double> a = {0, 1, 0, 0, 10, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    // The first matrix swaps red and green and adds 10 to the new red; this one doubles red and
    // adds 5 to green. Applied in that order, red is 2 * (g + 10) = 2g + 20 and green is r + 5.
    // The opposite order would give g + 15 for red.
    std::vector<double> b = {2, 0, 0, 0, 0, 0, 1, 0, 0, 5, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    filter.reset();
    filter.concat(a);
    filter.concat(b);
    expectMatrix(filter.matrix(), {0, 2, 0, 0, 20, 1, 0, 0, 0, 5, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
}

TEST(ColorMatrixFilterMatrix, WrongLengthLeavesMatrix) {
    ColorMatrixFilter filter;
    filter.adjustBrightness(0.5);
    std::vector<double> shortMatrix(19, 0.0);
    // EXPECT_THROW checks the type alone, so the message is compared inside and the error thrown
    // on for the outer check.
    EXPECT_THROW(
        {
            try {
                filter.setMatrix(shortMatrix);
            } catch (const runtime::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Invalid matrix length: must be 20");
                throw;
            }
        },
        runtime::ArgumentError);
    // The rejected call must not have touched the matrix set before it.
    EXPECT_DOUBLE_EQ(filter.matrix()[4], 127.5);
    // Braces are needed: with round brackets the statement would declare a reference named
    // shortMatrix.
    EXPECT_THROW(ColorMatrixFilter{&shortMatrix}, runtime::ArgumentError);
    EXPECT_THROW(filter.setResolution(0), runtime::ArgumentError);
}

namespace {

class FilterPixels : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        startEngine(false, 64, 64);
        // Skipping here keeps the test bodies from running where no GPU context can be made.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context: " << engine().fatalError();
        // On black, a pixel that nothing covers reads 0xFF000000.
        stage().setColor(0x000000);
    }

    static std::shared_ptr<ColorMatrixFilter> grey() {
        auto filter = std::make_shared<ColorMatrixFilter>();
        filter->adjustSaturation(-1);
        return filter;
    }

    static void expectPixel(const runtime::BitmapData& bitmap, int x, int y, uint32_t expected) {
        uint32_t actual = bitmap.getPixel32(x, y);
        // Channels are compared one by one with a tolerance of 2, as 8-bit rounding may differ
        // between drivers. On the whole number, a step of 1 in red would look like 65536.
        for (int shift : {24, 16, 8, 0}) {
            int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
            EXPECT_NEAR(a, e, 2) << std::hex << "pixel (" << std::dec << x << ", " << y << ") is " << std::hex
                                 << actual << ", expected " << expected;
        }
    }
};

// 0.299 * 255 = 76.2, rounded to 76 or 0x4C, in all three colour channels.
constexpr uint32_t kGreyOfRed = 0xFF4C4C4C;  // 0.299 of full red

}  // namespace

TEST_F(FilterPixels, GreyFilterRendersAndCaches) {
    auto quad = std::make_shared<Quad>(20, 10, 0xFF0000);
    quad->setX(10);
    quad->setY(30);
    auto filter = grey();
    quad->setFilter(filter);
    stage().addChild(quad);

    auto shot = stage().drawToBitmapData();
    // The quad covers x 10..29 and y 30..39. Its first and last pixels must be grey, and x 9 and x
    // 30 just outside must stay black.
    expectPixel(*shot, 10, 30, kGreyOfRed);
    expectPixel(*shot, 29, 39, kGreyOfRed);
    expectPixel(*shot, 30, 35, 0xFF000000);
    expectPixel(*shot, 9, 30, 0xFF000000);
    ASSERT_EQ(filter->numPassTextures(), 1u);
    EXPECT_EQ(filter->passTexture(0)->width(), 64);  // at least 64 pixels

    // This only asks for a cache; it is built during the next draw, so the batch is checked after
    // drawing.
    filter->cache();
    EXPECT_TRUE(filter->isCached());
    shot = stage().drawToBitmapData();
    ASSERT_TRUE(filter->cachedBatch());
    EXPECT_EQ(filter->numPassTextures(), 0u);  // released once the cache exists
    expectPixel(*shot, 10, 30, kGreyOfRed);
    expectPixel(*shot, 30, 35, 0xFF000000);

    // The cache is drawn as it is: a changed matrix shows only after the next cache().
    filter->reset();
    shot = stage().drawToBitmapData();
    expectPixel(*shot, 10, 30, kGreyOfRed);
    // Drawing runs the filter again, now with the matrix reset above, so the quad shows its own
    // red.
    filter->clearCache();
    EXPECT_FALSE(filter->isCached());
    shot = stage().drawToBitmapData();
    expectPixel(*shot, 10, 30, 0xFFFF0000);
}

TEST_F(FilterPixels, ModesAndOffset) {
    auto quad = std::make_shared<Quad>(10, 10, 0xFF0000);
    auto filter = grey();
    // The quad covers x 0..9 and the output is shifted to 4..13: x 2 is uncovered, x 6 is grey,
    // and x 12 is cut off because it lies past the quad.
    filter->setOffsetX(4);
    quad->setFilter(filter);
    stage().addChild(quad);
    auto shot = stage().drawToBitmapData();
    expectPixel(*shot, 2, 5, 0xFF000000);   // the output moved right
    expectPixel(*shot, 6, 5, kGreyOfRed);
    expectPixel(*shot, 12, 5, 0xFF000000);  // and is clipped to the object's bounds

    filter->setMode("below");
    shot = stage().drawToBitmapData();
    expectPixel(*shot, 6, 5, 0xFFFF0000);  // the object over the output
    filter->setMode("above");
    shot = stage().drawToBitmapData();
    // The object is drawn as well, so x 2, which the shifted output misses, shows plain red
    // instead of black.
    expectPixel(*shot, 2, 5, 0xFFFF0000);
    expectPixel(*shot, 6, 5, kGreyOfRed);  // the output over the object
}

TEST_F(FilterPixels, FilteredChildOfFilteredContainerDrawsWithoutThrowing) {
    auto container = std::make_shared<Sprite>();
    auto inner = std::make_shared<Quad>(10, 10, 0xFF0000);
    inner->setFilter(grey());
    container->addChild(inner);
    auto plain = std::make_shared<Quad>(10, 10, 0x00FF00);
    plain->setX(20);
    container->addChild(plain);
    // The inner quad is turned grey twice, and that changes nothing more, since the weights add up
    // to 1 and map grey to itself.
    container->setFilter(grey());
    stage().addChild(container);

    std::shared_ptr<runtime::BitmapData> shot;
    ASSERT_NO_THROW(shot = stage().drawToBitmapData());
    expectPixel(*shot, 5, 5, kGreyOfRed);
    // 0.587 * 255 = 149.7, rounded to 150 or 0x96.
    expectPixel(*shot, 25, 5, 0xFF969696);  // 0.587 of full green

    // Flattening takes the filtered image too.
    container->setFilter(nullptr);
    container->flatten();
    shot = stage().drawToBitmapData();
    expectPixel(*shot, 5, 5, kGreyOfRed);
    expectPixel(*shot, 25, 5, 0xFF00FF00);
}

TEST_F(FilterPixels, ContextLossRebuildsPassResources) {
    // Replaces the engine from SetUp() with one started with different arguments, and the old one
    // has to be taken down first.
    TearDown();
    startEngine(false, 64, 64, "baseline", true);
    if (!engine::core::Engine::context()) GTEST_SKIP();
    auto quad = std::make_shared<Quad>(10, 10, 0xFF0000);
    auto filter = grey();
    quad->setFilter(filter);
    stage().addChild(quad);
    // The pass texture is made while drawing, so one draw is needed before there is anything to
    // lose.
    stage().drawToBitmapData();
    ASSERT_EQ(filter->numPassTextures(), 1u);
    stage3D->simulateContextLoss();
    // Lets the queued events of the loss be handled; the old pass textures must be gone before the
    // next draw makes new ones.
    testdisplay::pumpRuntime();
    EXPECT_EQ(filter->numPassTextures(), 0u);
    auto shot = stage().drawToBitmapData();
    expectPixel(*shot, 5, 5, kGreyOfRed);
}
