// A context that keeps its frames: an unchanged frame reaches the back end as
// nothing, a changed one as the clear and the draws inside the changed region,
// and whatever would make a waiting draw wrong (a change to what it uses, a
// read-back) draws it first.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/utils/ByteArray.h"

using namespace runtime;

namespace {

// Both sides are 100 because projection() scales by 1/50 on each axis. A change here also needs a
// new matrix and new expected regions in the tests below.
constexpr int kBackWidth = 100, kBackHeight = 100;

// The back end's view: what each draw read from attribute 0 as it was made.
class KeptCounting : public RecordingContext3D {
public:
    // One entry for each draw that reaches the back end, in order. frame() empties it, so a test
    // that issues its calls by hand has to empty it first.
    std::vector<float> firstX;

protected:
    // Reads the vertex buffer when the back end draw happens, not when drawTriangles was called. A
    // draw held back past a later upload would therefore show the later x here. Attribute 0 must
    // be bound, with x as the first float of its buffer.
    void backendDraw(IndexBuffer3D& indexBuffer, int firstIndex, int numTriangles) override {
        firstX.push_back(vertexData(*vertexBufferAt(0).buffer)[0]);
        RecordingContext3D::backendDraw(indexBuffer, firstIndex, numTriangles);
    }
};

// A rectangle in stage pixels: top-left corner and size, with y pointing down.
struct KeptQuad {
    double x, y, w, h;
};

class KeptFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.configureBackBuffer(kBackWidth, kBackHeight, 0, false);
        // Set before anything is drawn, so the first frame of each test has no kept frame to be
        // compared with.
        ctx.setRetainsFrames(true);
        AGALMiniAssembler assembler;
        colored = ctx.createProgram();
        // The position goes through the matrix in vc1 to vc4, which lets the context work out
        // where a quad lands. The textured program uses the same vertex code.
        colored->upload(assembler.assemble("vertex", "m44 op, va0, vc1 \nmov v0, va1 \n"),
                        assembler.assemble("fragment", "mov oc, v0 \n"));
        textured = ctx.createProgram();
        textured->upload(assembler.assemble("vertex", "m44 op, va0, vc1 \nmov v0, va1 \n"),
                         assembler.assemble("fragment", "tex oc, v0, fs0 <2d,clamp,linear,mipnone> \n"));
        unknown = ctx.createProgram();
        // Passes va0 on as the position without the matrix. The tests expect that a changed draw
        // with this program cannot be confined to a region.
        unknown->upload(assembler.assemble("vertex", "mov op, va0 \nmov v0, va1 \n"),
                        assembler.assemble("fragment", "mov oc, v0 \n"));
        // Four corners of six floats: x and y at offset 0, then four values at offset 2, which
        // serve as the colour or, for the textured program, as texture coordinates.
        for (auto& b : buffers) b = ctx.createVertexBuffer(4, 6);
        indices = ctx.createIndexBuffer(6);
        // Corners are numbered top-left, top-right, bottom-left, bottom-right, and the two
        // triangles share the edge from 1 to 2. Whatever fills a vertex buffer must keep that
        // order.
        const uint32_t quad[] = {0, 1, 2, 1, 3, 2};
        indices->uploadFromVector(quad, 0, 6);
        batch = ctx.createVertexBuffer(8, 6);
        batchIndices = ctx.createIndexBuffer(12);
        const uint32_t quads[] = {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6};
        batchIndices->uploadFromVector(quads, 0, 12);
        texture = ctx.createTexture(4, 4, "bgra", false);
        std::vector<uint32_t> pixels(16, 0xFF336699);
        texture->uploadFromPixels(pixels.data(), 4, 4);
    }

    // Stage pixels to clip space: x / 50 - 1, 1 - y / 50.
    void projection() {
        // One row for each register from vc1 to vc4, with the offset in the last column. A stage x
        // of 60 becomes 60 / 50 - 1 = 0.2, and a y of 60 becomes -0.2.
        const double m[16] = {1.0 / 50, 0, 0, -1, 0, -1.0 / 50, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1};
        ctx.setProgramConstantsFromVector("vertex", 1, std::span<const double>(m, 16), 4);
    }

    // Uploads its vertices on every call, even when they equal the last ones, so a repeated frame
    // can count as unchanged only if the contents are compared. Using one slot twice in a frame
    // overwrites what the first draw reads.
    void draw(size_t slot, const KeptQuad& q, float red = 1, const std::shared_ptr<Program3D>& program = nullptr) {
        const float data[] = {float(q.x),       float(q.y),       red, 0, 0, 1, float(q.x + q.w), float(q.y),
                              red,              0,                0,   1, float(q.x),       float(q.y + q.h),
                              red,              0,                0,   1, float(q.x + q.w), float(q.y + q.h),
                              red,              0,                0,   1};
        buffers[slot]->uploadFromVector(std::span<const float>(data, 24), 0, 4);
        ctx.setProgram(program ? program : colored);
        ctx.setVertexBufferAt(0, buffers[slot], 0, "float2");
        ctx.setVertexBufferAt(1, buffers[slot], 2, "float4");
        // The sampler is emptied for the other programs, so a coloured draw does not depend on a
        // texture that an earlier draw left bound.
        ctx.setTextureAt(0, program == textured ? texture : nullptr);
        ctx.drawTriangles(indices, 0, 2);
    }

    // Both quads in one buffer and one draw, as a batch.
    void drawBatch(const KeptQuad& a, const KeptQuad& b) {
        // Eight vertices, four per quad in the corner order that batchIndices expects.
        std::vector<float> data;
        for (const KeptQuad& q : {a, b})
            for (auto [x, y] : {std::pair{q.x, q.y}, {q.x + q.w, q.y}, {q.x, q.y + q.h}, {q.x + q.w, q.y + q.h}})
                data.insert(data.end(), {float(x), float(y), 1, 1, 1, 1});
        batch->uploadFromVector(std::span<const float>(data), 0, 8);
        ctx.setProgram(colored);
        ctx.setVertexBufferAt(0, batch, 0, "float2");
        ctx.setVertexBufferAt(1, batch, 2, "float4");
        ctx.setTextureAt(0, nullptr);
        // Both quads go out in a single call, so a move of one of them can be told from the other
        // only by comparing vertices.
        ctx.drawTriangles(batchIndices, 0, 4);
    }

    // Two quads over a clear, as a stage's frame.
    void frame(const KeptQuad& a, const KeptQuad& b, bool clear = true) {
        // Emptied before the frame rather than after it, so that the records still hold this
        // frame's clears and draws when the test looks at them.
        ctx.clearRecords();
        counting().firstX.clear();
        if (clear) ctx.clear(0, 0, 0, 1);
        projection();
        draw(0, a);
        draw(1, b);
        // Waiting draws are made or dropped here at the latest, so the records mean something only
        // from this point on.
        ctx.present();
    }

    // The region holds [x0, x1) x [y0, y1) with its pixel of margin, and at most two more pixels a side.
    static void expectAround(const Context3D::ScissorBox& r, int x0, int y0, int x1, int y1) {
        // For x from 60 to 72 the left edge must lie in 57 to 59 and the right edge in 73 to 75.
        // The lower limit keeps the margin, the upper one stops the region from growing unnoticed.
        EXPECT_LE(r.x, x0 - 1);
        EXPECT_GE(r.x, x0 - 3);
        EXPECT_LE(r.y, y0 - 1);
        EXPECT_GE(r.y, y0 - 3);
        EXPECT_GE(r.x + r.width, x1 + 1);
        EXPECT_LE(r.x + r.width, x1 + 3);
        EXPECT_GE(r.y + r.height, y1 + 1);
        EXPECT_LE(r.y + r.height, y1 + 3);
    }

    KeptCounting& counting() { return ctx; }

    // Declared before the programs, buffers and texture, so those are released first and the
    // context goes last.
    KeptCounting ctx;
    std::shared_ptr<Program3D> colored, textured, unknown;
    std::array<std::shared_ptr<VertexBuffer3D>, 3> buffers;
    std::shared_ptr<IndexBuffer3D> indices;
    std::shared_ptr<VertexBuffer3D> batch;
    std::shared_ptr<IndexBuffer3D> batchIndices;
    std::shared_ptr<Texture> texture;
    // They span 10 to 20 and 60 to 70 on both axes, far enough apart for a change to one to leave
    // the other outside its region.
    const KeptQuad left{10, 10, 10, 10}, right{60, 60, 10, 10};
};

TEST_F(KeptFramesTest, AnUnchangedFrameDrawsNothingAndAMovedQuadOnlyItsRegion) {
    frame(left, right);
    EXPECT_EQ(ctx.draws().size(), 2u);
    ASSERT_EQ(ctx.clears().size(), 1u);
    EXPECT_TRUE(ctx.clears()[0].whole);
    EXPECT_EQ(ctx.presentCount(), 1);

    frame(left, right);
    EXPECT_TRUE(ctx.draws().empty());
    EXPECT_TRUE(ctx.clears().empty());
    EXPECT_EQ(ctx.presentCount(), 1);
    // A width of 0 means that nothing was redrawn.
    EXPECT_EQ(ctx.lastRedrawn().width, 0);
    EXPECT_EQ(ctx.frameCounts().unchanged, 1u);

    // Two pixels to the right: the old and the new place, with a margin.
    frame(left, {62, 60, 10, 10});
    // The old place spans 60 to 70 and the new one 62 to 72, so the region must cover 60 to 72.
    // Covering the new place alone would leave a two pixel strip of the old quad on screen.
    const Context3D::ScissorBox region = ctx.lastRedrawn();
    expectAround(region, 60, 60, 72, 70);
    ASSERT_EQ(ctx.clears().size(), 1u);
    EXPECT_FALSE(ctx.clears()[0].whole);
    EXPECT_EQ(ctx.clears()[0].region.x, region.x);
    EXPECT_EQ(ctx.clears()[0].region.width, region.width);
    // The other quad lies outside the region.
    ASSERT_EQ(ctx.draws().size(), 1u);
    // The draw is cut to the same box as the clear. Without the scissor it could paint over kept
    // pixels that were not cleared.
    EXPECT_TRUE(ctx.draws()[0].scissorEnabled);
    EXPECT_EQ(ctx.draws()[0].scissor.x, region.x);
    EXPECT_EQ(ctx.draws()[0].scissor.height, region.height);
    EXPECT_EQ(ctx.frameCounts().partial, 1u);
}

TEST_F(KeptFramesTest, AQuadMovedInsideABatchCoversOnlyItsOldAndNewPlace) {
    // The first pass provides the frame to compare with, the second moves one quad by two pixels.
    // Records are emptied in each pass, so the single draw counted below belongs to the second.
    for (const KeptQuad& moved : {right, KeptQuad{62, 60, 10, 10}}) {
        ctx.clearRecords();
        ctx.clear(0, 0, 0, 1);
        projection();
        drawBatch(left, moved);
        ctx.present();
    }
    expectAround(ctx.lastRedrawn(), 60, 60, 72, 70);
    EXPECT_EQ(ctx.draws().size(), 1u);
}

TEST_F(KeptFramesTest, TwoQuadsChangedAtABatchsEndsAreDrawnAgainEachInItsOwnRegion) {
    // Three quads in one batch, the middle one kept: its vertices lie inside the
    // upload's changed range, but nothing of it changed.
    auto three = ctx.createVertexBuffer(12, 6);
    auto threeIndices = ctx.createIndexBuffer(18);
    const uint32_t quads[] = {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6, 8, 9, 10, 9, 11, 10};
    threeIndices->uploadFromVector(quads, 0, 18);
    // Opaque first, then half alpha for the outer two quads. No position changes, so the regions
    // must come from the colour values.
    for (float alpha : {1.0f, 0.5f}) {
        std::vector<float> data;
        const KeptQuad row[] = {left, {40, 40, 10, 10}, right};
        for (int i = 0; i < 3; ++i) {
            const KeptQuad& q = row[i];
            for (auto [x, y] : {std::pair{q.x, q.y}, {q.x + q.w, q.y}, {q.x, q.y + q.h}, {q.x + q.w, q.y + q.h}})
                data.insert(data.end(), {float(x), float(y), 1, 1, 1, i == 1 ? 1.0f : alpha});
        }
        ctx.clearRecords();
        ctx.clear(0, 0, 0, 1);
        projection();
        three->uploadFromVector(std::span<const float>(data), 0, 12);
        ctx.setProgram(colored);
        ctx.setVertexBufferAt(0, three, 0, "float2");
        ctx.setVertexBufferAt(1, three, 2, "float4");
        ctx.setTextureAt(0, nullptr);
        ctx.drawTriangles(threeIndices, 0, 6);
        ctx.present();
    }
    // One region for each outer quad. A single box around both would span at least 10 to 70 and
    // fail the width limit of 20.
    ASSERT_EQ(ctx.clears().size(), 2u);
    for (const auto& clear : ctx.clears()) {
        EXPECT_FALSE(clear.whole);
        EXPECT_LT(clear.region.width, 20);
        EXPECT_LT(clear.region.height, 20);
    }
}

TEST_F(KeptFramesTest, ChangesFarApartAreDrawnAgainEachInItsOwnRegion) {
    frame(left, right);
    // Each quad moves by one pixel, so the changes span 10 to 21 and 60 to 71 in x, with nothing
    // changed in between.
    frame({11, 10, 10, 10}, {61, 60, 10, 10});
    ASSERT_EQ(ctx.clears().size(), 2u);
    for (const auto& clear : ctx.clears()) {
        EXPECT_FALSE(clear.whole);
        EXPECT_LT(clear.region.width, 20);
        EXPECT_LT(clear.region.height, 20);
    }
    // Each region draws the quad inside it.
    EXPECT_EQ(ctx.draws().size(), 2u);
    // Two regions still count as one partial frame.
    EXPECT_EQ(ctx.frameCounts().partial, 1u);
}

// Parts covering most of the back buffer would each replay every draw, with their
// clears inside scissor boxes: the frame is drawn whole instead.
TEST_F(KeptFramesTest, AChangeOverMostOfTheBackBufferIsDrawnWhole) {
    struct Case {
        const char* what;
        KeptQuad a0, b0, a1, b1;  // the two quads in the first and in the second frame
        bool whole;
    };
    // The sum over the parts decides. The first case covers about 40 percent of the 100 x 100
    // pixels and stays partial. In the last, each part alone covers a little under half, but
    // together they reach about 96 percent.
    const Case cases[] = {
        {"one part of about 44 x 92 pixels", left, {20, 0, 40, 90}, left, {22, 0, 40, 90}, false},
        {"one part of about 89 x 96 pixels", left, {10, 0, 85, 95}, left, {12, 0, 85, 95}, true},
        {"two parts apart, together about 96 x 100", {0, 0, 45, 100}, {52, 0, 47, 100}, {1, 0, 45, 100},
         {53, 0, 47, 100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame(c.a0, c.b0);
        // The counts run on from case to case, so only the difference made by the second frame is
        // compared.
        const Context3D::FrameCounts before = ctx.frameCounts();
        frame(c.a1, c.b1);
        ASSERT_EQ(ctx.clears().size(), 1u) << "drawn again in parts";
        EXPECT_EQ(ctx.clears()[0].whole, c.whole);
        EXPECT_EQ(ctx.frameCounts().whole - before.whole, c.whole ? 1u : 0u);
        EXPECT_EQ(ctx.lastRedrawn().width == kBackWidth && ctx.lastRedrawn().height == kBackHeight, c.whole);
    }
}

TEST_F(KeptFramesTest, WhatADrawUsesDecidesWhetherItChanged) {
    struct Case {
        const char* what;
        bool texturedFirst;             // the first frame's right quad is textured
        std::function<void()> second;   // the second frame, drawn twice
        bool whole;                     // drawn whole rather than in a region
        bool againUnchanged;            // the second frame once more draws nothing
    };
    // The part that both frames share. Only the blue of the clear can vary, which makes a changed
    // clear colour a case of its own.
    auto start = [this](double blue = 0) {
        ctx.clear(0, 0, blue, 1);
        projection();
        draw(0, left);
    };
    const std::vector<Case> cases = {
        {"another colour", false, [&] { start(); draw(1, right, 0.5f); }, false, true},
        {"new texels of a sampled texture", true,
         [&] {
             start();
             // Running this frame again uploads the same texels, yet it is expected to be redrawn:
             // unlike vertices, a texture counts as changed by the upload itself.
             std::vector<uint32_t> pixels(16, 0xFF000000);
             texture->uploadFromPixels(pixels.data(), 4, 4);
             draw(1, right, 1, textured);
         },
         false, false},
        {"another clear colour", false, [&] { start(1); draw(1, right); }, true, true},
        {"a frame that does not start with a clear", false,
         [&] {
             // Without a clear the result depends on what was there before, so even an exact
             // repeat is drawn again.
             projection();
             draw(0, left);
             draw(1, right);
         },
         true, false},
        {"a program whose position is not known", false, [&] { start(); draw(1, right, 1, unknown); }, true, true},
        {"one draw fewer", false, [&] { start(); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.clearRecords();
        start();
        draw(1, right, 1, c.texturedFirst ? textured : nullptr);
        ctx.present();
        ctx.clearRecords();
        c.second();
        ctx.present();
        const Context3D::ScissorBox r = ctx.lastRedrawn();
        if (c.whole) {
            EXPECT_EQ(r.width, kBackWidth);
            EXPECT_EQ(r.height, kBackHeight);
        } else {
            EXPECT_GT(r.width, 0);
            EXPECT_LT(r.width, kBackWidth);
            // The left quad lies outside the region. With one draw fewer there is no draw at all:
            // clearing the old place of the right quad is enough.
            EXPECT_LE(ctx.draws().size(), 1u);
        }
        ctx.clearRecords();
        // An exact repeat can be recognised even with the program whose position is unknown, since
        // equality needs no region.
        c.second();
        ctx.present();
        EXPECT_EQ(ctx.lastRedrawn().width == 0, c.againUnchanged);
    }
}

TEST_F(KeptFramesTest, ADrawWaitingForPresentIsMadeBeforeWhatItUsesChanges) {
    frame(left, right);
    ctx.clearRecords();
    counting().firstX.clear();
    ctx.clear(0, 0, 0, 1);
    projection();
    draw(0, left);
    draw(0, {30, 10, 10, 10});  // the same buffer again, with other vertices
    ctx.present();
    ASSERT_EQ(counting().firstX.size(), 2u);
    // Both draws use buffers[0]. Had the first waited for present, it would have read 30 from the
    // second upload.
    EXPECT_EQ(counting().firstX[0], 10.0f);
    EXPECT_EQ(counting().firstX[1], 30.0f);
}

TEST_F(KeptFramesTest, AReadBackSeesEveryDrawAskedForSoFar) {
    frame(left, right);
    ctx.clearRecords();
    ctx.clear(0, 0, 1, 1);
    projection();
    draw(0, left);
    uint32_t pixel = 0;
    // The read-back needs finished pixels, so the clear and the waiting draw are made here, before
    // present.
    ctx.drawToPixels(&pixel, 1, 1);
    EXPECT_EQ(ctx.clears().size(), 1u);
    EXPECT_EQ(ctx.draws().size(), 1u);
    draw(1, right);  // drawn at once now
    EXPECT_EQ(ctx.draws().size(), 2u);
    ctx.present();
    EXPECT_EQ(ctx.lastRedrawn().width, kBackWidth);
    // The frame after it cannot be compared with it: drawn whole again.
    frame(left, right);
    EXPECT_EQ(ctx.draws().size(), 2u);
    // The whole frame just drawn can be compared with again, so this repeat draws nothing.
    frame(left, right);
    EXPECT_TRUE(ctx.draws().empty());
}

TEST_F(KeptFramesTest, WithoutKeepingEveryFrameIsDrawn) {
    ctx.setRetainsFrames(false);
    frame(left, right);
    // Equal to the frame before it, yet its clear and both draws are made.
    frame(left, right);
    EXPECT_EQ(ctx.draws().size(), 2u);
    EXPECT_EQ(ctx.clears().size(), 1u);
    // Turned on again, the first frame is drawn whole.
    ctx.setRetainsFrames(true);
    frame(left, right);
    // Nothing from the time without keeping may serve as the frame to compare with, although it
    // looked the same.
    EXPECT_EQ(ctx.draws().size(), 2u);
    frame(left, right);
    EXPECT_TRUE(ctx.draws().empty());
}

}  // namespace
