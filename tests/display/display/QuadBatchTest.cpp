/*
 * Fills batches with quads and images and checks their capacity, state comparison, uploads and
 * draw calls. Most tests run on a fixture whose context records programs, uploads and draws, so
 * they can compare what reached the GPU side with what the batch holds in memory. The usual path
 * is to add quads, call renderCustom and read the last record; clearRecords comes in between where
 * earlier work must not count. Tests on the bare QuadBatch suite run without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/errors/Errors.h"
#include "display/textures/SubTexture.h"
#include "display/textures/Texture.h"
#include "display/utils/VertexData.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/Program3D.h"
#include "tests/display/support/EngineFixture.h"

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Quad;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::textures::Texture;
using runtime::Rectangle;

namespace {

class QuadBatchTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override { startEngine(); }

    // Made on first use and then kept, so every region cut from it in one test shares the same
    // base texture.
    std::shared_ptr<Texture> atlas() {
        if (!mAtlas) mAtlas = Texture::fromColor(64, 64, 0xFFFFFFFF, false, 1);
        return mAtlas;
    }
    std::shared_ptr<Texture> region(double x) { return Texture::fromTexture(atlas(), Rectangle(x, 0, 16, 16)); }

    std::shared_ptr<Texture> mAtlas;
};

// The add calls take the blend mode as a pointer to a string, and nullptr stands for none given. A
// named constant provides an address that stays valid.
const std::string kNormal = "normal";

// Neither container, quad nor batch.
class Plain : public DisplayObject {
public:
    using DisplayObject::getBounds;
    // Hands the rectangle back untouched; the class exists only to be refused by compile(), which
    // puts its class name into the message.
    runtime::Rectangle& getBounds(const DisplayObject*, runtime::Rectangle& r) const override { return r; }
    std::string className() const override { return "Plain"; }
};

}  // namespace

TEST(QuadBatch, NewBatchIsEmptyAndPremultiplied) {
    QuadBatch batch;
    EXPECT_EQ(batch.capacity(), 0);
    EXPECT_EQ(batch.numQuads(), 0);
    EXPECT_TRUE(batch.premultipliedAlpha());
    batch.setCapacity(0);  // no change: passes silently
    EXPECT_EQ(batch.getBounds(&batch), Rectangle(0, 0, 0, 0));
}

TEST(QuadBatch, CreatingBuffersWithoutAContextIsRefused) {
    QuadBatch batch;
    Quad quad(1, 1);
    // The first quad makes the batch grow from capacity 0, which needs buffers and so a context.
    EXPECT_THROW(batch.addQuad(quad), engine::errors::MissingContextError);
}

TEST_F(QuadBatchTest, CapacityGrowsByDoublingFromSixteen) {
    QuadBatch batch;
    Quad quad(10, 10);
    batch.addQuad(quad);
    EXPECT_EQ(batch.capacity(), 16);
    // Brings the count to 17, one more than fits into 16, and so forces the first doubling.
    for (int i = 1; i < 17; ++i) batch.addQuad(quad);
    EXPECT_EQ(batch.capacity(), 32);
    // Six indices for each of the 32 quads, the unused ones included. Quad 31 starts at vertex 31
    // * 4 = 124 and its two triangles share the edge 125-126.
    ASSERT_EQ(batch.indexData().size(), 192u);
    const std::vector<uint32_t> lastSix(batch.indexData().end() - 6, batch.indexData().end());
    EXPECT_EQ(lastSix, (std::vector<uint32_t>{124, 125, 126, 125, 127, 126}));

    batch.reset();  // keeps capacity
    batch.addQuad(quad);
    EXPECT_EQ(batch.capacity(), 32);
}

TEST_F(QuadBatchTest, CapacitySetterLimits) {
    QuadBatch batch;
    // Too large a value is cut to the limit without an error, unlike zero and negative values,
    // which throw.
    batch.setCapacity(10000);
    EXPECT_EQ(batch.capacity(), QuadBatch::MAX_NUM_QUADS);

    QuadBatch eight;
    Quad quad(1, 1);
    for (int i = 0; i < 8; ++i) eight.addQuad(quad);
    // Shrinking below the number of quads drops the surplus: 8 become 5.
    eight.setCapacity(5);
    EXPECT_EQ(eight.numQuads(), 5);
    try {
        // Refused here because it would be a change; on a new batch, whose capacity is 0 already,
        // the same call passes.
        eight.setCapacity(0);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Capacity must be > 0");
    }
    EXPECT_THROW(eight.setCapacity(-3), runtime::Error);
    EXPECT_EQ(eight.capacity(), 5);
}

TEST_F(QuadBatchTest, AddingPastTheLimitIsAClearError) {
    QuadBatch full;
    // Reserves the room at once, so the loop doesn't go through the doublings.
    full.setCapacity(QuadBatch::MAX_NUM_QUADS);
    Quad quad(1, 1);
    for (int i = 0; i < QuadBatch::MAX_NUM_QUADS; ++i) full.addQuad(quad);
    EXPECT_THROW(full.addQuad(quad), runtime::RangeError);
    EXPECT_EQ(full.numQuads(), QuadBatch::MAX_NUM_QUADS);

    QuadBatch two;
    two.addQuad(quad);
    two.addQuad(quad);
    QuadBatch almost;
    almost.setCapacity(QuadBatch::MAX_NUM_QUADS);
    for (int i = 0; i < QuadBatch::MAX_NUM_QUADS - 1; ++i) almost.addQuad(quad);
    // One place is free and two quads come. The batch is refused as a whole: the count stays as it
    // was instead of taking the first quad.
    EXPECT_THROW(almost.addQuadBatch(two), runtime::RangeError);
    EXPECT_EQ(almost.numQuads(), QuadBatch::MAX_NUM_QUADS - 1);
}

TEST_F(QuadBatchTest, StateChanges) {
    Quad quad(1, 1);
    Quad red(1, 1, 0xFF0000);
    QuadBatch empty;
    // An empty batch has no state to clash with, so it accepts everything, even a count of 9000.
    EXPECT_FALSE(empty.isStateChange(true, 0.5, atlas().get(), "none", "add", 9000));

    QuadBatch untextured;
    untextured.addQuad(quad, 1.0, nullptr, "", nullptr, &kNormal);
    EXPECT_FALSE(untextured.isStateChange(true, 0.5, nullptr, "", "normal"));  // untextured: blend mode only
    EXPECT_TRUE(untextured.isStateChange(false, 1.0, nullptr, "", "add"));
    EXPECT_TRUE(untextured.isStateChange(false, 1.0, atlas().get(), "bilinear", "normal"));

    // Two texture objects cut from one atlas. The batch has to compare what lies beneath them,
    // otherwise sprites from one atlas could never share a draw call.
    auto a = region(0), b = region(16);
    Image image(a);
    QuadBatch textured;
    textured.addImage(image, 1.0, nullptr, &kNormal);
    struct Case {
        const char* what;
        bool tinted;
        double alpha;
        Texture* texture;
        const char* smoothing;
        const char* blend;
        int count;
        bool expected;
    };
    auto other = Texture::fromColor(8, 8, 0xFF00FF00, false, 1);
    // The batch already holds one untinted image with alpha 1. Each further row changes one
    // property against the first, so a failure names its cause. In the last row, one quad plus the
    // maximum exceeds the limit by one.
    const Case cases[] = {
        {"another region of the atlas", false, 1.0, b.get(), "bilinear", "normal", 1, false},
        {"another texture", false, 1.0, other.get(), "bilinear", "normal", 1, true},
        {"smoothing", false, 1.0, b.get(), "none", "normal", 1, true},
        {"tinted", true, 1.0, b.get(), "bilinear", "normal", 1, true},
        {"parent alpha counts as tint", false, 0.5, b.get(), "bilinear", "normal", 1, true},
        {"blend mode", false, 1.0, b.get(), "bilinear", "add", 1, true},
        {"untextured", false, 1.0, nullptr, "", "normal", 1, true},
        {"too many quads", false, 1.0, b.get(), "bilinear", "normal", QuadBatch::MAX_NUM_QUADS, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textured.isStateChange(c.tinted, c.alpha, c.texture, c.smoothing, c.blend, c.count), c.expected)
            << c.what;

    // Comes last because it changes the region that the table above uses.
    b->setRepeat(true);
    EXPECT_TRUE(textured.isStateChange(false, 1.0, b.get(), "bilinear", "normal")) << "repeat";
}

TEST_F(QuadBatchTest, AlphaConstantDependsOnPremultipliedAlpha) {
    Image image(atlas());
    QuadBatch pma;
    pma.addImage(image, 1.0, nullptr, &kNormal);
    pma.renderCustom(runtime::Matrix(), 0.5);
    // Refers into the record of the draw, so it is read before the next draw adds to the list.
    const auto& constants = recording().draws().back().vertexConstants;
    // The first register scales the vertex colours. Premultiplied colours must fade along with
    // their alpha, so 0.5 stands in all four channels; straight colours keep theirs and only the
    // last value changes.
    EXPECT_EQ((std::vector<float>(constants.begin(), constants.begin() + 4)),
              (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));

    // The last argument turns premultiplied alpha off, and the batch takes that over from its
    // first quad.
    Quad straight(4, 4, 0xFFFFFF, false);
    QuadBatch batch;
    batch.addQuad(straight, 1.0, nullptr, "", nullptr, &kNormal);
    batch.renderCustom(runtime::Matrix(), 0.5);
    const auto& c2 = recording().draws().back().vertexConstants;
    EXPECT_EQ((std::vector<float>(c2.begin(), c2.begin() + 4)), (std::vector<float>{1.f, 1.f, 1.f, 0.5f}));
}

TEST_F(QuadBatchTest, ProgramFollowsTintAndTexture) {
    Image image(atlas());
    QuadBatch batch;
    batch.addImage(image, 1.0, nullptr, &kNormal);
    batch.renderCustom(runtime::Matrix(), 1.0);
    // The same quads again, with an alpha below 1 as the only difference: the program is chosen at
    // each draw and not when the batch is filled.
    batch.renderCustom(runtime::Matrix(), 0.5);
    QuadBatch plain;
    Quad quad(2, 2);
    plain.addQuad(quad, 1.0, nullptr, "", nullptr, &kNormal);
    plain.renderCustom(runtime::Matrix(), 1.0);

    const auto& draws = recording().draws();
    // Stops here if a draw is missing, since the lines below index the list.
    ASSERT_EQ(draws.size(), 3u);
    // fromColor has no mip maps: untinted "QB_i.0", tinted "QB_i.1"
    EXPECT_EQ(draws[0].program, engine().getProgram("QB_i.0")->id());
    EXPECT_EQ(draws[1].program, engine().getProgram("QB_i.1")->id());
    EXPECT_EQ(draws[2].program, engine().getProgram("QB_q")->id());
    // Attribute 1 is the colour and buffer 0 means that none was bound.
    EXPECT_EQ(draws[0].attributes[1].buffer, 0u) << "untinted textured quads read no colour";
    EXPECT_NE(draws[1].attributes[1].buffer, 0u);
    EXPECT_EQ(draws[0].textures[0], atlas()->base()->id());
    // unbound after the draw
    EXPECT_EQ(context().textureAt(0), nullptr);
    // Texture and vertex buffer are released after drawing, so the next draw can't pick them up by
    // accident.
    EXPECT_EQ(context().vertexBufferAt(0).buffer, nullptr);
}

TEST_F(QuadBatchTest, ProgramNames) {
    using Q = QuadBatch;
    EXPECT_EQ(Q::getImageProgramName(true, true, false, "bgra", "bilinear"), "QB_i.3");
    EXPECT_EQ(Q::getImageProgramName(false, false, false, "bgra", "bilinear"), "QB_i.0");
    EXPECT_EQ(Q::getImageProgramName(true, false, true, "compressed", "none"), "QB_i.2d");
    EXPECT_EQ(Q::getImageProgramName(false, true, true, "compressedAlpha", "trilinear"), "QB_i.56");
}

TEST_F(QuadBatchTest, AllProgramsAreRegisteredOnce) {
    QuadBatch::registerPrograms();
    // The 72 image programs plus the one for untextured quads.
    EXPECT_EQ(engine().numPrograms(), 73u);
    std::set<std::string> names;
    for (bool tinted : {true, false})
        for (bool mip : {true, false})
            for (bool repeat : {true, false})
                for (const char* smoothing : {"none", "bilinear", "trilinear"})
                    for (const char* format : {"bgra", "compressed", "compressedAlpha"}) {
                        const std::string& name = QuadBatch::getImageProgramName(tinted, mip, repeat, format, smoothing);
                        EXPECT_TRUE(engine().hasProgram(name)) << name;
                        names.insert(name);
                    }
    // The set drops duplicates, so 72 means that no two option sets share a name: 2 * 2 * 2 * 3 *
    // 3.
    EXPECT_EQ(names.size(), 72u);

    int uploads = recording().programUploads();
    QuadBatch::registerPrograms();
    // The upload count is compared with the one just before the call, so uploads made at start
    // don't matter.
    EXPECT_EQ(recording().programUploads(), uploads) << "a second registration assembles nothing";
}

TEST_F(QuadBatchTest, CloneCopiesTheUsedQuads) {
    QuadBatch batch;
    Quad quad(3, 4, 0x00FF00);
    for (int i = 0; i < 3; ++i) batch.addQuad(quad);
    batch.setBlendMode("add");
    batch.setAlpha(0.5);
    batch.setBatchable(true);
    auto clone = batch.clone();
    // The original has grown to 16; the clone has room for just the three quads in use.
    EXPECT_EQ(clone->capacity(), 3);
    EXPECT_EQ(clone->numQuads(), 3);
    EXPECT_EQ(clone->getQuadColor(2), 0x00FF00u);
    EXPECT_EQ(clone->blendMode(), "add");
    EXPECT_EQ(clone->alpha(), 0.5);
    // Blend mode and alpha are carried over, but the batchable flag set above is not.
    EXPECT_FALSE(clone->batchable());
    // The clone's vertices are in memory only. The flag makes its first draw upload them.
    EXPECT_TRUE(clone->syncRequired());
    clone->renderCustom(runtime::Matrix());
    // Two triangles for each of the three quads.
    EXPECT_EQ(recording().draws().back().numTriangles, 6);
}

TEST_F(QuadBatchTest, RenderOfAnEmptyBatchDrawsNothing) {
    QuadBatch batch;
    support().nextFrame();
    batch.render(support(), 1.0);
    EXPECT_EQ(support().drawCount(), 0);
    EXPECT_TRUE(recording().draws().empty());
}

TEST_F(QuadBatchTest, ADisposedBatchHoldsNoQuads) {
    QuadBatch batch;
    Quad quad(3, 4);
    batch.addQuad(quad);
    // The object itself lives on, so asking for its bounds or rendering it afterwards must work
    // and find nothing.
    batch.dispose();
    EXPECT_EQ(batch.numQuads(), 0);
    EXPECT_EQ(batch.getBounds(&batch), Rectangle(0, 0, 0, 0));
    support().nextFrame();
    batch.render(support(), 1.0);
    EXPECT_TRUE(recording().draws().empty());
}

TEST_F(QuadBatchTest, FlatteningCompilesBatchesInDrawingOrderAndReusesThem) {
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(std::make_shared<Image>(region(0)));
    sprite->addChild(std::make_shared<Quad>(5, 5));
    sprite->addChild(std::make_shared<Image>(region(16)));
    std::vector<std::shared_ptr<QuadBatch>> batches;
    QuadBatch::compile(*sprite, batches);
    // Both images come from one atlas, yet they can't share a batch: the untextured quad lies
    // between them, and merging would change what covers what.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_NE(batches[0]->texture(), nullptr);
    EXPECT_EQ(batches[1]->texture(), nullptr);
    EXPECT_NE(batches[2]->texture(), nullptr);

    Quad filler(1, 1);
    // Brings the list to five, two more than the sprite needs.
    for (int i = 0; i < 2; ++i) {
        batches.push_back(std::make_shared<QuadBatch>());
        batches.back()->addQuad(filler);
    }
    // The copy keeps all five batches alive, so the two dropped from the list can still be
    // examined below.
    const std::vector<std::shared_ptr<QuadBatch>> before = batches;
    QuadBatch::compile(*sprite, batches);
    ASSERT_EQ(batches.size(), 3u);
    // Compares pointers: the first three batches are refilled in place and not replaced.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(batches[i], before[i]);
    EXPECT_EQ(before[3]->capacity(), 0) << "surplus batches are disposed";

    // Leaves the first three children as they were, so the error can only come from the new one.
    sprite->addChild(std::make_shared<Plain>());
    try {
        QuadBatch::compile(*sprite, batches);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Unsupported display object: Plain");
    }
}

TEST_F(QuadBatchTest, UploadsOnlyTheQuadsInUseAsTheyAre) {
    QuadBatch batch;
    Quad quad(10, 20, 0x336699);
    quad.setAlpha(0.5);
    quad.setBlendMode(kNormal);
    // 17 quads make the capacity 32, so the batch holds far more room than it uses. The moving x
    // gives each quad vertices of its own.
    for (int i = 0; i < 17; ++i) {
        quad.setX(i);
        batch.addQuad(quad);
    }
    ASSERT_EQ(batch.capacity(), 32);
    recording().clearRecords();
    batch.renderCustom(runtime::Matrix());
    ASSERT_EQ(recording().vertexUploads().size(), 1u);
    auto upload = recording().vertexUploads()[0];
    // 68 vertices for the quads in use, not 128 for the capacity. The rest of the buffer is
    // declared discarded, so nothing may rely on its old content.
    EXPECT_EQ(upload.numVertices, 17 * 4);
    EXPECT_TRUE(upload.discardsRest);
    ASSERT_EQ(recording().draws().size(), 1u);
    std::span<const float> gpu = runtime::RecordingContext3D::vertexData(*batch.vertexBuffer());
    auto cpu = batch.vertexData().rawData();
    // Eight floats a vertex make 17 * 4 * 8 = 544 values, which have to arrive unchanged.
    EXPECT_TRUE(std::equal(cpu.begin(), cpu.begin() + 17 * 4 * 8, gpu.begin()));

    // A smaller frame in the same batch uploads only its own quads; nothing changed, nothing goes up.
    batch.reset();
    batch.addQuad(quad);
    recording().clearRecords();
    batch.renderCustom(runtime::Matrix());
    // Nothing was added since the first of these two draws, so this one must not upload again: one
    // record for both.
    batch.renderCustom(runtime::Matrix());
    ASSERT_EQ(recording().vertexUploads().size(), 1u);
    EXPECT_EQ(recording().vertexUploads()[0].numVertices, 4);

    // Without keeping values the upload is still checked and recorded; the values stay as they were.
    std::vector<float> kept(gpu.begin(), gpu.end());
    recording().setKeepsVertexData(false);
    // If the values were stored after all, this new position would show up in the comparison
    // below.
    quad.setX(100);
    batch.reset();
    batch.addQuad(quad);
    recording().clearRecords();
    batch.renderCustom(runtime::Matrix());
    recording().setKeepsVertexData(true);
    ASSERT_EQ(recording().vertexUploads().size(), 1u);
    std::span<const float> after = runtime::RecordingContext3D::vertexData(*batch.vertexBuffer());
    EXPECT_TRUE(std::equal(after.begin(), after.end(), kept.begin(), kept.end()));
}

TEST_F(QuadBatchTest, DrawsAgainAfterAContextLossWithoutRefilling) {
    // The fixture's engine is replaced by one started with other arguments. The old one is
    // disposed first, so that two never run side by side.
    engineInstance->dispose();
    engineInstance.reset();
    startEngine(true, 320, 480, "baseline", true);
    QuadBatch batch;
    Quad quad(2, 2);
    batch.addQuad(quad, 1.0, nullptr, "", nullptr, &kNormal);
    batch.renderCustom(runtime::Matrix());

    stage3D->simulateContextLoss();
    // Lets the pending runtime events run; the check after it makes sure that a working context is
    // back before drawing goes on.
    testdisplay::pumpRuntime();
    ASSERT_NE(engine::core::Engine::context()->driverInfo(), "Disposed");
    // No quad is added again: the batch still has its vertices in memory and has to build new GPU
    // buffers from them.
    batch.renderCustom(runtime::Matrix());
    // The draw from before the loss no longer counts, so the record holds this one alone, with two
    // triangles for the single quad.
    ASSERT_EQ(recording().draws().size(), 1u);
    EXPECT_EQ(recording().draws()[0].numTriangles, 2);
}
