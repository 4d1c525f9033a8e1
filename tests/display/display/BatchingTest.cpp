// What a frame costs in draw calls on the recording context.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/textures/Texture.h"
#include "display/utils/VertexData.h"
#include "tests/display/support/EngineFixture.h"

using engine::display::Image;
using engine::display::Quad;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::textures::Texture;
using runtime::Rectangle;

namespace {

// Holds one atlas texture behind the images of these tests, so two images differ only in the state
// a test changes on purpose. Draw calls are counted from what the recording context saw, not from
// what the engine reports.
class Batching : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        startEngine();
        atlas = Texture::fromColor(128, 128, 0xFFFFFFFF, false, 1);
    }

    // Renders one frame and returns its draw calls.
    size_t frame() {
        // Records of earlier frames would add to the count, so they are dropped first. What this
        // frame recorded stays readable through recording().draws() until the next call.
        recording().clearRecords();
        engine().render();
        return recording().draws().size();
    }

    // The x serves twice: as the left edge of the 16 pixel region in the atlas and as the position
    // in the parent. It must stay at or below 112 for the region to fit into the 128 pixel atlas.
    std::shared_ptr<Image> addImage(Sprite& parent, double x) {
        auto image = std::make_shared<Image>(Texture::fromTexture(atlas, Rectangle(x, 0, 16, 16)));
        image->setX(x);
        parent.addChild(image);
        return image;
    }

    std::shared_ptr<Texture> atlas;
};

// Counts how often the tree asks it to draw.
class CountingImage : public Image {
public:
    using Image::Image;
    void render(engine::core::RenderSupport& support, double parentAlpha) override {
        ++renders;
        Image::render(support, parentAlpha);
    }
    int renders = 0;
};

}  // namespace

TEST_F(Batching, ImagesOfOneTextureAndStateShareOneDrawCall) {
    auto layer = std::make_shared<Sprite>();
    stage().addChild(layer);
    // The regions repeat every eight images (x 0 to 112), so many images lie on top of each other.
    // That must not split the batch: 100 quads of two triangles give the 200 below.
    for (int i = 0; i < 100; ++i) addImage(*layer, (i % 8) * 16);
    EXPECT_EQ(frame(), 1u);
    EXPECT_EQ(recording().draws()[0].numTriangles, 200);
    EXPECT_EQ(support().drawCount(), 1);
}

TEST_F(Batching, EveryStateChangeStartsANewDrawCall) {
    // A texture of its own rather than a region of the atlas: regions of one atlas share a batch,
    // as the test above shows.
    auto other = Texture::fromColor(8, 8, 0xFF00FF00, false, 1);
    struct Case {
        const char* change;
        std::function<void(Sprite& layer, Image& second)> apply;
    };
    const Case cases[] = {
        {"texture", [&](Sprite&, Image& second) { second.setTexture(other); }},
        {"blend mode", [](Sprite&, Image& second) { second.setBlendMode("add"); }},
        {"smoothing", [](Sprite&, Image& second) { second.setSmoothing("none"); }},
        {"tint", [](Sprite&, Image& second) { second.setColor(0xFF0000); }},
        {"alpha", [](Sprite&, Image& second) { second.setAlpha(0.5); }},
        {"clip", [](Sprite& layer, Image& second) {
             auto clipped = std::make_shared<Sprite>();
             clipped->setClipRect(Rectangle(0, 0, 50, 50));
             // Adding the image here takes it out of the layer, which leaves the first and third
             // images at 0 and 1. Inserting the clipped sprite at index 1 then puts the image back
             // between them.
             clipped->addChild(std::static_pointer_cast<Image>(second.shared_from_this()));
             layer.addChildAt(clipped, 1);
         }},
    };
    for (const Case& c : cases) {
        // The cases share one stage, so the layer of the previous case has to go or its draws
        // would be counted too.
        stage().removeChildren();
        auto layer = std::make_shared<Sprite>();
        stage().addChild(layer);
        addImage(*layer, 0);
        auto second = addImage(*layer, 16);
        addImage(*layer, 32);
        // The unchanged layer must cost one draw, otherwise the three draws below would prove
        // nothing about the change.
        ASSERT_EQ(frame(), 1u);
        c.apply(*layer, *second);
        // first | second | third: the changed image sits between two of the original state
        EXPECT_EQ(frame(), 3u) << c.change;
    }
}

TEST_F(Batching, ARenderTargetSwitchFlushesTheBatch) {
    auto target = Texture::empty(64, 64, true, false, true, 1);
    Image first(Texture::fromTexture(atlas, Rectangle(0, 0, 16, 16)));
    Image second(Texture::fromTexture(atlas, Rectangle(16, 0, 16, 16)));
    recording().clearRecords();
    support().nextFrame();
    // The images are drawn by hand and never put on the stage, so the target switch is the only
    // thing that differs between them.
    first.render(support(), 1.0);
    // The quad of the first image must be drawn before the target changes, or it would end up in
    // the texture together with the second.
    support().setRenderTarget(target);
    second.render(support(), 1.0);
    // Switching back has to push out the second image as well: no other call ends the batch before
    // the draws are counted.
    support().setRenderTarget(nullptr);
    const auto& draws = recording().draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].renderTarget, 0u);
    EXPECT_EQ(draws[1].renderTarget, target->base()->id());
}

TEST_F(Batching, ClipRectsReachTheScissorAndEmptyOnesSkipTheSubtree) {
    auto clipped = std::make_shared<Sprite>();
    // The clip rectangle is in the sprite's own space, so this offset moves its left edge from 0
    // to 10 on the stage.
    clipped->setX(10);
    clipped->setClipRect(Rectangle(0, 0, 20, 30));
    stage().addChild(clipped);
    auto image = std::make_shared<CountingImage>(Texture::fromTexture(atlas, Rectangle(0, 0, 16, 16)));
    clipped->addChild(image);
    ASSERT_EQ(frame(), 1u);
    const auto& draw = recording().draws()[0];
    EXPECT_TRUE(draw.scissorEnabled);
    EXPECT_EQ(draw.scissorRectangle, Rectangle(10, 0, 20, 30));  // viewport = stage: 1 pixel a point
    EXPECT_FALSE(context().scissorEnabled()) << "switched off again after the sprite";

    // A clip of zero width leaves nothing to see. The counter shows that the child is not even
    // asked to render, rather than rendered and cut off.
    clipped->setClipRect(Rectangle(0, 0, 0, 30));
    int before = image->renders;
    EXPECT_EQ(frame(), 0u);
    EXPECT_EQ(image->renders, before);

    // The outer clip spans x 100 to 110 and the inner one x 10 to 30. Nested clips are
    // intersected, and the empty result is treated like an empty clip.
    auto outer = std::make_shared<Sprite>();
    outer->setClipRect(Rectangle(100, 100, 10, 10));
    clipped->setClipRect(Rectangle(0, 0, 20, 30));
    clipped->removeFromParent();
    outer->addChild(clipped);
    stage().addChild(outer);
    EXPECT_EQ(frame(), 0u) << "no overlap with the enclosing clip";
    EXPECT_EQ(image->renders, before);
}

TEST_F(Batching, FlattenedSpritesCostOneDrawPerBatchAndNoTraversal) {
    auto sprite = std::make_shared<Sprite>();
    stage().addChild(sprite);
    std::vector<std::shared_ptr<CountingImage>> images;
    for (int i = 0; i < 10; ++i) {
        // Each region starts one pixel further right, but all ten come from the same atlas and
        // form a single batch.
        images.push_back(std::make_shared<CountingImage>(Texture::fromTexture(atlas, Rectangle(i, 0, 16, 16))));
        sprite->addChild(images.back());
    }
    sprite->addChild(std::make_shared<Quad>(4, 4, 0xFF0000));  // a second batch
    // The tail has the atlas texture again, yet it cannot join the first batch: it must be drawn
    // after the quad that lies between them.
    auto tail = std::make_shared<CountingImage>(atlas);
    sprite->addChild(tail);                                    // and a third

    sprite->flatten();
    EXPECT_EQ(frame(), 3u);
    EXPECT_EQ(support().drawCount(), 3);
    for (int f = 0; f < 3; ++f) EXPECT_EQ(frame(), 3u);
    // Zero also covers flatten() itself: it collects the children without calling their render().
    for (auto& image : images) EXPECT_EQ(image->renders, 0) << "children are not visited";

    // Moving a child changes nothing until the next flatten; moving the sprite shows at once.
    const auto& batches = *sprite->flattenedContents();
    runtime::Point before;
    batches[0]->vertexData().getPosition(0, before);
    images[0]->setX(50);
    frame();
    runtime::Point after;
    batches[0]->vertexData().getPosition(0, after);
    EXPECT_EQ(after, before);
    sprite->setX(7);
    frame();
    // Clip space is two units wide across 320 points, so x 7 ends up at -1 + 0.04375 = -0.95625.
    // The sprite's position travels in the matrix constants, which is why it needs no new flatten.
    EXPECT_FLOAT_EQ(recording().draws()[0].vertexConstants[4 + 3], -1.0f + 7 * 2.0f / 320);  // row 0, tx
    sprite->flatten();
    frame();
    // The reference to the batch list was taken before the second flatten, so this read relies on
    // flatten() refilling that same list.
    batches[0]->vertexData().getPosition(0, after);
    // The vertices are in the sprite's own space: they hold the child's 50, without the 7 of the
    // sprite.
    EXPECT_EQ(after.x, 50);

    sprite->unflatten();
    EXPECT_EQ(frame(), 3u);
    // One render in the whole test: the frame after unflatten() is the first that visits the
    // children.
    EXPECT_EQ(images[0]->renders, 1);
}

TEST_F(Batching, NonBatchableQuadBatchesDrawThemselves) {
    auto batch = std::make_shared<QuadBatch>();
    Quad quad(2, 2);
    // Five quads go into one batch object, which costs a single draw however many it holds.
    for (int i = 0; i < 5; ++i) batch->addQuad(quad);
    stage().addChild(batch);
    auto image = std::make_shared<Image>(atlas);
    stage().addChild(image);
    EXPECT_EQ(frame(), 2u);
    batch->setBatchable(true);
    EXPECT_EQ(frame(), 2u) << "untextured and textured still differ";
    stage().removeChild(image.get());
    // An untextured quad has the same state as the batch. With the textured image gone, nothing is
    // left to separate the two.
    stage().addChild(std::make_shared<Quad>(3, 3));
    EXPECT_EQ(frame(), 1u) << "batchable: joins the support's batch";
}
