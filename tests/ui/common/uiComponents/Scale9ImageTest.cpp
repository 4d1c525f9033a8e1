// Nine-slice cutting and layout: where each piece lands for a size, the narrow
// and flat cases, texture scale, hit area and bounds, laziness.
#include <gtest/gtest.h>

#include <vector>

#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Error.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/support/FakeTexture.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"

using common::uiComponents::Scale9Image;
using common::uiComponents::Scale9Textures;
using runtime::Rectangle;

namespace {

// The centre rectangle cuts the 30 x 30 texture into nine pieces of 10 x 10, which keeps the
// expected numbers easy to follow.
std::shared_ptr<Scale9Textures> grid10() {
    return std::make_shared<Scale9Textures>(std::make_shared<testdisplay::FakeTexture>(30, 30),
                                            Rectangle(10, 10, 10, 10));
}

// Layout is put off until it is needed, so validate() has to run before the batch is read. The
// quads come back in the order they were added, which the expected lists rely on.
std::vector<Rectangle> quads(Scale9Image& image) {
    image.validate();
    std::vector<Rectangle> result;
    for (int32_t i = 0; i < image.batch()->numQuads(); ++i) result.push_back(image.batch()->getQuadBounds(i));
    return result;
}

void expectQuads(const std::vector<Rectangle>& actual, const std::vector<Rectangle>& expected) {
    // The sizes are compared first because a mismatch must end the helper before the loop indexes
    // past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << "quad " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << "quad " << i;
        EXPECT_NEAR(actual[i].width, expected[i].width, 1e-4) << "quad " << i;
        EXPECT_NEAR(actual[i].height, expected[i].height, 1e-4) << "quad " << i;
    }
}

// Batches upload through the engine's context (a recording one here).
class Scale9ImageTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override { startEngine(); }
};

}  // namespace

TEST_F(Scale9ImageTest, PiecesLandOnTheGridForEachSize) {
    // Corners keep their size times the texture scale, and the middle takes the rest: 100 - 2 x 10
    // = 80 wide, or 100 - 2 x 20 = 60 at scale 2. When nothing is left, the middle is left out, as
    // at scale 1.5 where 30 - 2 x 15 = 0 in both directions and only four corners remain. At
    // height 15 the bottom row starts at 15 - 10 = 5, over the top row.
    struct Case {
        const char* what;
        double width, height, textureScale;
        std::vector<Rectangle> expected;  // rows top to bottom, columns left to right
    } cases[] = {
        {"100 x 50",
         100,
         50,
         1,
         {{0, 0, 10, 10},
          {10, 0, 80, 10},
          {90, 0, 10, 10},  //
          {0, 10, 10, 30},
          {10, 10, 80, 30},
          {90, 10, 10, 30},  //
          {0, 40, 10, 10},
          {10, 40, 80, 10},
          {90, 40, 10, 10}}},
        {"height 15: no middle row, the bottom row overlaps",
         100,
         15,
         1,
         {{0, 0, 10, 10},
          {10, 0, 80, 10},
          {90, 0, 10, 10},  //
          {0, 5, 10, 10},
          {10, 5, 80, 10},
          {90, 5, 10, 10}}},
        {"texture scale 2",
         100,
         50,
         2,
         {{0, 0, 20, 20},
          {20, 0, 60, 20},
          {80, 0, 20, 20},  //
          {0, 20, 20, 10},
          {20, 20, 60, 10},
          {80, 20, 20, 10},  //
          {0, 30, 20, 20},
          {20, 30, 60, 20},
          {80, 30, 20, 20}}},
        {"width of the texture: no centre column",
         30,
         30,
         1.5,
         {{0, 0, 15, 15},
          {15, 0, 15, 15},  //
          {0, 15, 15, 15},
          {15, 15, 15, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new image for each case keeps sizes and scale from carrying over.
        Scale9Image image(grid10(), c.textureScale);
        image.setWidth(c.width);
        image.setHeight(c.height);
        expectQuads(quads(image), c.expected);
    }
}

TEST_F(Scale9ImageTest, NarrowerThanTheTextureScalesAsAWhole) {
    Scale9Image image(grid10());
    EXPECT_EQ(image.width(), 30);
    EXPECT_EQ(image.height(), 30);
    // Below the texture's width the image keeps its layout width of 30 and is scaled to 20 / 30.
    // After this, width() is not the width seen on screen; bounds() is. A small height is handled
    // differently: the pieces overlap and no scale is applied.
    image.setWidth(20);
    EXPECT_EQ(image.width(), 30);
    EXPECT_NEAR(image.scaleX(), 20.0 / 30.0, 1e-12);
    EXPECT_EQ(image.scaleY(), 1);
    EXPECT_NEAR(image.bounds().width, 20, 1e-9);
    // Going back above the texture's width has to undo the scale, or the 100 would be shrunk as
    // well.
    image.setWidth(100);
    EXPECT_EQ(image.scaleX(), 1);
    EXPECT_EQ(image.width(), 100);
}

TEST_F(Scale9ImageTest, LayoutWaitsForRenderOrFlattening) {
    Scale9Image image(grid10());
    image.setWidth(100);
    // Setting a size draws nothing by itself.
    EXPECT_EQ(image.batch()->numQuads(), 0);
    image.flatten();
    EXPECT_EQ(image.batch()->numQuads(), 9);
    // A layout for height 15 would have 6 quads, so the count of 9 shows that the old one is still
    // in place.
    image.setHeight(15);
    EXPECT_EQ(image.batch()->numQuads(), 9);  // the old layout until the next pass

    // A parent's flattening reaches the image through the "flatten" event.
    auto parent = std::make_shared<engine::display::Sprite>();
    // This child never gets a size, so its nine quads come from the texture's own 30 x 30.
    auto child = std::make_shared<Scale9Image>(grid10());
    parent->addChild(child);
    parent->flatten();
    EXPECT_EQ(child->batch()->numQuads(), 9);
}

TEST_F(Scale9ImageTest, TheImageItselfAnswersTouchesInsideItsArea) {
    auto parent = std::make_shared<engine::display::Sprite>();
    auto image = std::make_shared<Scale9Image>(grid10());
    image->setWidth(100);
    image->setHeight(50);
    image->setX(10);
    parent->addChild(image);
    // In the parent's space the image covers x 10 to 110. The result is the image itself, not the
    // batch inside it.
    EXPECT_EQ(parent->hitTest(runtime::Point(60, 25), true), image.get());
    EXPECT_EQ(parent->hitTest(runtime::Point(5, 25), true), nullptr);
    // Points given to the image are in its own space, and the right edge at 100 is already
    // outside.
    EXPECT_EQ(image->hitTest(runtime::Point(100, 25), true), nullptr);
    image->setTouchable(false);
    EXPECT_EQ(image->hitTest(runtime::Point(50, 25), true), nullptr);
    // Switching touches off only matters when the test is made for a touch; a plain hit test still
    // finds the image.
    EXPECT_EQ(image->hitTest(runtime::Point(50, 25), false), image.get());

    EXPECT_EQ(image->getBounds(image.get()), Rectangle(0, 0, 100, 50));
    // The scale shows only from outside: the parent sees 50 x 2 = 100 high.
    image->setScaleY(2);
    EXPECT_EQ(image->getBounds(parent.get()), Rectangle(10, 0, 100, 100));
}

TEST_F(Scale9ImageTest, TexturesAreRequired) {
    Scale9Image image(grid10());
    try {
        image.setTextures(nullptr);
        FAIL() << "null textures are refused";
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Scale9Image textures cannot be null.");
    }
    // Missing textures raise a different error type here than in the image's setter.
    EXPECT_THROW(Scale9Textures(nullptr, Rectangle()), runtime::TypeError);

    // Disposing the image leaves the textures to their owner.
    auto texture = std::make_shared<testdisplay::FakeTexture>(30, 30);
    Scale9Image owned(std::make_shared<Scale9Textures>(texture, Rectangle(10, 10, 10, 10)));
    owned.dispose();
    EXPECT_EQ(texture->disposeCount, 0);
}

TEST(Scale9TexturesTest, TrimmedEdgesShrinkTheirPiecesAndCarryFrames) {
    // 20 x 20 stored pixels of a 30 x 30 picture with a 5-pixel margin cut off.
    auto root = std::make_shared<testdisplay::FakeTexture>(64, 64);
    // The negative frame offset says that the stored pixels start at 5 in the picture, so they
    // cover 5 to 25 of its 30.
    auto trimmed = engine::textures::Texture::fromTexture(root, Rectangle(0, 0, 20, 20), Rectangle(-5, -5, 30, 30));
    Scale9Textures pieces(trimmed, Rectangle(10, 10, 10, 10));
    // The corner spans 0 to 10 of the picture but has pixels only from 5 on. It is stored 5 wide,
    // and its frame restores the full 10 x 10 with the same offset.
    EXPECT_EQ(pieces.topLeft()->width(), 5);
    EXPECT_EQ(pieces.topLeft()->frame(), Rectangle(-5, -5, 10, 10));
    EXPECT_EQ(pieces.topCenter()->width(), 10);
    EXPECT_EQ(pieces.topCenter()->height(), 5);
    EXPECT_EQ(pieces.middleCenter()->width(), 10);
    // The centre spans 10 to 20, which lies wholly within the stored pixels, so it needs no frame.
    EXPECT_FALSE(pieces.middleCenter()->hasFrame());
    EXPECT_EQ(pieces.bottomRight()->width(), 5);
    // On this corner the missing part is at the far side, so the frame has no offset and is only
    // larger than the 5 stored pixels.
    EXPECT_EQ(pieces.bottomRight()->frame(), Rectangle(0, 0, 10, 10));

    Scale9Textures untrimmed(std::make_shared<testdisplay::FakeTexture>(30, 30), Rectangle(10, 10, 10, 10));
    EXPECT_FALSE(untrimmed.topLeft()->hasFrame());
    EXPECT_EQ(untrimmed.bottomRight()->width(), 10);
}
