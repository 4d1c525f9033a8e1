// Pixels read back from the headless GPU context.
#include <gtest/gtest.h>

#include <vector>

#include "display/core/RenderSupport.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/filters/ColorMatrixFilter.h"
#include "display/text/TextField.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "tests/display/support/EngineFixture.h"

using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using engine::textures::Texture;
using runtime::BitmapData;
using runtime::Rectangle;

namespace {

// Each test builds a scene on a 64x64 stage, takes a snapshot and probes single pixels, mostly
// just inside and just outside an edge.
class Pixels : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        startEngine(false, 64, 64);
        // Skipping in SetUp keeps the test body from running, so the tests may use the context
        // without checking it again.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context: " << engine().fatalError();
        // Black is the ground that the 0xFF000000 probes expect wherever nothing is drawn.
        stage().setColor(0x000000);
    }

    // The stage drawn into a new bitmap of the back buffer's size.
    std::shared_ptr<BitmapData> snapshot() { return stage().drawToBitmapData(); }
};

// Straight ARGB within one step per channel.
void expectPixel(const BitmapData& bitmap, int x, int y, uint32_t expected) {
    uint32_t actual = bitmap.getPixel32(x, y);
    for (int shift : {24, 16, 8, 0}) {
        // Channels are compared one by one with a tolerance of 2, so a half blend may come out as
        // 0x7F or 0x80. Comparing the packed values would turn a small difference in alpha or red
        // into a huge one.
        int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        EXPECT_NEAR(a, e, 2) << std::hex << "pixel (" << std::dec << x << ", " << y << ") is " << std::hex << actual
                             << ", expected " << expected;
    }
}

}  // namespace

TEST_F(Pixels, ColouredQuad) {
    auto quad = std::make_shared<Quad>(20, 10, 0xFF0000);
    quad->setX(10);
    quad->setY(30);
    stage().addChild(quad);
    // The quad covers x 10 to 29 and y 30 to 39. Its right and lower edges are exclusive, so x =
    // 30 and y = 40 already belong to the ground.
    auto bitmap = snapshot();
    ASSERT_EQ(bitmap->width(), 64);
    expectPixel(*bitmap, 10, 30, 0xFFFF0000);
    expectPixel(*bitmap, 29, 39, 0xFFFF0000);
    expectPixel(*bitmap, 30, 35, 0xFF000000);
    expectPixel(*bitmap, 15, 40, 0xFF000000);
    expectPixel(*bitmap, 9, 30, 0xFF000000);
}

TEST_F(Pixels, TexturedImageWithAlpha) {
    stage().setColor(0xFFFFFF);
    auto bitmap = std::make_shared<BitmapData>(16, 16, true, 0x800000FF);  // half-transparent blue
    bitmap->fillRect(Rectangle(8, 0, 8, 16), 0xFF00FF00);                  // right half opaque green
    auto image = std::make_shared<Image>(Texture::fromBitmapData(bitmap, false, false, 1));
    stage().addChild(image);
    auto faded = std::make_shared<Image>(Texture::fromBitmapData(bitmap, false, false, 1));
    faded->setY(32);
    // The object's alpha multiplies that of the pixel. Blue goes from about 0.5 to 0.25 and lets
    // 0.75 of the white through: 255 * 0.75 is 191, or 0xBF, in red and green. Opaque green goes
    // to 0.5 and leaves 0x7F in red and blue.
    faded->setAlpha(0.5);
    stage().addChild(faded);

    auto shot = snapshot();
    expectPixel(*shot, 2, 8, 0xFF7F7FFF);    // blue at 50 % over white
    expectPixel(*shot, 12, 8, 0xFF00FF00);   // opaque green
    expectPixel(*shot, 12, 40, 0xFF7FFF7F);  // green at 50 % over white
    expectPixel(*shot, 2, 40, 0xFFBFBFFF);   // blue at 25 % over white
    // The image is 16 wide, so x = 20 shows the stage's white.
    expectPixel(*shot, 20, 8, 0xFFFFFFFF);
}

TEST_F(Pixels, ClippedSprite) {
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(std::make_shared<Quad>(64, 64, 0x00FF00));
    // The clip rectangle is in the sprite's own coordinates and moves with it: x 8 to 32 becomes
    // 12 to 36 on the stage, y stays 16 to 24. The quad inside is larger on every side probed, so
    // only the clipping can produce the edges below.
    sprite->setClipRect(Rectangle(8, 16, 24, 8));
    sprite->setX(4);
    stage().addChild(sprite);
    auto shot = snapshot();
    expectPixel(*shot, 12, 16, 0xFF00FF00);
    expectPixel(*shot, 35, 23, 0xFF00FF00);
    expectPixel(*shot, 11, 16, 0xFF000000);
    expectPixel(*shot, 36, 20, 0xFF000000);
    expectPixel(*shot, 20, 24, 0xFF000000);
    expectPixel(*shot, 20, 15, 0xFF000000);
}

TEST_F(Pixels, RenderToTextureRoundTrip) {
    auto target = Texture::empty(32, 32, true, false, true, 1);
    // The clear fills the whole texture with blue, so what the quad doesn't cover can be told from
    // the black stage.
    target->root()->clear(0x0000FF, 1.0);

    // Draw a red quad into the upper-left quarter of the texture.
    engine::core::RenderSupport& s = support();
    s.nextFrame();
    s.setRenderTarget(target);
    // The projection has to match the 32x32 texture, not the 64x64 stage, for the 16x16 quad to
    // fill exactly one quarter.
    s.setOrthographicProjection(0, 0, 32, 32);
    Quad quad(16, 16, 0xFF0000);
    quad.render(s, 1.0);
    // Rendering may leave the quad waiting in a batch. Finishing it before the target is switched
    // back makes sure it lands in the texture and not in the back buffer.
    s.finishQuadBatch();
    s.setRenderTarget(nullptr);

    auto image = std::make_shared<Image>(target);
    image->setX(8);
    image->setY(8);
    stage().addChild(image);
    // With the image at (8, 8), red covers 8 to 23 in both directions and blue the rest up to 39.
    // A texture read upside down would put the red quarter at the lower left and fail at (8, 8).
    auto shot = snapshot();
    expectPixel(*shot, 8, 8, 0xFFFF0000);
    expectPixel(*shot, 23, 23, 0xFFFF0000);
    expectPixel(*shot, 24, 8, 0xFF0000FF);
    expectPixel(*shot, 8, 24, 0xFF0000FF);
    expectPixel(*shot, 39, 39, 0xFF0000FF);
    expectPixel(*shot, 40, 40, 0xFF000000);
}

TEST_F(Pixels, StageDrawsIntoAGivenBitmapOverItsColour) {
    stage().setColor(0x336699);
    stage().addChild(std::make_shared<Quad>(8, 8, 0xFFFF00));
    // Deliberately smaller than the stage and fully transparent, so the opaque stage colour at
    // (20, 10) must come from the drawing.
    auto given = std::make_shared<BitmapData>(32, 16, true, 0);
    auto result = stage().drawToBitmapData(given);
    // Compares pointers: the bitmap passed in is handed back, not a copy.
    EXPECT_EQ(result, given);
    expectPixel(*given, 4, 4, 0xFFFFFF00);
    expectPixel(*given, 20, 10, 0xFF336699);

    auto fresh = stage().drawToBitmapData();
    EXPECT_EQ(fresh->width(), engine().backBufferWidth());
    EXPECT_EQ(fresh->height(), engine().backBufferHeight());
    // The last pixel of the 64x64 back buffer, which shows that the new bitmap is filled to its
    // corner.
    expectPixel(*fresh, 63, 63, 0xFF336699);
}

TEST_F(Pixels, MipMappedAtlasRegionsScaledDown) {
    auto atlas = std::make_shared<BitmapData>(64, 64, true, 0xFFFF0000);  // red left half
    atlas->fillRect(Rectangle(32, 0, 32, 64), 0xFF0000FF);                 // blue right half
    auto texture = Texture::fromBitmapData(atlas);                          // with mip maps
    for (int half : {0, 1}) {
        // Each region is 32x64 and shrinks to 8x16, the second one standing at x = 16. The probes
        // at (4, 8) and (20, 8) are the centres, away from the border where smaller mip levels mix
        // red and blue.
        auto image = std::make_shared<Image>(Texture::fromTexture(texture, Rectangle(half * 32, 0, 32, 64)));
        image->setSmoothing(half ? "trilinear" : "bilinear");
        image->setScaleX(0.25);
        image->setScaleY(0.25);
        image->setX(half * 16);
        stage().addChild(image);
    }
    auto shot = snapshot();
    expectPixel(*shot, 4, 8, 0xFFFF0000);
    expectPixel(*shot, 20, 8, 0xFF0000FF);
    // Below the scaled height of 16, so the ground shows.
    expectPixel(*shot, 4, 20, 0xFF000000);
}

// Alternating textures give a batch per image; from the second frame on, the engine's
// batches of one size pass a single vertex array along, and each must still draw its own.
TEST_F(Pixels, EqualBatchesDrawTheirOwnQuadsFrameAfterFrame) {
    auto red = Texture::fromColor(8, 8, 0xFFFF0000, false, 1);
    auto green = Texture::fromColor(8, 8, 0xFF00FF00, false, 1);
    std::vector<std::shared_ptr<Image>> images;
    for (int i = 0; i < 4; ++i) {
        images.push_back(std::make_shared<Image>(i % 2 ? green : red));
        images.back()->setX(i * 16);
        stage().addChild(images.back());
    }
    auto shot = std::make_shared<BitmapData>(64, 64, true, 0);
    for (int frame = 0; frame < 3; ++frame) {
        // Moving the row down by 16 each frame changes all vertices. Data left over from the
        // previous frame would draw in the wrong row.
        for (auto& image : images) image->setY(frame * 16);
        // Goes through the engine's own frame and reads the context directly, because the sharing
        // between batches is a matter of successive frames and not of a separate stage drawing.
        engine().render();
        engine::core::Engine::context()->drawToBitmapData(*shot);
        for (int i = 0; i < 4; ++i) {
            // For i = 1 in frame 2 the image covers (16, 32) to (23, 39): the probe (20, 36) is
            // green, while (28, 36) to its right and (20, 44) below it are black.
            expectPixel(*shot, i * 16 + 4, frame * 16 + 4, i % 2 ? 0xFF00FF00 : 0xFFFF0000);
            expectPixel(*shot, i * 16 + 12, frame * 16 + 4, 0xFF000000);
            expectPixel(*shot, i * 16 + 4, frame * 16 + 12, 0xFF000000);
        }
    }
}

// A view kept off screen gives its buffers and rendered texts back: the next frame
// makes them again and shows the same picture, a filtered and a flattened part included (it draws
// its children's textures as compiled, so those stay).
TEST_F(Pixels, BuffersGivenBackAreMadeAgainForTheSamePicture) {
    auto root = std::make_shared<Sprite>();
    auto batch = std::make_shared<engine::display::QuadBatch>();
    Quad red(20, 10, 0xFF0000);
    batch->addQuad(red);
    root->addChild(batch);
    auto flat = std::make_shared<Sprite>();
    flat->setY(20);
    flat->addChild(std::make_shared<Quad>(10, 10, 0x00FF00));
    auto flatText = std::make_shared<engine::text::TextField>(40, 16, "ab", "Verdana", 12, 0xFFFFFF);
    flatText->setX(12);
    flat->addChild(flatText);
    // From here on the sprite draws from compiled batches, so its text is shown through the
    // texture it had at this moment.
    flat->flatten();
    root->addChild(flat);
    auto text = std::make_shared<engine::text::TextField>(40, 16, "cd", "Verdana", 12, 0xFFFFFF);
    text->setY(40);
    text->setBorder(true);
    root->addChild(text);
    auto grey = std::make_shared<Quad>(16, 16, 0x3366FF);
    grey->setX(44);
    auto filter = std::make_shared<engine::filters::ColorMatrixFilter>();
    // Takes all colour out, so the channels of 0x3366FF have to come out equal.
    filter->adjustSaturation(-1);
    grey->setFilter(filter);
    root->addChild(grey);
    stage().addChild(root);

    runtime::Context3D& context = *engine::core::Engine::context();
    auto before = snapshot();
    ASSERT_TRUE(text->isRenderedText());
    int textPixels = 0;
    for (int y = 40; y < 56; ++y)
        for (int x = 2; x < 38; ++x) textPixels += (before->getPixel32(x, y) & 0xFFFFFF) != 0;
    ASSERT_GT(textPixels, 0) << "the text drew nothing";
    const uint32_t greyed = before->getPixel32(50, 8);
    // Blue and red start as 0xFF and 0x33; equal and not zero means that the filter really ran.
    // Otherwise the comparison at the end could pass without it.
    ASSERT_TRUE((greyed & 0xFF) != 0 && (greyed & 0xFF) == ((greyed >> 16) & 0xFF)) << std::hex << greyed;
    // Taken after the first snapshot, when everything made on demand exists. These are the numbers
    // the second snapshot has to reach again.
    const uint32_t buffers = context.liveVertexBuffers(), textures = context.liveTextures();
    // The position among the children decides what is drawn over what, so a new image simply
    // appended would cover the border.
    const int32_t imageAt = text->getChildIndex(text->image().get());

    root->releaseBuffers();
    EXPECT_EQ(text->image(), nullptr);
    // Written as a sum because the counts are unsigned and a difference could wrap around. At
    // least two buffers have to go, but exactly two textures.
    EXPECT_LE(context.liveVertexBuffers() + 2, buffers);  // the batch's and the flattened part's
    EXPECT_EQ(context.liveTextures() + 2, textures);      // the text's and the filter's pass; the flattened text keeps its own

    auto after = snapshot();
    // Back to the same counts: more would mean that the rebuilding leaks, fewer that something
    // wasn't made again.
    EXPECT_EQ(context.liveVertexBuffers(), buffers);
    EXPECT_EQ(context.liveTextures(), textures);
    ASSERT_NE(text->image(), nullptr);
    EXPECT_EQ(text->getChildIndex(text->image().get()), imageAt);  // still under the border
    // Compares all 4096 pixels without tolerance, since the same scene on the same context must
    // give the same result. The assertion ends the test at the first difference.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(after->getPixel32(x, y), before->getPixel32(x, y)) << "at (" << x << ", " << y << ")";
}
