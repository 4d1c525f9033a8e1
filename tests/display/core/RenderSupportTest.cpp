/*
 * Tests how RenderSupport keeps its drawing state and turns rendered quads into draws. The plain
 * TESTs cover matrices, blend mode and texture flags and need no context. Those on the fixture run
 * with an engine whose recording context keeps the scissor calls, clears, draws and vertex
 * buffers, and the checks read them back from there. Quads collect in an open batch until the
 * state changes or finishQuadBatch() is called, so the drawing tests finish the last batch before
 * they look at the records. nextFrame() starts the batches over and is also where the pool size
 * and the way vertices are written are decided anew.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "display/core/RenderSupport.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/errors/Errors.h"
#include "display/textures/Texture.h"
#include "display/utils/MatrixUtil.h"
#include "platform/runtime/lang/Error.h"
#include "tests/display/support/EngineFixture.h"

using engine::core::RenderSupport;
using engine::display::Image;
using engine::display::Quad;
using engine::display::QuadBatch;
using engine::textures::Texture;
using engine::utils::MatrixUtil;
using runtime::Matrix;
using runtime::Point;
using runtime::Rectangle;

namespace {

class RenderSupportTest : public testdisplay::EngineFixture {
protected:
    // The back buffer is twice the 320 x 480 projection the clip tests set, so one unit there is
    // two pixels.
    void SetUp() override { startEngine(true, 640, 960); }
};

// Looks at the latest scissor call, so it has to follow directly on the push it checks. A failed
// ASSERT leaves this helper but not the test that called it.
void expectScissor(const runtime::RecordingContext3D& context, double x, double y, double w, double h) {
    ASSERT_FALSE(context.scissorCalls().empty());
    const auto& last = context.scissorCalls().back();
    ASSERT_TRUE(last.enabled);
    EXPECT_NEAR(last.rectangle.x, x, 1e-9);
    EXPECT_NEAR(last.rectangle.y, y, 1e-9);
    EXPECT_NEAR(last.rectangle.width, w, 1e-9);
    EXPECT_NEAR(last.rectangle.height, h, 1e-9);
}

}  // namespace

TEST(RenderSupport, StartsWithNormalBlendOneBatchAndA400By300Projection) {
    RenderSupport support;
    EXPECT_EQ(support.blendMode(), "normal");
    EXPECT_EQ(support.drawCount(), 0);
    EXPECT_EQ(support.numQuadBatches(), 1u);
    // The y axis is turned over: the top left corner of the area goes to (-1, 1) and the bottom
    // right one to (1, -1).
    EXPECT_EQ(MatrixUtil::transformCoords(support.projectionMatrix(), 0, 0), Point(-1, 1));
    EXPECT_EQ(MatrixUtil::transformCoords(support.projectionMatrix(), 400, 300), Point(1, -1));
}

TEST(RenderSupport, OrthographicProjection) {
    RenderSupport support;
    support.setOrthographicProjection(0, 0, 320, 480);
    const Matrix& m = support.projectionMatrix();
    // The scale is 2 / 320 = 0.00625, as the width is spread over clip space from -1 to 1.
    EXPECT_DOUBLE_EQ(m.a, 0.00625);
    EXPECT_DOUBLE_EQ(m.d, -2.0 / 480);
    EXPECT_DOUBLE_EQ(m.tx, -1);
    EXPECT_DOUBLE_EQ(m.ty, 1);
    // The last two arguments are a size and not a corner: starting at (10, 20), 100 x 50 ends at
    // (110, 70).
    support.setOrthographicProjection(10, 20, 100, 50);
    EXPECT_EQ(MatrixUtil::transformCoords(support.projectionMatrix(), 10, 20), Point(-1, 1));
    Point corner = MatrixUtil::transformCoords(support.projectionMatrix(), 110, 70);
    EXPECT_NEAR(corner.x, 1, 1e-12);
    EXPECT_NEAR(corner.y, -1, 1e-12);
}

TEST(RenderSupport, AutoBlendModeKeepsTheModeInForce) {
    RenderSupport support;
    support.setBlendMode("add");
    support.setBlendMode("auto");
    EXPECT_EQ(support.blendMode(), "add");
}

TEST(RenderSupport, MatrixStackRestoresAndRefusesAnUnmatchedPop) {
    RenderSupport support;
    support.translateMatrix(5, 6);
    support.pushMatrix();
    // The scale takes effect before the translation already in the matrix, so the offset stays (5,
    // 6) and isn't doubled to (10, 12).
    support.scaleMatrix(2, 2);
    support.pushMatrix();
    support.rotateMatrix(1);
    support.popMatrix();
    EXPECT_EQ(support.modelViewMatrix(), Matrix(2, 0, 0, 2, 5, 6));
    support.popMatrix();
    EXPECT_EQ(support.modelViewMatrix(), Matrix(1, 0, 0, 1, 5, 6));
    // Two pushes have been matched by two pops, so a third has nothing to restore. It throws and
    // must leave the current matrix as it was.
    EXPECT_THROW(support.popMatrix(), runtime::IllegalOperationError);
    EXPECT_EQ(support.modelViewMatrix(), Matrix(1, 0, 0, 1, 5, 6));

    // mvp: model-view first, then projection
    support.resetMatrix();
    // The origin moves to (400, 300), the far corner of the default projection. In the other order
    // the offset would be added in clip space and give (399, 301).
    support.translateMatrix(400, 300);
    EXPECT_EQ(MatrixUtil::transformCoords(support.mvpMatrix(), 0, 0), Point(1, -1));
}

TEST(RenderSupport, TextureLookupFlags) {
    // The format adds a word for compressed textures and none for bgra. Without mipmaps the last
    // flag is mipnone even for trilinear smoothing, and with them even "none" asks for mipnearest.
    const std::tuple<const char*, bool, bool, const char*, const char*> cases[] = {
        {"bgra", true, false, "bilinear", "<2d,clamp,linear,mipnearest>"},
        {"compressedAlpha", false, true, "none", "<2d,repeat,dxt5,nearest,mipnone>"},
        {"compressed", true, false, "trilinear", "<2d,clamp,dxt1,linear,miplinear>"},
        {"bgra", false, false, "trilinear", "<2d,clamp,linear,mipnone>"},
        {"bgra", true, true, "none", "<2d,repeat,nearest,mipnearest>"},
    };
    for (const auto& [format, mip, repeat, smoothing, expected] : cases)
        EXPECT_EQ(RenderSupport::getTextureLookupFlags(format, mip, repeat, smoothing), expected);
}

TEST_F(RenderSupportTest, NestedClipRectsIntersect) {
    RenderSupport& s = support();
    s.setOrthographicProjection(0, 0, 320, 480);
    s.pushClipRect(Rectangle(0, 0, 100, 100));
    // The returned rectangle is the one in force: both end at 100 at the most, which leaves 50 x
    // 50 from (50, 50).
    EXPECT_EQ(s.pushClipRect(Rectangle(50, 50, 100, 100)), Rectangle(50, 50, 50, 50));
    s.popClipRect();
    s.popClipRect();
    s.popClipRect();  // on an empty stack: nothing
    EXPECT_EQ(s.clipRectStackSize(), 0);
    EXPECT_FALSE(recording().scissorCalls().back().enabled);

    s.pushClipRect(Rectangle(0, 0, 10, 10));
    s.pushClipRect(Rectangle(50, 50, 10, 10));  // disjoint
    // Where nothing is left, the scissor stays enabled with a 1 x 1 rectangle at the origin, so
    // clipping isn't dropped.
    expectScissor(recording(), 0, 0, 1, 1);
}

TEST_F(RenderSupportTest, ScissorIsTheClipRectInTargetPixelsUnrounded) {
    RenderSupport& s = support();
    s.setOrthographicProjection(0, 0, 320, 480);  // back buffer 640 x 960
    // Scaled by 640 / 320 and 960 / 480: x 10 becomes 20, y 20 becomes 40, and 100 x 50 becomes
    // 200 x 100.
    s.pushClipRect(Rectangle(10, 20, 100, 50));
    expectScissor(recording(), 20, 40, 200, 100);
    // Lies inside the outer rectangle, so it isn't cut, and 10.25 * 2 = 20.5 keeps its half pixel.
    s.pushClipRect(Rectangle(10.25, 20, 10, 10));
    expectScissor(recording(), 20.5, 40, 20, 20);

    // Both are popped before the target changes, or they would cut the rectangle pushed for the
    // texture.
    s.popClipRect();
    s.popClipRect();
    auto target = Texture::empty(64, 32, true, false, true, 1);
    s.setRenderTarget(target);  // scissor now in the texture's pixels
    s.setOrthographicProjection(0, 0, 64, 32);
    // One unit is one pixel here. The rectangle runs from x = -8 to 192 and is cut to the 64
    // pixels of the target, while y from 8 to 16 fits.
    s.pushClipRect(Rectangle(-8, 8, 200, 8));
    expectScissor(recording(), 0, 8, 64, 8);
    s.setRenderTarget(nullptr);
}

TEST_F(RenderSupportTest, ClearUsesChannelFractions) {
    // The green of 0x80 is 128 / 255, a little over one half. Red stays 1.0 at an alpha of 0.5, so
    // the colour isn't multiplied by the alpha.
    RenderSupport::clear(0xFF8000, 0.5);
    const auto& clear = recording().clears().back();
    EXPECT_DOUBLE_EQ(clear.red, 1.0);
    EXPECT_DOUBLE_EQ(clear.green, 128 / 255.0);
    EXPECT_DOUBLE_EQ(clear.blue, 0.0);
    EXPECT_DOUBLE_EQ(clear.alpha, 0.5);
}

TEST_F(RenderSupportTest, BatchesBreakOnTextureAndEmptyFlushesCountNothing) {
    RenderSupport& s = support();
    s.nextFrame();
    // Finishing a batch without quads neither counts as a draw nor moves on to the next batch.
    s.finishQuadBatch();
    EXPECT_EQ(s.drawCount(), 0);
    EXPECT_EQ(s.currentQuadBatchID(), 0);

    auto a = Texture::fromColor(8, 8, 0xFFFF0000, false, 1);
    auto b = Texture::fromColor(8, 8, 0xFF00FF00, false, 1);
    Image i1(a), i2(a), i3(a), i4(b);
    // The first three share a texture and become one draw of 3 * 2 = 6 triangles; the fourth has
    // another texture, which closes that batch and opens a new one.
    for (Image* image : {&i1, &i2, &i3, &i4}) image->render(s, 1.0);
    s.finishQuadBatch();
    EXPECT_EQ(s.drawCount(), 2);
    ASSERT_EQ(recording().draws().size(), 2u);
    EXPECT_EQ(recording().draws()[0].numTriangles, 6);
    EXPECT_EQ(recording().draws()[1].numTriangles, 2);
}

// A pool of 16 or more batches that frames have used to less than half for a while
// is trimmed to the most they used; frames whose draws come and go keep it.
TEST_F(RenderSupportTest, BatchPoolIsTrimmedOnlyWhenLargeAndMostlyUnusedForAWhile) {
    auto texture = Texture::fromColor(4, 4, 0xFFFFFFFF, false, 1);
    Quad quad(1, 1);
    Image image(texture);
    // One frame of `batches` batches: untextured and textured quads alternate.
    auto frame = [&](RenderSupport& s, int batches) {
        for (int i = 0; i < batches - 1; ++i) {
            if (i % 2)
                quad.render(s, 1.0);
            else
                image.render(s, 1.0);
        }
        s.finishQuadBatch();
        s.nextFrame();
    };
    constexpr int kWhile = RenderSupport::TRIM_AFTER_FRAMES;
    struct Case {
        int pooled;
        std::vector<int> used;  // the batches of each later frame
        size_t expected;
    };
    // The rows stand on either side of each limit: one frame too few, a pool of 15 instead of 16,
    // and 8 of 16, which is exactly half and so not less. In the last two a single busier frame
    // sets the size left after trimming, or starts the count again.
    const Case cases[] = {
        {20, std::vector<int>(kWhile, 3), 3},
        {20, std::vector<int>(kWhile - 1, 3), 20},
        {15, std::vector<int>(kWhile, 1), 15},
        {16, std::vector<int>(kWhile, 8), 16},
        {16, std::vector<int>(kWhile, 7), 7},
        {20, [] { std::vector<int> v(kWhile, 2); v[kWhile / 2] = 5; return v; }(), 5},  // the most a frame used
        {20, [] { std::vector<int> v(kWhile, 2); v[kWhile / 2] = 20; return v; }(), 20},  // a full frame: anew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pooled) + " pooled, " + std::to_string(c.used.size()) + " frames");
        RenderSupport s;
        s.setOrthographicProjection(0, 0, 320, 480);
        frame(s, c.pooled);
        ASSERT_EQ(s.numQuadBatches(), static_cast<size_t>(c.pooled));
        for (int used : c.used) frame(s, used);
        EXPECT_EQ(s.numQuadBatches(), c.expected);
        // This support belongs to the test and not to the engine, so the test has to release its
        // batches.
        s.dispose();
    }
}

// Batches hand their vertex storage to their buffers and take other storage back, so
// each frame's values must still land in the buffer of the draw that made them.
TEST_F(RenderSupportTest, EveryBatchBufferHoldsItsOwnQuadsFrameAfterFrame) {
    RenderSupport& s = support();
    auto a = Texture::fromColor(8, 8, 0xFFFF0000, false, 1);
    auto b = Texture::fromColor(8, 8, 0xFF00FF00, false, 1);
    // Runs of images of one texture per frame; each run is one draw. Runs of other sizes
    // give batches of other capacities, whose storage cannot be exchanged.
    const std::vector<std::vector<int>> frames = {{40, 3, 20}, {5, 60}, {70, 1, 1, 30}, {40, 3, 20}};
    for (size_t f = 0; f < frames.size(); ++f) {
        s.nextFrame();
        recording().clearRecords();
        std::vector<std::vector<Point>> corners;  // vertex 0 of every quad, per draw
        int serial = 0;
        for (size_t r = 0; r < frames[f].size(); ++r) {
            corners.emplace_back();
            for (int i = 0; i < frames[f][r]; ++i, ++serial) {
                // Neighbouring runs alternate between the two textures, which forces a new batch
                // at each run, even between the two runs of one quad.
                Image image(r % 2 ? b : a);
                // No frame has more than 102 quads, so f * 1000 + serial is unique over all
                // frames, and a value left from an earlier frame can't pass for a new one. The
                // numbers are small enough for a float to hold exactly.
                image.setX(static_cast<double>(f * 1000 + serial));
                image.setY(static_cast<double>(r));
                s.pushMatrix();
                s.transformMatrix(image);
                image.render(s, 1.0);
                s.popMatrix();
                corners.back().push_back(Point(image.x(), image.y()));
            }
        }
        s.finishQuadBatch();
        ASSERT_EQ(recording().draws().size(), corners.size()) << "frame " << f;
        for (size_t r = 0; r < corners.size(); ++r) {
            std::span<const float> values = runtime::RecordingContext3D::vertexData(*s.quadBatch(r).vertexBuffer());
            // A quad takes 4 vertices of 8 floats, 32 in all. The buffer may be larger than the
            // run, so its size is a lower bound and just the quads of the run are read.
            ASSERT_GE(values.size(), corners[r].size() * 4 * 8);
            for (size_t q = 0; q < corners[r].size(); ++q) {
                const float* v = values.data() + q * 4 * 8;
                EXPECT_EQ(v[0], static_cast<float>(corners[r][q].x)) << "frame " << f << " draw " << r << " quad " << q;
                EXPECT_EQ(v[1], static_cast<float>(corners[r][q].y));
                EXPECT_EQ(v[3 * 8], static_cast<float>(corners[r][q].x + 8));  // vertex 3, bottom right
                EXPECT_EQ(v[3 * 8 + 1], static_cast<float>(corners[r][q].y + 8));
            }
        }
    }
}

// After a frame of more quads than the caches keep, images' vertices are written around
// the caches on another path; the frame must record the same bits as before.
TEST_F(RenderSupportTest, AFrameWrittenAroundTheCachesRecordsTheSameVertices) {
    RenderSupport& s = support();
    auto texture = Texture::fromColor(8, 8, 0xFFFF0000, false, 1);
    Image image(texture);
    struct Run {
        int quads;
        double alpha, parentAlpha, rotation;
    };
    // Plain images take the streaming path; the others (alpha, rotation) share the batch.
    const Run runs[] = {{40000, 1, 1, 0}, {300, 0.5, 1, 0}, {300, 1, 1, 0.3}, {300, 1, 0.6, 0}, {30000, 1, 1, 0}};
    // Both calls produce the same sequence of quads from the same serial numbers, so a difference
    // in the vertices can come only from the way they were written.
    auto drawFrame = [&] {
        recording().clearRecords();
        int serial = 0;
        for (const Run& run : runs) {
            image.setAlpha(run.alpha);
            image.setRotation(run.rotation);
            for (int i = 0; i < run.quads; ++i, ++serial) {
                // Lays the quads out in rows of 631: number 631 goes to x 0.25, y 1. The fraction
                // makes the values less regular than whole numbers.
                image.setX(serial % 631 + 0.25);
                image.setY(serial / 631 % 953);
                s.pushMatrix();
                s.transformMatrix(image);
                image.render(s, run.parentAlpha);
                s.popMatrix();
            }
        }
        s.finishQuadBatch();
        std::vector<std::vector<float>> draws;
        // The values are copied, because the span is a view of buffer storage that the next frame
        // writes again. Half the triangles are the quads, each 32 floats, so unused space behind
        // them is left out.
        for (size_t d = 0; d < recording().draws().size(); ++d) {
            std::span<const float> values = runtime::RecordingContext3D::vertexData(*s.quadBatch(d).vertexBuffer());
            draws.emplace_back(values.begin(), values.begin() + recording().draws()[d].numTriangles / 2 * 4 * 8);
        }
        return draws;
    };
    s.nextFrame();
    // The choice follows the frame before: nothing large has been drawn yet, so this frame goes
    // through the caches. The 70,900 quads drawn next make nextFrame() switch to streaming.
    ASSERT_FALSE(s.streamsVertices());
    const auto plain = drawFrame();
    s.nextFrame();
    ASSERT_TRUE(s.streamsVertices());
    const auto streamed = drawFrame();
    ASSERT_EQ(streamed.size(), plain.size());
    // Compared as bit patterns, so that 0.0 and -0.0, equal as floats, would count as different.
    // ASSERT stops at the first mismatch instead of reporting thousands.
    for (size_t d = 0; d < plain.size(); ++d) {
        ASSERT_EQ(streamed[d].size(), plain[d].size()) << "draw " << d;
        for (size_t i = 0; i < plain[d].size(); ++i)
            ASSERT_EQ(std::bit_cast<uint32_t>(streamed[d][i]), std::bit_cast<uint32_t>(plain[d][i]))
                << "draw " << d << " quad " << i / 32 << " element " << i % 32;
    }
}

TEST_F(RenderSupportTest, AssemblingWithoutAContextIsRefused) {
    // The fixture has already started an engine, so its context has to go first for the call to
    // find none.
    engineInstance->dispose();
    engineInstance.reset();
    EXPECT_THROW(RenderSupport::assembleAgal("m44 op, va0, vc1\n", "mov oc, v0\n"),
                 engine::errors::MissingContextError);
}
