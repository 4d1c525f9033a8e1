// Pixel probes on the real OpenGL ES context (headless EGL). Skipped with a message
// where EGL cannot make a context at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/geom/Matrix3D.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/textures/RectangleTexture.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/textures/AtfDecoder.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"

using namespace runtime;

namespace {

// The back buffer is 8 x 8, so the bare probe indices in the tests read as y * W + x: pixel 27 is
// column 3 of row 3 and pixel 63 is the bottom right corner.
constexpr int W = 8;
constexpr int H = 8;

// The shaders share one register layout: va0 is the position, va1 the colour, va2 the texture
// coordinates, vc0 the alpha constant and vc1 to vc4 the projection. setAlpha(), setProjection()
// and quad() fill exactly these slots, so a change to one must be matched in the others.
const char* kGlesQuadVertex = "m44 op, va0, vc1 \nmul v0, va1, vc0 \n";
const char* kGlesQuadFragment = "mov oc, v0       \n";
const char* kGlesImageVertex = "m44 op, va0, vc1 \nmov v1, va2      \n";
const char* kTintedVertex = "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n";

// Prints red, green, blue, alpha although the argument is packed with alpha in the top byte:
// 0x80FF0000 reads as "ff 00 00 80".
std::string rgba(uint32_t argb) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02x %02x %02x %02x", (argb >> 16) & 255, (argb >> 8) & 255, argb & 255,
                  argb >> 24);
    return buf;
}

::testing::AssertionResult near(uint32_t actual, uint32_t expected) {
    // Compares byte by byte, alpha included, because a difference of the packed values would let
    // an error in one channel borrow from the next.
    for (int shift = 0; shift < 32; shift += 8) {
        int a = (actual >> shift) & 255, e = (expected >> shift) & 255;
        // A half has no exact 8-bit value (0.5 * 255 = 127.5), and drivers round blending and
        // filtering differently, so two steps of slack are allowed per channel. The bytes are held
        // as int so that a - e can go below zero.
        if (std::abs(a - e) > 2) {
            return ::testing::AssertionFailure() << "got (" << rgba(actual) << "), want (" << rgba(expected) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Gives each test its own headless context, with the back buffer, blend factors, projection, alpha
// constant and quad indices already set. A test then sets a program, calls quad() to bind vertex
// data, draws with the shared indices and reads the result through pixels().
class GlesContext3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp also keeps the test body from running, so no test touches a null
        // ctx. Only Error counts as a missing context; another kind of exception still fails the
        // test.
        try {
            ctx = GlesContext3D::createHeadless();
        } catch (const Error& e) {
            GTEST_SKIP() << "No OpenGL ES 3 context through EGL on this machine: " << e.what();
        }
        ctx->setEnableErrorChecking(true);
        ctx->configureBackBuffer(W, H, 0, false);
        // Source one and destination zero overwrite the target, so a probe reads the fragment
        // output itself. Tests about blending replace the factors after this.
        ctx->setBlendFactors("one", "zero");
        setProjection(W, H);
        setAlpha(1, 1, 1, 1);
        indices = ctx->createIndexBuffer(6);
        // quad() emits its corners as top left, top right, bottom left, bottom right. These
        // indices make the triangles 0-1-2 and 1-3-2, which share the diagonal 1-2 and have the
        // same winding.
        const uint32_t quad[] = {0, 1, 2, 1, 3, 2};
        indices->uploadFromVector(quad, 0, 6);
    }

    // Assembles both stages and uploads them to a new program, but does not make it current; the
    // caller passes the result to setProgram().
    std::shared_ptr<Program3D> program(const char* vertex, const std::string& fragment) {
        AGALMiniAssembler assembler;
        auto p = ctx->createProgram();
        p->upload(assembler.assemble("vertex", vertex), assembler.assemble("fragment", fragment));
        return p;
    }

    // The engine's projection: stage (0, 0) top-left, (w, h) bottom-right.
    void setProjection(double w, double h) {
        // Maps x to 2x / w - 1 and y to 1 - 2y / h. With w = h = 8, the stage point (0, 0) goes to
        // (-1, 1) and (8, 8) goes to (1, -1). Elements 12 and 13 hold the translation, and the
        // minus in element 5 turns y downwards.
        std::array<double, 16> raw{};
        raw[0] = 2 / w;
        raw[5] = -2 / h;
        raw[10] = 1;
        raw[12] = -1;
        raw[13] = 1;
        raw[15] = 1;
        // The transpose flag puts one matrix row in each register, which is what m44 needs, since
        // it takes one dot product per register. The four rows start at vc1 because vc0 belongs to
        // setAlpha().
        ctx->setProgramConstantsFromMatrix("vertex", 1, Matrix3D(raw), true);
    }

    void setAlpha(double r, double g, double b, double a) {
        const double v[] = {r, g, b, a};
        ctx->setProgramConstantsFromVector("vertex", 0, v, 1);
    }

    // One quad in stage coordinates with one colour (premultiplied) and texture
    // coordinates 0..1, laid out as the engine's vertex data: x, y, r, g, b, a, u, v.
    std::shared_ptr<VertexBuffer3D> quad(double x, double y, double w, double h, double r = 1, double g = 1,
                                         double b = 1, double a = 1) {
        // Each vertex is 8 numbers, so the stream offsets below are 0 for the position, 2 for the
        // colour and 6 for the texture coordinates. The colour goes in unchanged: half-transparent
        // red must be passed as 0.5, 0, 0, 0.5.
        const double v[] = {x,     y,     r, g, b, a, 0, 0,  //
                            x + w, y,     r, g, b, a, 1, 0,  //
                            x,     y + h, r, g, b, a, 0, 1,  //
                            x + w, y + h, r, g, b, a, 1, 1};
        auto buffer = ctx->createVertexBuffer(4, 8);
        buffer->uploadFromVector(v, 0, 4);
        // Binds all three streams whatever the current program reads. A test that needs only some
        // of them clears the rest after this call, and must do so again after each new quad(),
        // which binds them anew.
        ctx->setVertexBufferAt(0, buffer, 0, "float2");
        ctx->setVertexBufferAt(1, buffer, 2, "float4");
        ctx->setVertexBufferAt(2, buffer, 6, "float2");
        return buffer;
    }

    // Reads the back buffer afresh on each call, top row first, as packed alpha, red, green, blue
    // with the colour still premultiplied. Tests with several probes keep the result rather than
    // read back again.
    std::vector<uint32_t> pixels() {
        std::vector<uint32_t> p(W * H);
        ctx->drawToPixels(p.data(), W, H);
        return p;
    }

    // Both pointers stay null when SetUp skips the test.
    std::shared_ptr<GlesContext3D> ctx;
    std::shared_ptr<IndexBuffer3D> indices;
};

}  // namespace

TEST_F(GlesContext3DTest, ClearFillsTheWholeTargetWhateverTheScissor) {
    // A clear in OpenGL ES is cut by the scissor, so a small rectangle is set first. All 64 pixels
    // must still take the colour, not just the four inside it.
    ctx->setScissorRectangle(Rectangle(1, 1, 2, 2));
    ctx->clear(1, 0.5, 0, 1);
    for (uint32_t p : pixels()) ASSERT_TRUE(near(p, 0xFFFF8000));
    // The clear colour is stored as given, not multiplied by its alpha: blue stays 255 beside an
    // alpha of 0.5.
    ctx->clear(0, 0, 1, 0.5);
    EXPECT_TRUE(near(pixels()[0], 0x800000FF));
    EXPECT_NE(ctx->driverInfo().find("OpenGL ES"), std::string::npos) << ctx->driverInfo();
}

TEST_F(GlesContext3DTest, QuadLandsOnTheTopRowsAndBlendsWithTheFactors) {
    // With source (0.5, 0, 0, 0.5) and destination (0, 0, 1, 1), "one" and "oneMinusSourceAlpha"
    // give red 0.5, blue 1 * 0.5 and alpha 0.5 + 0.5 = 1, hence 0xFF800080. With "one" and "one"
    // the alpha sum of 1.5 clamps to 1. With "destinationColor" red is multiplied by the
    // destination's red of 0 and disappears.
    struct Case {
        const char* source;
        const char* destination;
        uint32_t top;  // half-transparent red (premultiplied) over opaque blue
    };
    const Case cases[] = {
        {"one", "oneMinusSourceAlpha", 0xFF800080},
        {"one", "one", 0xFF8000FF},
        {"destinationColor", "oneMinusSourceAlpha", 0xFF000080},
        {"one", "oneMinusSourceColor", 0xFF8000FF},
        {"zero", "oneMinusSourceAlpha", 0x80000080},
        {"one", "zero", 0x80800000},
    };
    auto p = program(kGlesQuadVertex, kGlesQuadFragment);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.destination);
        ctx->setBlendFactors("one", "zero");
        ctx->clear(0, 0, 1, 1);
        ctx->setProgram(p);
        // Covers rows 0 to 3 only, so the lower half keeps the clear colour and shows whether the
        // image is upside down.
        auto vb = quad(0, 0, W, H / 2, 0.5, 0, 0, 0.5);
        ctx->setVertexBufferAt(2, nullptr);
        ctx->setBlendFactors(c.source, c.destination);
        ctx->drawTriangles(indices);
        auto px = pixels();
        // The four probes are the first and last pixel of each half. Indices 31 and 32 sit on
        // either side of the edge between rows 3 and 4, so an error of one row shows up too.
        EXPECT_TRUE(near(px[0], c.top));
        EXPECT_TRUE(near(px[(H / 2 - 1) * W + W - 1], c.top));
        EXPECT_TRUE(near(px[(H / 2) * W], 0xFF0000FF));
        EXPECT_TRUE(near(px[H * W - 1], 0xFF0000FF));
    }
}

TEST_F(GlesContext3DTest, ReadBackIntoABitmapGivesTheTopRowFirst) {
    ctx->clear(0, 0, 0, 1);
    ctx->setProgram(program(kGlesQuadVertex, kGlesQuadFragment));
    auto vb = quad(0, 0, W, 1, 0.5, 0, 0, 0.5);
    ctx->setVertexBufferAt(2, nullptr);
    ctx->drawTriangles(indices);
    // The bitmap is two pixels wider and two rows shorter than the back buffer. The copy must
    // therefore step by the bitmap's width of 10, not by 8, and stop at its sixth row.
    BitmapData bitmap(W + 2, H - 2, true, 0xFF345678);
    ctx->drawToBitmapData(bitmap);
    const uint32_t* px = bitmap.data();
    EXPECT_TRUE(near(px[0], 0x80800000));                 // premultiplied, as stored
    EXPECT_TRUE(near(px[W + 2], 0xFF000000));             // second row
    EXPECT_EQ(px[W], 0xFF345678u);                        // past the back buffer: untouched
}

TEST_F(GlesContext3DTest, AlphaConstantScalesTheVertexColour) {
    ctx->clear(0, 0, 0, 1);
    ctx->setProgram(program(kGlesQuadVertex, kGlesQuadFragment));
    auto vb = quad(0, 0, W, H, 1, 0, 0, 1);
    ctx->setVertexBufferAt(2, nullptr);
    // The vertex shader multiplies opaque red by 0.5 in all four channels, giving (0.5, 0, 0,
    // 0.5). Over opaque black that blends to red 0.5 and alpha 0.5 + 0.5 * 1 = 1.
    setAlpha(0.5, 0.5, 0.5, 0.5);
    ctx->setBlendFactors("one", "oneMinusSourceAlpha");
    ctx->drawTriangles(indices, 0, 2);
    EXPECT_TRUE(near(pixels()[27], 0xFF800000));
}

TEST_F(GlesContext3DTest, TexturedQuadSamplesUploadedRowsTopFirst) {
    // Top row red, green; bottom row blue, white.
    const uint32_t texels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    struct Case {
        const char* flags;
        bool rectangle;
    };
    const Case cases[] = {
        {"<2d,clamp,nearest,mipnone>", false},
        // Only level 0 holds data: sampling with mip maps must still see it.
        {"<2d,clamp,nearest,mipnearest>", false},
        {"<2d,repeat,nearest,miplinear>", false},
        {"<2d,clamp,nearest,mipnone>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flags) + (c.rectangle ? " rectangle" : ""));
        // Rectangle and ordinary textures are created and filled by different calls, since only
        // the ordinary one takes a mip level. The base pointer lets the rest of the loop treat
        // both alike.
        std::shared_ptr<TextureBase> texture;
        if (c.rectangle) {
            auto t = ctx->createRectangleTexture(2, 2, "bgra", false);
            t->uploadFromPixels(texels, 2, 2);
            texture = t;
        } else {
            auto t = ctx->createTexture(2, 2, "bgra", false);
            t->uploadFromPixels(texels, 2, 2, 0);
            texture = t;
        }
        ctx->clear(0, 0, 0, 0);
        ctx->setProgram(program(kGlesImageVertex, std::string("tex  oc,  v1, fs0 ") + c.flags + " \n"));
        auto vb = quad(0, 0, W, H);
        ctx->setVertexBufferAt(1, nullptr);
        ctx->setTextureAt(0, texture);
        ctx->drawTriangles(indices);
        auto px = pixels();
        // Each of the 2 x 2 texels covers 4 x 4 pixels. The probes sit well inside the four
        // quadrants, away from the edges where nearest sampling could fall either way.
        EXPECT_TRUE(near(px[1 * W + 1], 0xFFFF0000));
        EXPECT_TRUE(near(px[1 * W + 6], 0xFF00FF00));
        EXPECT_TRUE(near(px[6 * W + 1], 0xFF0000FF));
        EXPECT_TRUE(near(px[6 * W + 6], 0xFFFFFFFF));
    }
}

TEST_F(GlesContext3DTest, CompressedBlocksUploadedAsTheyAreSampleAsTheCpuDecodesThem) {
    // OpenGL ES 3 samples ETC2 (and so ETC1) blocks; S3TC only where the driver offers it
    // (Mesa's llvmpipe does), so the DXT cases run where the context says it can.
    EXPECT_TRUE(ctx->supportsEncoding(TextureEncoding::ETC1));
    EXPECT_TRUE(ctx->supportsEncoding(TextureEncoding::ETC2));
    // 8x8 texels in one level: four blocks of each family, random bits.
    std::vector<uint8_t> dxt1(32), dxt5(64), etc1(32);
    // The fixed seed gives the same blocks on each run, so a failing texel can be reproduced.
    uint32_t seed = 99;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<uint8_t>(seed >> 24);
    };
    for (auto* blocks : {&dxt1, &dxt5, &etc1})
        for (auto& b : *blocks) b = next();
    // The end points are little-endian 16-bit values, so the top bit of colour 0 is in byte 1 and
    // that of colour 1 in byte 3. Setting one and clearing the other gives at least 0x8000 against
    // at most 0x7FFF. In DXT5 the colour part follows 8 bytes of alpha, hence bytes 9 and 11.
    for (int block = 0; block < 4; ++block) {  // colour 0 above colour 1: DXT1's four-colour mode
        dxt1[block * 8 + 1] |= 0x80;
        dxt1[block * 8 + 3] &= 0x7F;
        dxt5[block * 16 + 9] |= 0x80;
        dxt5[block * 16 + 11] &= 0x7F;
    }
    // Builds a file with the short header: signature, three bytes left zero, format, both sides as
    // powers of two (3 means 8) and one level.
    auto file = [](uint8_t format, const std::vector<uint8_t>& dxt, const std::vector<uint8_t>& etc) {
        std::vector<uint8_t> out = {'A', 'T', 'F', 0, 0, 0, format, 3, 3, 1};
        // The parts must come in this fixed order, and a family without data still needs its zero
        // length. The middle slot stays empty here. The sizes of 32 and 64 fit the lowest of the
        // three length bytes.
        for (const auto* part : {&dxt, static_cast<const std::vector<uint8_t>*>(nullptr), &etc}) {
            uint8_t n = part ? static_cast<uint8_t>(part->size()) : 0;
            out.insert(out.end(), {0, 0, n});
            if (part) out.insert(out.end(), part->begin(), part->end());
        }
        return ByteArray(out);
    };
    struct Case {
        const char* name;
        ByteArray data;
        const char* format;
        TextureEncoding encoding;
        // The memory counts the whole mip chain although the file holds one level. A level smaller
        // than 4 x 4 still takes a full block, so an 8-byte format needs 32 + 8 + 8 + 8 = 56
        // bytes.
        uint64_t memory;  // 8x8, 4x4, 2x2, 1x1
    };
    std::vector<Case> cases = {{"etc1", file(3, {}, etc1), "compressed", TextureEncoding::ETC1, 32 + 8 + 8 + 8}};
    if (ctx->supportsEncoding(TextureEncoding::DXT1))
        cases.push_back({"dxt1", file(3, dxt1, {}), "compressed", TextureEncoding::DXT1, 32 + 8 + 8 + 8});
    if (ctx->supportsEncoding(TextureEncoding::DXT5))
        cases.push_back({"dxt5", file(5, dxt5, {}), "compressedAlpha", TextureEncoding::DXT5, 64 + 16 + 16 + 16});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = ctx->createTexture(8, 8, c.format, false);
        texture->uploadCompressedTextureFromByteArray(c.data, 0);
        EXPECT_EQ(texture->encoding(), c.encoding);
        EXPECT_EQ(texture->memoryBytes(), c.memory);
        ctx->clear(0, 0, 0, 0);
        // The ETC1 case is sampled through the "dxt1" flag as well, so that flag must work
        // whichever block family the texture really holds.
        const std::string flags = c.encoding == TextureEncoding::DXT5 ? "dxt5" : "dxt1";  // as the engine asks
        ctx->setProgram(program(kImageVertex, "tex  oc,  v1, fs0 <2d,clamp," + flags + ",nearest,mipnone> \n"));
        auto vb = quad(0, 0, W, H);
        ctx->setVertexBufferAt(1, nullptr);
        ctx->setTextureAt(0, texture);
        ctx->drawTriangles(indices);
        auto px = pixels();
        // The texture is drawn one texel to one pixel with nearest sampling, so pixel i must match
        // texel i of the CPU decoder, which also gives the top row first.
        const std::vector<uint32_t> want = AtfDecoder::decode(c.data).levels[0];
        for (int i = 0; i < W * H; ++i) EXPECT_TRUE(near(px[i], want[i])) << "texel " << i;
    }
}

TEST_F(GlesContext3DTest, MinifiedTextureSamplesTheLevelsThatHoldData) {
    // 16x16 drawn on 4x4 pixels: mip sampling picks level 2 when it exists.
    std::vector<uint32_t> red(16 * 16, 0xFFFF0000), green(8 * 8, 0xFF00FF00), blue(4 * 4, 0xFF0000FF);
    struct Case {
        int levels;
        uint32_t expected;
    };
    // Four texels per pixel give a mip level of log2(4) = 2. With fewer levels uploaded, the
    // deepest one present must be used: level 0 (red) for one, level 1 (green) for two. Sampling a
    // level without data would not give these colours.
    const Case cases[] = {{1, 0xFFFF0000}, {2, 0xFF00FF00}, {3, 0xFF0000FF}};
    auto p = program(kGlesImageVertex, "tex  oc,  v1, fs0 <2d,clamp,nearest,mipnearest> \n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        auto t = ctx->createTexture(16, 16, "bgra", false);
        t->uploadFromPixels(red.data(), 16, 16, 0);
        if (c.levels > 1) t->uploadFromPixels(green.data(), 8, 8, 1);
        if (c.levels > 2) t->uploadFromPixels(blue.data(), 4, 4, 2);
        ctx->clear(0, 0, 0, 0);
        ctx->setProgram(p);
        auto vb = quad(0, 0, 4, 4);
        ctx->setVertexBufferAt(1, nullptr);
        ctx->setTextureAt(0, t);
        ctx->drawTriangles(indices);
        EXPECT_TRUE(near(pixels()[1 * W + 1], c.expected));
    }
}

TEST_F(GlesContext3DTest, TintedProgramMultipliesTextureAndVertexColour) {
    const uint32_t white = 0xFFFFFFFF;
    auto t = ctx->createTexture(1, 1, "bgra", false);
    t->uploadFromPixels(&white, 1, 1, 0);
    ctx->clear(0, 0, 0, 0);
    ctx->setProgram(program(kTintedVertex, "tex ft1,  v1, fs0 <2d,clamp,linear,mipnone> \nmul  oc, ft1,  v0       \n"));
    // This program reads all three streams, so none is cleared. White times green (0, 1, 0, 1)
    // leaves green, and vc0 still holds the ones from SetUp.
    auto vb = quad(0, 0, W, H, 0, 1, 0, 1);
    ctx->setTextureAt(0, t);
    ctx->drawTriangles(indices);
    EXPECT_TRUE(near(pixels()[9], 0xFF00FF00));
}

TEST_F(GlesContext3DTest, ScissorRoundsEdgesToTheNearestPixelFromTheTop) {
    ctx->clear(0, 0, 0, 1);
    ctx->setProgram(program(kGlesQuadVertex, kGlesQuadFragment));
    auto vb = quad(0, 0, W, H, 1, 0, 0, 1);
    ctx->setVertexBufferAt(2, nullptr);
    // The two fractions tell rounding to nearest from the alternatives: truncating would put the
    // bottom edge at 3, and rounding up would put the right edge at 6.
    ctx->setScissorRectangle(Rectangle(2, 1, 3.4, 2.6));  // edges 2, 5.4 -> 5 and 1, 3.6 -> 4
    ctx->drawTriangles(indices);
    auto px = pixels();
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Rows 1 to 3 do not mirror onto themselves in a height of 8. A rectangle measured
            // from the bottom would cover rows 4 to 6 and fail.
            bool inside = x >= 2 && x < 5 && y >= 1 && y < 4;
            EXPECT_TRUE(near(px[y * W + x], inside ? 0xFFFF0000 : 0xFF000000)) << x << "," << y;
        }
    }
    // A null rectangle lifts the limit, and the last pixel, which the first draw left black, must
    // now be red.
    ctx->setScissorRectangle(nullptr);
    ctx->drawTriangles(indices);
    EXPECT_TRUE(near(pixels()[H * W - 1], 0xFFFF0000));
}

TEST_F(GlesContext3DTest, RenderToTextureKeepsTheTopOnTop) {
    // The target has the size of the back buffer, so the projection from SetUp fits both passes.
    auto target = ctx->createTexture(8, 8, "bgra", true);
    auto colour = program(kGlesQuadVertex, kGlesQuadFragment);
    auto image = program(kGlesImageVertex, "tex  oc,  v1, fs0 <2d,clamp,nearest,mipnearest> \n");

    ctx->setRenderToTexture(target);
    ctx->clear(0, 0, 0, 0);
    ctx->setProgram(colour);
    auto top = quad(0, 0, 8, 4, 0, 0, 1, 1);
    ctx->setVertexBufferAt(2, nullptr);
    // The quad fills the top half and the scissor keeps the left half, so only the top left
    // quarter of the texture becomes blue. Each wrong flip or lost scissor then changes a probe.
    ctx->setScissorRectangle(Rectangle(0, 0, 4, 8));  // in pixels of the texture
    ctx->drawTriangles(indices);
    ctx->setScissorRectangle(nullptr);

    ctx->setRenderToBackBuffer();
    // White makes the second pass visible: with factors one and zero, transparent texels must
    // replace it with 0, which an undrawn pixel would not show.
    ctx->clear(1, 1, 1, 1);
    ctx->setProgram(image);
    // Binds va2 again, which the first pass had cleared. The texture may be sampled now because it
    // is no longer the render target.
    auto full = quad(0, 0, W, H);
    ctx->setVertexBufferAt(1, nullptr);
    ctx->setTextureAt(0, target);
    ctx->drawTriangles(indices);
    auto px = pixels();
    EXPECT_TRUE(near(px[1 * W + 1], 0xFF0000FF));  // top left: drawn
    EXPECT_TRUE(near(px[1 * W + 6], 0x00000000));  // top right: outside the scissor
    EXPECT_TRUE(near(px[6 * W + 1], 0x00000000));  // bottom: never drawn
}

TEST_F(GlesContext3DTest, ColourMatrixProgramWorksThroughMasksAndConstantsSetBeforeTheProgram) {
    const uint32_t halfRed = 0x80800000;  // premultiplied (0.5, 0, 0, 0.5)
    auto t = ctx->createTexture(1, 1, "bgra", false);
    t->uploadFromPixels(&halfRed, 1, 1, 0);
    // Each group of four numbers is one register: fc0 to fc2 weigh red, green and blue alike into
    // a grey, fc3 passes alpha through and fc4 is the offset, zero here.
    const double shaderMatrix[] = {0.3, 0.5, 0.2, 0, 0.3, 0.5, 0.2, 0, 0.3, 0.5, 0.2, 0,
                                   0,   0,   0,   1, 0,   0,   0,   0};
    // The max instruction uses this to keep alpha above zero, so that the division by alpha is
    // defined for fully transparent texels too.
    const double minColor[] = {0, 0, 0, 0.0001};
    ctx->clear(0, 0, 0, 0);
    // A count of -1 takes the number of registers from the data: 20 numbers fill fc0 to fc4, and
    // the next call puts four in fc5. Both calls precede setProgram(), so the values must survive
    // the change of program.
    ctx->setProgramConstantsFromVector("fragment", 0, shaderMatrix, -1);
    ctx->setProgramConstantsFromVector("fragment", 5, minColor, -1);
    setProjection(W, H);
    std::array<double, 16> raw{};
    raw[0] = 2.0 / W, raw[5] = -2.0 / H, raw[10] = 1, raw[12] = -1, raw[13] = 1, raw[15] = 1;
    // This program expects its matrix at vc0, so the upload covers vc0 to vc3 and overwrites both
    // the alpha constant and most of what setProjection() wrote.
    ctx->setProgramConstantsFromMatrix("vertex", 0, Matrix3D(raw), true);
    ctx->setProgram(program("m44 op, va0, vc0 \nmov v0, va1      \n",
                            "tex ft0, v0,  fs0 <2d, clamp, linear, mipnone>  \n"
                            "max ft0, ft0, fc5              \n"
                            "div ft0.xyz, ft0.xyz, ft0.www  \n"
                            "m44 ft0, ft0, fc0              \n"
                            "add ft0, ft0, fc4              \n"
                            "mul ft0.xyz, ft0.xyz, ft0.www  \n"
                            "mov oc, ft0                    \n"));
    auto vb = quad(0, 0, W, H);
    // Points va1 at the texture coordinates instead of the colour, because these programs read
    // them from the second stream.
    ctx->setVertexBufferAt(1, vb, 6, "float2");
    ctx->setVertexBufferAt(2, nullptr);
    ctx->setTextureAt(0, t);
    ctx->drawTriangles(indices);
    // Dividing by alpha gives (1, 0, 0, 0.5), the matrix turns that into (0.3, 0.3, 0.3, 0.5), and
    // multiplying by alpha again gives 0.15, or 38 = 0x26. The .xyz masks must leave alpha alone
    // in the steps around the matrix.
    EXPECT_TRUE(near(pixels()[20], 0x80262626));  // (0.15, 0.15, 0.15, 0.5)
}

TEST_F(GlesContext3DTest, StandardFilterProgramsCopyThePassTexture) {
    // The filters' standard pair: a matrix transform and one unlined texture read into oc.
    const uint32_t colour = 0xC0604020;  // premultiplied
    auto t = ctx->createTexture(1, 1, "bgra", false);
    t->uploadFromPixels(&colour, 1, 1, 0);
    ctx->clear(0, 0, 0, 0);
    std::array<double, 16> raw{};
    raw[0] = 2.0 / W, raw[5] = -2.0 / H, raw[10] = 1, raw[12] = -1, raw[13] = 1, raw[15] = 1;
    ctx->setProgramConstantsFromMatrix("vertex", 0, Matrix3D(raw), true);
    ctx->setProgram(program("m44 op, va0, vc0 \nmov v0, va1      \n", "tex oc, v0, fs0 <2d, clamp, linear, mipnone>"));
    auto vb = quad(0, 0, W, H);
    ctx->setVertexBufferAt(1, vb, 6, "float2");
    ctx->setVertexBufferAt(2, nullptr);
    ctx->setTextureAt(0, t);
    ctx->drawTriangles(indices);
    // Every sample of a 1 x 1 texture with clamping gives its one texel, even with linear
    // filtering, so the colour must come through without another multiplication by alpha.
    EXPECT_TRUE(near(pixels()[20], colour));
}

TEST_F(GlesContext3DTest, DrawingRefusesToSampleTheRenderTarget) {
    auto target = ctx->createTexture(8, 8, "bgra", true);
    ctx->setRenderToTexture(target);
    ctx->setProgram(program(kGlesImageVertex, "tex  oc,  v1, fs0 <2d,clamp,nearest,mipnone> \n"));
    auto vb = quad(0, 0, W, H);
    ctx->setTextureAt(0, target);
    // Reading a texture while drawing into it has undefined results in OpenGL ES. The error is
    // expected from the draw; binding the texture before it must succeed.
    EXPECT_THROW(ctx->drawTriangles(indices), Error);
}

TEST(GlesStage3D, SimulatedLossFreesTheObjectsAndDeliversANewContext) {
    try {
        // Created only to learn whether EGL works here; the stage makes its own context through
        // the factory.
        GlesContext3D::createHeadless();
    } catch (const Error& e) {
        GTEST_SKIP() << "No OpenGL ES 3 context through EGL on this machine: " << e.what();
    }
    // The event loop is a shared instance, so it is reset before this test counts the events it
    // delivers.
    EventLoop::instance().reset();
    auto stage = std::make_shared<Stage3D>();
    stage->setContextFactory(Stage3D::headlessContextFactory());
    int created = 0;
    stage->addEventListener("context3DCreate", [&](Event*) { ++created; });
    stage->requestContext3D("auto", "baseline");
    // The request only queues work: the context and its event arrive when the loop runs.
    EXPECT_EQ(stage->context3D(), nullptr);
    EventLoop::instance().runPending();
    ASSERT_EQ(created, 1);
    auto first = stage->context3D();
    first->configureBackBuffer(4, 4, 0, false);
    auto texture = first->createTexture(4, 4, "bgra", false);

    // The loss takes effect at once for the old context and its objects, while the replacement
    // waits for the next run of the loop. That is why the count is still 1 further down.
    stage->simulateContextLoss();
    EXPECT_EQ(first->driverInfo(), "Disposed");
    const uint32_t px[16] = {};
    // A try block is used instead of EXPECT_THROW because the error number is checked as well.
    // Disposing of a lost texture, in contrast, must stay harmless so that ordinary cleanup code
    // can run.
    try {
        texture->uploadFromPixels(px, 4, 4, 0);
        ADD_FAILURE() << "a lost texture took pixels";
    } catch (const Error& e) {
        EXPECT_EQ(e.errorID(), 3694);
    }
    EXPECT_NO_THROW(texture->dispose());
    EXPECT_EQ(created, 1);

    EventLoop::instance().runPending();
    ASSERT_EQ(created, 2);
    auto second = stage->context3D();
    ASSERT_NE(second, first);
    // The new context starts without the old one's setup, so the back buffer is configured again
    // before the clear.
    second->configureBackBuffer(4, 4, 0, false);
    second->clear(0, 1, 0, 1);
    uint32_t out[16] = {};
    second->drawToPixels(out, 4, 4);
    EXPECT_TRUE(near(out[5], 0xFF00FF00));
}
