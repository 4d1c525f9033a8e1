/*
 * Drives a context that records its calls, and checks both what it logs and what it refuses. The
 * fixture prepares a small back buffer, two programs, shared buffers and a texture. Its bind
 * helpers set the state a draw needs, and the tests then read the logs of draws, clears, uploads
 * and state calls. Draw checks look at the state bound at that moment, so program, attributes and
 * samplers have to be set before drawTriangles. The tests of compressed textures and live counts
 * build their own contexts, because the results depend on the extension list or on counts starting
 * at zero.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/geom/Matrix3D.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display3D/textures/RectangleTexture.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"

using namespace runtime;

namespace {

// Takes vc0 as a factor on the colour and vc1 to vc4 as the position matrix, so the tests write
// the factor to register 0 and the matrix from register 1.
const char* kQuadVertex = "m44 op, va0, vc1 \nmul v0, va1, vc0 \n";
const char* kQuadFragment = "mov oc, v0       \n";
const char* kImageVertex = "m44 op, va0, vc1 \nmov v1, va2      \n";
const char* kImageFragment = "tex  oc,  v1, fs0 <2d,clamp,linear,mipnone> \n";

class RecordingContext3DTest : public ::testing::Test {
protected:
    // Also called by hand between the refusal cases, so it has to work on a context that is
    // already configured and must replace each object that a case may have spoiled.
    void SetUp() override {
        ctx.configureBackBuffer(64, 32, 0, false);
        quadProgram = program(kQuadVertex, kQuadFragment);
        imageProgram = program(kImageVertex, kImageFragment);
        // Eight vertices of eight floats. The bind helpers place the position at offset 0, the
        // colour at 2 and the texture coordinates at 6.
        vertices = ctx.createVertexBuffer(8, 8);
        std::vector<double> data(64, 0.0);
        vertices->uploadFromVector(data, 0, 8);
        indices = ctx.createIndexBuffer(12);
        // Two quads whose highest index is 7, the last vertex of the buffer, so a draw of the
        // whole index buffer is valid until a case changes something.
        const uint32_t quads[] = {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6};
        indices->uploadFromVector(quads, 0, 12);
        texture = ctx.createTexture(4, 4, "bgra", false);
    }

    // Assembles and uploads both halves together, because the upload also checks that the fragment
    // half reads what the vertex half writes.
    std::shared_ptr<Program3D> program(const char* vertex, const char* fragment) {
        AGALMiniAssembler assembler;
        auto p = ctx.createProgram();
        p->upload(assembler.assemble("vertex", vertex), assembler.assemble("fragment", fragment));
        return p;
    }

    // Binds just what quadProgram reads. Other attributes and the samplers keep what an earlier
    // call left there.
    void bindQuad() {
        ctx.setProgram(quadProgram);
        ctx.setVertexBufferAt(0, vertices, 0, "float2");
        ctx.setVertexBufferAt(1, vertices, 2, "float4");
    }

    // imageProgram reads attributes 0 and 2 and sampler 0. Attribute 1 is left alone, so a caller
    // that wants it empty has to clear it.
    void bindImage() {
        ctx.setProgram(imageProgram);
        ctx.setVertexBufferAt(0, vertices, 0, "float2");
        ctx.setVertexBufferAt(2, vertices, 6, "float2");
        ctx.setTextureAt(0, texture);
    }

    RecordingContext3D ctx;
    std::shared_ptr<Program3D> quadProgram, imageProgram;
    std::shared_ptr<VertexBuffer3D> vertices;
    std::shared_ptr<IndexBuffer3D> indices;
    std::shared_ptr<Texture> texture;
};

}  // namespace

TEST_F(RecordingContext3DTest, RecordsWhatADrawSequenceDid) {
    auto target = ctx.createRectangleTexture(30, 20, "bgra", true);
    // Drops what the setup logged, so that the log starts with the render target call that is
    // checked at the end.
    ctx.clearRecords();

    ctx.setRenderToTexture(target);
    ctx.clear(0, 0, 0, 0);
    bindQuad();
    const double alpha[] = {0.5, 0.5, 0.5, 0.5};
    ctx.setProgramConstantsFromVector("vertex", 0, alpha, 1);
    std::array<double, 16> raw{};
    // Each element holds its index plus one, so a value found in the constants tells which element
    // it came from.
    for (int i = 0; i < 16; ++i) raw[i] = i + 1;
    ctx.setProgramConstantsFromMatrix("vertex", 1, Matrix3D(raw), true);
    ctx.setBlendFactors("one", "oneMinusSourceAlpha");
    // The edges 10.4 and 15.4 round to 10 and 15, and the top 2.5 rounds up to 3. The bottom at
    // 102.5 is cut to the target's height of 20, which leaves a height of 17.
    ctx.setScissorRectangle(Rectangle(10.4, 2.5, 5, 100));
    ctx.drawTriangles(indices, 0, 2);

    ctx.setRenderToBackBuffer();
    ctx.setScissorRectangle(nullptr);
    ctx.setVertexBufferAt(1, nullptr);
    bindImage();
    ctx.setBlendFactors("destinationColor", "oneMinusSourceAlpha");
    // Starts at the sixth index and takes three, so it draws vertices 4, 5 and 6 of the second
    // quad.
    ctx.drawTriangles(indices, 6, 1);
    ctx.present();

    ASSERT_EQ(ctx.draws().size(), 2u);
    const auto& first = ctx.draws()[0];
    EXPECT_EQ(first.program, quadProgram->id());
    EXPECT_STREQ(first.sourceFactor, "one");
    EXPECT_STREQ(first.destinationFactor, "oneMinusSourceAlpha");
    EXPECT_EQ(first.renderTarget, target->id());
    EXPECT_TRUE(first.scissorEnabled);
    // Edges rounded to the nearest pixel and clipped to the 30x20 target.
    EXPECT_EQ(first.scissor.x, 10);
    EXPECT_EQ(first.scissor.y, 3);
    EXPECT_EQ(first.scissor.width, 5);
    EXPECT_EQ(first.scissor.height, 17);
    EXPECT_EQ(first.firstIndex, 0);
    EXPECT_EQ(first.numTriangles, 2);
    EXPECT_EQ(first.attributes[1].buffer, vertices->id());
    EXPECT_EQ(first.attributes[1].offset, 2);
    EXPECT_EQ(first.attributes[1].components, 4);
    // The constants are one flat list with four floats per register: entry 3 is the last component
    // of vc0, and vc1 starts at entry 4.
    EXPECT_FLOAT_EQ(first.vertexConstants[3], 0.5f);
    // Transposed: vc1 is the first row of the column-major raw data.
    EXPECT_FLOAT_EQ(first.vertexConstants[4], 1.0f);
    // The raw data runs down the columns, so the first row is made of elements 0, 4, 8 and 12,
    // which hold 1, 5, 9 and 13.
    EXPECT_FLOAT_EQ(first.vertexConstants[5], 5.0f);
    EXPECT_FLOAT_EQ(first.vertexConstants[7], 13.0f);

    const auto& second = ctx.draws()[1];
    EXPECT_EQ(second.program, imageProgram->id());
    EXPECT_STREQ(second.sourceFactor, "destinationColor");
    // A render target of 0 stands for the back buffer.
    EXPECT_EQ(second.renderTarget, 0u);
    EXPECT_FALSE(second.scissorEnabled);
    EXPECT_EQ(second.textures[0], texture->id());
    EXPECT_EQ(second.firstIndex, 6);
    EXPECT_EQ(second.numTriangles, 1);
    // Constants are context state: the second program sees what the first set.
    EXPECT_FLOAT_EQ(second.vertexConstants[3], 0.5f);

    ASSERT_EQ(ctx.clears().size(), 1u);
    EXPECT_EQ(ctx.clears()[0].renderTarget, target->id());
    EXPECT_EQ(ctx.renderTargetCalls(), (std::vector<uint32_t>{target->id(), 0}));
    ASSERT_EQ(ctx.blendFactorCalls().size(), 2u);
    ASSERT_EQ(ctx.scissorCalls().size(), 2u);
    EXPECT_FALSE(ctx.scissorCalls()[1].enabled);
    ASSERT_EQ(ctx.constantCalls().size(), 2u);
    // The second constant call is the matrix: four registers from vc1 on. The first was the single
    // register of alpha.
    EXPECT_TRUE(ctx.constantCalls()[1].vertex);
    EXPECT_EQ(ctx.constantCalls()[1].firstRegister, 1);
    EXPECT_EQ(ctx.constantCalls()[1].numRegisters, 4);
    EXPECT_EQ(ctx.presentCount(), 1);
    // calls() keeps one order across all kinds of calls, which the separate lists cannot show.
    EXPECT_EQ(ctx.calls().front().call, Context3D::Call::RenderTarget);
    EXPECT_EQ(ctx.calls().back().call, Context3D::Call::Present);
}

TEST_F(RecordingContext3DTest, RecordsTexturesAndTheLevelsUploaded) {
    auto t = ctx.createTexture(4, 2, "compressedAlpha", true);
    EXPECT_EQ(t->levelCount(), 3);  // 4x2, 2x1, 1x1
    // A larger source gives its top-left region for every level.
    std::vector<uint32_t> canvas(8 * 4);
    // Every pixel holds its own index, so the expected lists below show which source pixels were
    // taken.
    for (size_t i = 0; i < canvas.size(); ++i) canvas[i] = static_cast<uint32_t>(i);
    t->uploadFromPixels(canvas.data(), 8, 4, 0);
    // Level 1 is skipped on purpose, so that the filled levels have a gap.
    t->uploadFromPixels(canvas.data(), 8, 4, 2);
    // The setup has already created a texture, so the new one is the last entry, not the first.
    const auto& made = ctx.texturesCreated().back();
    EXPECT_EQ(made.id, t->id());
    EXPECT_EQ(made.format, "compressedAlpha");
    EXPECT_TRUE(made.optimizeForRenderToTexture);
    ASSERT_EQ(ctx.uploads().size(), 2u);
    // The source is 8 pixels wide, so the second row of the 4 x 2 level starts at 8 and not at 4.
    EXPECT_EQ(ctx.uploads()[0].pixels, (std::vector<uint32_t>{0, 1, 2, 3, 8, 9, 10, 11}));
    EXPECT_EQ(ctx.uploads()[1].level, 2u);
    EXPECT_EQ(ctx.uploads()[1].pixels, (std::vector<uint32_t>{0}));
    // Bit n stands for level n: 0 and 2 are filled, 1 is not.
    EXPECT_EQ(t->levelsFilled(), 0b101u);
    EXPECT_EQ(RecordingContext3D::vertexData(*vertices).size(), 64u);
}

TEST_F(RecordingContext3DTest, RefusesWhatTheGpuCouldNotDo) {
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    // Many cases miss by little: two registers from 27 need 29 of the 28 fragment registers, a
    // matrix from 125 needs 129 of the 128 vertex registers, four vertices from 5 need 9 of 8. The
    // draw cases that need no program or a missing attribute come before the first bindQuad(), as
    // SetUp() itself unbinds nothing.
    const Case cases[] = {
        {"unknown blend factor", [&] { ctx.setBlendFactors("one", "oneMinusSrcAlpha"); }},
        {"program type", [&] { const double v[4] = {}; ctx.setProgramConstantsFromVector("pixel", 0, v, 1); }},
        {"constants past the registers", [&] { const double v[8] = {}; ctx.setProgramConstantsFromVector("fragment", 27, v, 2); }},
        {"constants shorter than asked", [&] { const double v[4] = {}; ctx.setProgramConstantsFromVector("vertex", 0, v, 2); }},
        {"matrix past the registers", [&] { ctx.setProgramConstantsFromMatrix("vertex", 125, Matrix3D(), true); }},
        {"texture not a power of two", [&] { ctx.createTexture(100, 64, "bgra", false); }},
        {"texture too large", [&] { ctx.createTexture(8192, 8192, "bgra", false); }},
        {"rectangle texture compressed", [&] { ctx.createRectangleTexture(10, 10, "compressed", false); }},
        {"unknown texture format", [&] { ctx.createTexture(4, 4, "rgbaHalfFloat", false); }},
        {"back buffer too large", [&] { ctx.configureBackBuffer(100000, 10, 0, false); }},
        {"vertex buffer too large", [&] { ctx.createVertexBuffer(70000, 8); }},
        {"vertex upload past the end", [&] { std::vector<double> d(80); vertices->uploadFromVector(d, 5, 4); }},
        {"vertex data too short", [&] { std::vector<double> d(7); vertices->uploadFromVector(d, 0, 1); }},
        {"index over 16 bits", [&] { const uint32_t i[] = {70000}; indices->uploadFromVector(i, 0, 1); }},
        {"mip level that does not exist", [&] { uint32_t p[1] = {}; texture->uploadFromPixels(p, 1, 1, 3); }},
        {"pixels smaller than the level", [&] { uint32_t p[4] = {}; texture->uploadFromPixels(p, 2, 2, 0); }},
        {"rectangle pixels of another size", [&] {
             // A rectangle texture wants pixels of exactly its own size, while a mipmapped one
             // also takes a larger source and uses its top-left region.
             auto r = ctx.createRectangleTexture(3, 3, "bgra", false);
             uint32_t p[16] = {};
             r->uploadFromPixels(p, 4, 4);
         }},
        {"attribute format", [&] { ctx.setVertexBufferAt(0, vertices, 0, "bytes4"); }},
        {"attribute past the vertex", [&] { ctx.setVertexBufferAt(0, vertices, 6, "float4"); }},
        {"draw without a program", [&] { ctx.drawTriangles(indices); }},
        {"draw with an attribute missing", [&] {
             // Attribute 1, the colour that quadProgram reads, is the one left out.
             ctx.setProgram(quadProgram);
             ctx.setVertexBufferAt(0, vertices, 0, "float2");
             ctx.drawTriangles(indices);
         }},
        {"draw past the indices", [&] { bindQuad(); ctx.drawTriangles(indices, 6, 3); }},
        {"index past the vertex buffer", [&] {
             // The vertices are numbered 0 to 7, so 8 is the first index past the end. The upload
             // itself succeeds, and the refusal comes from the draw.
             const uint32_t far[] = {0, 1, 8};
             indices->uploadFromVector(far, 0, 3);
             bindQuad();
             ctx.drawTriangles(indices, 0, 1);
         }},
        {"draw with a sampler missing", [&] { bindImage(); ctx.setTextureAt(0, nullptr); ctx.drawTriangles(indices); }},
        {"draw sampling the render target", [&] {
             // The texture is valid both as a sampler and as a target. Using it as both in one
             // draw is what gets refused.
             auto target = ctx.createTexture(4, 4, "bgra", true);
             bindImage();
             ctx.setTextureAt(0, target);
             ctx.setRenderToTexture(target);
             ctx.drawTriangles(indices);
         }},
        {"draw with a disposed buffer", [&] { bindQuad(); vertices->dispose(); ctx.drawTriangles(indices); }},
        {"scissor with NaN", [&] { ctx.setScissorRectangle(Rectangle(0, 0, 0.0 / 0.0, 1)); }},
        {"program from corrupt bytes", [&] {
             auto p = ctx.createProgram();
             ByteArray junk(std::vector<uint8_t>{0xA0, 1, 0, 0, 0, 0xA1, 0, 1, 2, 3});
             p->upload(junk, junk);
         }},
        {"fragment reading a varying never written", [&] {
             // The vertex half writes v1 and the fragment half reads v0. Each assembles by itself,
             // so the mismatch shows only when the upload sees them together.
             AGALMiniAssembler a;
             auto p = ctx.createProgram();
             p->upload(a.assemble("vertex", kImageVertex), a.assemble("fragment", kQuadFragment));
         }},
        {"compressed upload of junk", [&] { texture->uploadCompressedTextureFromByteArray(ByteArray(std::vector<uint8_t>{'A', 'T', 'F'}), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New objects for each case, since some cases dispose the shared vertices or overwrite the
        // shared indices.
        SetUp();
        EXPECT_THROW(c.call(), Error);
    }
    // A failed upload leaves the program as it was.
    auto p = program(kQuadVertex, kQuadFragment);
    EXPECT_THROW(p->upload(ByteArray(), ByteArray()), Error);
    EXPECT_TRUE(p->isUploaded());
}

TEST_F(RecordingContext3DTest, IndexChecksFollowEveryUploadAndTheRangeDrawn) {
    // The vertex buffer holds 8 vertices; index 9 lies past it.
    struct Case {
        const char* what;
        std::vector<uint32_t> indices;  // uploaded at 0
        std::vector<uint32_t> patch;    // then uploaded at 3 (may be empty)
        // The draw reads 3 * triangles indices starting at first. Only those may decide whether it
        // is refused.
        int first, triangles;
        bool refused;
    };
    // In the fifth case the patch replaces the nines at 3 to 5, so the highest index falls from 9
    // to 5 and the draw must pass. A highest index that could only grow would refuse it. The last
    // case goes the other way, from 5 up to 9.
    const Case cases[] = {
        {"far index before the range", {9, 9, 9, 0, 1, 2}, {}, 3, 1, false},
        {"far index inside a later range", {0, 1, 2, 0, 1, 9}, {}, 3, 1, true},
        {"far index after the range", {0, 1, 2, 9, 9, 9}, {}, 0, 1, false},
        {"far index in the whole buffer", {0, 1, 2, 9, 9, 9}, {}, 0, 2, true},
        {"far index patched away", {0, 1, 2, 9, 9, 9}, {3, 4, 5}, 0, 2, false},
        {"far index patched in", {0, 1, 2, 3, 4, 5}, {6, 7, 9}, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A buffer for each case, so no index of an earlier case can affect the result.
        auto buffer = ctx.createIndexBuffer(6);
        buffer->uploadFromVector(c.indices, 0, 6);
        if (!c.patch.empty()) buffer->uploadFromVector(c.patch, 3, 3);
        bindQuad();
        if (c.refused)
            EXPECT_THROW(ctx.drawTriangles(buffer, c.first, c.triangles), RangeError);
        else
            EXPECT_NO_THROW(ctx.drawTriangles(buffer, c.first, c.triangles));
    }
}

TEST_F(RecordingContext3DTest, DisposedContextRefusesWorkAndItsObjectsGoQuietly) {
    ctx.dispose(false);
    EXPECT_EQ(ctx.driverInfo(), "Disposed");
    EXPECT_THROW(ctx.clear(), Error);
    EXPECT_THROW(ctx.createProgram(), Error);
    // Caught by hand rather than with EXPECT_THROW, because the error's number is checked too.
    try {
        vertices->uploadFromVector(std::vector<double>(8), 0, 1);
        ADD_FAILURE() << "upload into a disposed context";
    } catch (const Error& e) {
        EXPECT_EQ(e.errorID(), 3694);
    }
    // Objects may outlive their context, so giving them back afterwards must not throw. The same
    // holds for a second dispose of the context itself.
    EXPECT_NO_THROW(vertices->dispose());
    EXPECT_NO_THROW(texture->dispose());
    EXPECT_NO_THROW(ctx.dispose());
}

TEST_F(RecordingContext3DTest, CompressedUploadTakesEveryLevelAndReportsReadyLater) {
    // The event loop is one instance shared by the whole process. Events left by another test
    // would otherwise run in the middle of this one.
    EventLoop::instance().reset();
    // Raw DXT1, 4x4 with three levels, one block each; the block's top row is red.
    const std::vector<uint8_t> block = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x55, 0xAA, 0xFF};
    // Both sides are given as powers of two, so 2 means 4 x 4 texels with the three levels 4, 2
    // and 1.
    auto atf = [&](uint8_t log2) {
        std::vector<uint8_t> out = {'A', 'T', 'F', 0, 0, 0, 3, log2, log2, static_cast<uint8_t>(log2 + 1)};
        // The 2 x 2 and 1 x 1 levels also take a full block of 8 bytes, because a DXT1 block
        // covers 4 x 4 texels and cannot be split.
        for (int level = 0; level <= log2; ++level) {
            out.insert(out.end(), {0, 0, 8});
            out.insert(out.end(), block.begin(), block.end());
            out.insert(out.end(), {0, 0, 0, 0, 0, 0});  // no PVRTC, no ETC1
        }
        return out;
    };
    // The extra byte in front shows that the offset is honoured: reading from 0 would meet 0xEE
    // instead of the signature.
    std::vector<uint8_t> bytes = {0xEE};  // the file starts at offset 1
    auto file = atf(2);
    bytes.insert(bytes.end(), file.begin(), file.end());
    ByteArray data(bytes);

    int ready = 0;
    texture->addEventListener("textureReady", [&](Event* e) {
        ++ready;
        EXPECT_EQ(e->target(), texture.get());
    });
    ctx.clearRecords();
    // The flag delays only the event. All three levels are already in the log when the call
    // returns.
    texture->uploadCompressedTextureFromByteArray(data, 1, true);
    ASSERT_EQ(ctx.uploads().size(), 3u);
    // This context was given no compression extension, so the blocks arrive as decoded pixels. The
    // first texel is opaque red.
    EXPECT_EQ(ctx.uploads()[0].pixels[0], 0xFFFF0000u);
    EXPECT_EQ(ctx.uploads()[2].width, 1);
    EXPECT_EQ(texture->levelsFilled(), 0b111u);
    EXPECT_EQ(ready, 0);
    // The event is sent from here, so a listener added after the upload but before this run would
    // still be in time.
    EventLoop::instance().runPending();
    EXPECT_EQ(ready, 1);
    texture->uploadCompressedTextureFromByteArray(data, 1, false);
    // Without the flag no event is queued, so running the loop once more leaves the count at 1.
    EventLoop::instance().runPending();
    EXPECT_EQ(ready, 1);

    EXPECT_THROW(texture->uploadCompressedTextureFromByteArray(data, 0, false), Error);
    // The data is 62 bytes long: one extra byte, 10 of header and 17 for each of three levels.
    // Offset 99 lies past the end, which is a range error and not a bad file.
    EXPECT_THROW(texture->uploadCompressedTextureFromByteArray(data, 99, false), RangeError);
    // A file of another size than the texture is refused.
    auto big = ctx.createTexture(8, 8, "compressed", false);
    // The data describes 4 x 4 texels, the texture has 8 x 8.
    EXPECT_THROW(big->uploadCompressedTextureFromByteArray(data, 1, false), ArgumentError);
}

TEST_F(RecordingContext3DTest, BitmapUploadsAndReadBackGoThroughBitmapData) {
    BitmapData canvas(8, 4, true, 0xFF102030);
    // The canvas is larger than the level. Only four of its pixels go up.
    texture->uploadFromBitmapData(canvas, 1);  // 2x2 level from the top-left of the canvas
    ASSERT_EQ(ctx.uploads().size(), 1u);
    EXPECT_EQ(ctx.uploads()[0].pixels, std::vector<uint32_t>(4, 0xFF102030));
    auto rect = ctx.createRectangleTexture(8, 4, "bgra", false);
    rect->uploadFromBitmapData(canvas);
    BitmapData small(3, 3, true, 0);
    EXPECT_THROW(rect->uploadFromBitmapData(small), ArgumentError);
    // The bitmap that was too small for the texture upload is fine here: a read-back may take less
    // than the 64 x 32 back buffer.
    EXPECT_NO_THROW(ctx.drawToBitmapData(small));
    EXPECT_EQ(ctx.calls().back().call, Context3D::Call::DrawToPixels);
}

namespace {

// A short-header file of 4x4 texels with `levels` levels, one 4x4 block per level of
// each family given (empty: absent), in the container's family order.
ByteArray atfFile(uint8_t format, int levels, const std::vector<uint8_t>& dxt, const std::vector<uint8_t>& etc1) {
    // The size is fixed at 4 x 4, but levels may be below the three such a texture has, which
    // gives a file that fills only part of it.
    std::vector<uint8_t> out = {'A', 'T', 'F', 0, 0, 0, format, 2, 2, static_cast<uint8_t>(levels)};
    auto part = [&](const std::vector<uint8_t>& block) {
        // The length is written into the last of three bytes, so a block must stay below 256
        // bytes. An empty block writes just a zero length, which keeps the families in their
        // places.
        out.insert(out.end(), {0, 0, static_cast<uint8_t>(block.size())});
        out.insert(out.end(), block.begin(), block.end());
    };
    for (int level = 0; level < levels; ++level) {
        part(dxt);
        part({});  // no PVRTC
        part(etc1);
    }
    return ByteArray(out);
}

}  // namespace

TEST(RecordingContext3DCompressed, BlocksGoUpAsTheyAreWhereTheContextSamplesThem) {
    const std::vector<uint8_t> dxt1 = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x55, 0xAA, 0xFF};
    const std::vector<uint8_t> dxt5 = {0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0x00, 0xF8, 0x1F, 0x00, 0x00, 0x55, 0xAA, 0xFF};
    const std::vector<uint8_t> etc1 = {0xF0, 0x0F, 0x80, 0x02, 0x12, 0x34, 0x56, 0x78};
    // The extension that counts is not the first in the list, so the context has to search it
    // rather than look at one entry.
    const std::vector<std::string> s3tc = {"GL_OES_something", "GL_EXT_texture_compression_s3tc"};
    struct Case {
        const char* name;
        std::vector<std::string> extensions;
        uint8_t format;
        std::vector<uint8_t> dxt, etc1;
        TextureEncoding encoding;  // RGBA8: decoded on the CPU
        uint64_t memory;           // three levels
    };
    // With S3TC the DXT1 blocks win over the ETC1 ones in the same file, and without it ETC1 is
    // used as it is. DXT5 needs the full S3TC extension. If nothing fits, the texels are decoded:
    // 16 + 4 + 1 of them at four bytes make 84 bytes, against 24 for three blocks of 8.
    const Case cases[] = {
        {"dxt1 with S3TC", s3tc, 3, dxt1, etc1, TextureEncoding::DXT1, 3 * 8},
        {"etc1 without S3TC", {}, 3, dxt1, etc1, TextureEncoding::ETC1, 3 * 8},
        {"dxt1 only, without S3TC", {}, 3, dxt1, {}, TextureEncoding::RGBA8, (16 + 4 + 1) * 4},
        {"dxt1 alone is enough", {"GL_EXT_texture_compression_dxt1"}, 3, dxt1, {}, TextureEncoding::DXT1, 3 * 8},
        {"dxt5 with S3TC", s3tc, 5, dxt5, {}, TextureEncoding::DXT5, 3 * 16},
        {"dxt5 without S3TC", {}, 5, dxt5, {}, TextureEncoding::RGBA8, (16 + 4 + 1) * 4},
        {"dxt5 with DXT1 only", {"GL_EXT_texture_compression_dxt1"}, 5, dxt5, {}, TextureEncoding::RGBA8,
         (16 + 4 + 1) * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The extensions are handed over at construction, so each case needs a context of its own.
        RecordingContext3D ctx("baseline", c.extensions);
        auto texture = ctx.createTexture(4, 4, c.format == 5 ? "compressedAlpha" : "compressed", false);
        // A compressed texture has no storage until its first upload, because the encoding depends
        // on the families that the file contains.
        EXPECT_EQ(texture->encoding(), TextureEncoding::NONE);
        EXPECT_EQ(ctx.textureMemory(), 0u);
        texture->uploadCompressedTextureFromByteArray(atfFile(c.format, 3, c.dxt, c.etc1), 0);
        EXPECT_EQ(texture->encoding(), c.encoding);
        EXPECT_EQ(texture->levelsFilled(), 0b111u);
        EXPECT_EQ(ctx.textureMemory(), c.memory);
        ASSERT_EQ(ctx.uploads().size(), 3u);
        const auto& first = ctx.uploads()[0];
        EXPECT_EQ(first.encoding, c.encoding);
        // An upload record holds either pixels or blocks, never both, and the encoding tells which
        // list to read.
        if (c.encoding == TextureEncoding::RGBA8) {
            EXPECT_EQ(first.pixels.size(), 16u);
            EXPECT_TRUE(first.blocks.empty());
        } else {
            EXPECT_EQ(first.blocks, c.encoding == TextureEncoding::ETC1 ? c.etc1 : c.dxt);
            EXPECT_TRUE(first.pixels.empty());
        }
    }
}

TEST(RecordingContext3DCompressed, BadBlockSizesAreRefusedBeforeTheStorageChanges) {
    RecordingContext3D ctx("baseline", {"GL_EXT_texture_compression_s3tc"});
    auto texture = ctx.createTexture(4, 4, "compressed", false);
    // DXT1 blocks of 5 bytes: the level is not 8 bytes as a 4x4 level must be.
    EXPECT_THROW(texture->uploadCompressedTextureFromByteArray(atfFile(3, 1, {1, 2, 3, 4, 5}, {}), 0), Error);
    // Had the storage been made before the size check, the texture would now claim an encoding,
    // and its three levels would count 24 bytes.
    EXPECT_EQ(texture->encoding(), TextureEncoding::NONE);
    EXPECT_EQ(ctx.textureMemory(), 0u);
}

TEST(RecordingContext3DCompressed, TextureMemoryFollowsCreationUploadsAndDisposal) {
    RecordingContext3D ctx("baseline", {"GL_EXT_texture_compression_s3tc"});
    auto plain = ctx.createTexture(8, 8, "bgra", false);      // four levels, RGBA8 at once
    auto rect = ctx.createRectangleTexture(3, 5, "bgra", true);  // one level
    // The four levels have 85 texels, or 340 bytes. With the rectangle's 60 the context holds 400.
    EXPECT_EQ(plain->memoryBytes(), (64u + 16 + 4 + 1) * 4);
    EXPECT_EQ(rect->memoryBytes(), 15u * 4);
    EXPECT_EQ(ctx.textureMemory(), (64u + 16 + 4 + 1) * 4 + 15 * 4);

    auto compressed = ctx.createTexture(4, 4, "compressed", false);
    // The file brings a single level, yet the memory below is that of three: storage is made for
    // the whole texture at once.
    compressed->uploadCompressedTextureFromByteArray(atfFile(3, 1, {0, 0xF8, 0x1F, 0, 0, 0, 0, 0}, {}), 0);
    EXPECT_EQ(compressed->memoryBytes(), 3u * 8);  // all three levels of the storage
    // Pixels uploaded into it afterwards need RGBA8 storage: the blocks are gone.
    const std::vector<uint32_t> pixels(16, 0xFF00FF00);
    compressed->uploadFromPixels(pixels.data(), 4, 4);
    EXPECT_EQ(compressed->encoding(), TextureEncoding::RGBA8);
    // Only level 0 is filled after the change of storage. Levels uploaded as blocks do not carry
    // over and would have to be uploaded again.
    EXPECT_EQ(compressed->levelsFilled(), 1u);
    EXPECT_EQ(compressed->memoryBytes(), (16u + 4 + 1) * 4);

    plain->dispose();
    // What is left is the rectangle with 60 bytes and the converted texture with 84.
    EXPECT_EQ(ctx.textureMemory(), 15u * 4 + (16 + 4 + 1) * 4);
    // Dropping the last reference must take the bytes off the total just as dispose does.
    rect.reset();  // released without dispose
    EXPECT_EQ(ctx.textureMemory(), (16u + 4 + 1) * 4);
    ctx.dispose(false);
    // Disposing the context clears the total, although compressed is still held here.
    EXPECT_EQ(ctx.textureMemory(), 0u);
}

// Live counts tell a long run what it does not give back: each object counts once,
// whether it is disposed, disposed twice, or only released.
TEST(RecordingContext3DCounts, LiveObjectsCountUntilDisposedOrReleased) {
    RecordingContext3D ctx("baseline");
    // The order is textures, vertex buffers, index buffers. Rectangle textures count among the
    // textures.
    auto counts = [&] {
        return std::vector<uint32_t>{ctx.liveTextures(), ctx.liveVertexBuffers(), ctx.liveIndexBuffers()};
    };
    // Repeated so that an object left over from one round would show in the counts of the next.
    for (int round = 0; round < 3; ++round) {
        auto texture = ctx.createTexture(4, 4, "bgra", false);
        auto rect = ctx.createRectangleTexture(3, 5, "bgra", false);
        auto vertices = ctx.createVertexBuffer(4, 2);
        auto indices = ctx.createIndexBuffer(6);
        EXPECT_EQ(counts(), (std::vector<uint32_t>{2, 1, 1})) << round;
        texture->dispose();
        texture->dispose();
        vertices->dispose();
        vertices->dispose();
        // The second dispose of each object must change nothing. The rectangle and the index
        // buffer are still live.
        EXPECT_EQ(counts(), (std::vector<uint32_t>{1, 0, 1})) << round;
        texture.reset();  // disposed before: not counted off again
        rect.reset();
        indices.reset();
        vertices.reset();
        EXPECT_EQ(counts(), (std::vector<uint32_t>{0, 0, 0})) << round;
    }
    // Objects outliving their context count nothing off a later figure.
    auto kept = ctx.createTexture(4, 4, "bgra", false);
    auto keptBuffer = ctx.createVertexBuffer(4, 2);
    ctx.dispose(false);
    EXPECT_EQ(counts(), (std::vector<uint32_t>{0, 0, 0}));
    // The context's counts are already zero. They are read as unsigned, so counting these objects
    // off once more would show up as a huge number rather than as -1.
    kept->dispose();
    kept.reset();
    keptBuffer.reset();
    EXPECT_EQ(counts(), (std::vector<uint32_t>{0, 0, 0}));
}

TEST_F(RecordingContext3DTest, AnUploadHandingItsStorageOverIsKeptWithoutACopy) {
    auto buffer = ctx.createVertexBuffer(4, 2);  // 8 values
    // The values rise by one from first, so filled(8, 1) holds 1 to 8 and each storage can be
    // recognised by its contents.
    auto filled = [](size_t capacity, float first) {
        VertexBuffer3D::Storage s{std::make_unique<float[]>(capacity), capacity};
        for (size_t i = 0; i < capacity; ++i) s.data[i] = first + static_cast<float>(i);
        return s;
    };
    // Looks only at the first n values, because an upload that discards the rest promises nothing
    // about the vertices after it.
    auto firstValues = [&](size_t n) {
        std::span<const float> v = RecordingContext3D::vertexData(*buffer);
        return std::vector<float>(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    };

    // Large enough storage becomes the buffer's; the caller gets storage as large back.
    VertexBuffer3D::Storage big = filled(8, 1);
    const float* given = big.data.get();
    // Three vertices of two floats need 6 of the 8 values. What decides the handover is the
    // capacity of 8, which is enough for the whole buffer.
    buffer->uploadAndDiscardRest(big, 8, 3);
    // The same address proves that the storage itself was taken over. Equal values alone would
    // also be there after a copy.
    EXPECT_EQ(RecordingContext3D::vertexData(*buffer).data(), given);
    EXPECT_EQ(firstValues(6), (std::vector<float>{1, 2, 3, 4, 5, 6}));
    // The caller must not keep a pointer from before the call: big now refers to other storage,
    // which can be filled for the next upload.
    ASSERT_NE(big.data.get(), given);
    EXPECT_GE(big.capacity, 8u);
    ASSERT_FALSE(ctx.vertexUploads().empty());
    EXPECT_EQ(ctx.vertexUploads().back().numVertices, 3);
    EXPECT_TRUE(ctx.vertexUploads().back().discardsRest);

    // Storage smaller than the buffer is copied from and stays the caller's.
    VertexBuffer3D::Storage small = filled(6, 10);
    const float* mine = small.data.get();
    buffer->uploadAndDiscardRest(small, 6, 3);
    EXPECT_EQ(small.data.get(), mine);
    EXPECT_EQ(firstValues(6), (std::vector<float>{10, 11, 12, 13, 14, 15}));

    // Too few values are refused before anything moves.
    EXPECT_THROW(buffer->uploadAndDiscardRest(small, 4, 3), RangeError);
    EXPECT_EQ(small.data.get(), mine);

    // A context not keeping values takes nothing and keeps what it had.
    ctx.setKeepsVertexData(false);
    VertexBuffer3D::Storage other = filled(8, 20);
    const float* theirs = other.data.get();
    buffer->uploadAndDiscardRest(other, 8, 4);
    EXPECT_EQ(other.data.get(), theirs);
    // These are still the values of the second upload: neither the refused one nor the one just
    // made has replaced them.
    EXPECT_EQ(firstValues(6), (std::vector<float>{10, 11, 12, 13, 14, 15}));
    // The upload is logged all the same, so counting uploads does not depend on keeping their
    // values.
    EXPECT_EQ(ctx.vertexUploads().back().numVertices, 4);
}
