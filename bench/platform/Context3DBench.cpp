// The GPU context's own cost per draw, measured on the recording context so the
// GPU is out of the picture: a steady frame of batch draws must not allocate.
// Also the program path: assembling, checking and translating one quad program.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/display3D/GlslTranslator.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/geom/Matrix3D.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display3D/ShaderBytecode.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"
#include "support/AllocCounter.h"

namespace {

// Fixes the layout the frame below must bind: position in va0, colour in va1, texture coordinates
// in va2, the colour factor in vc0 and the matrix from vc1 on. As m44 reads four registers, the
// matrix takes vc1 to vc4.
const char* kVertex = "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n";
// Reads what the vertex program passes on: v1 as the texture coordinates and v0 as the colour that
// multiplies the sample.
const char* kFragment = "tex ft1,  v1, fs0 <2d,clamp,linear,mipnearest> \nmul  oc, ft1,  v0       \n";

// 60 batches of 100 quads a frame, each with its own constants, blend factors and
// a full vertex upload, as the quad batches of a busy screen do.
void BM_RecordingFrameOf60Batches(benchmark::State& state) {
    runtime::RecordingContext3D ctx;
    ctx.configureBackBuffer(640, 960, 0, false);
    runtime::AGALMiniAssembler assembler;
    auto program = ctx.createProgram();
    program->upload(assembler.assemble("vertex", kVertex), assembler.assemble("fragment", kFragment));
    auto texture = ctx.createTexture(256, 256, "bgra", false);
    std::vector<uint32_t> pixels(256 * 256, 0xFFFFFFFF);
    texture->uploadFromPixels(pixels.data(), 256, 256, 0);
    std::vector<std::shared_ptr<runtime::VertexBuffer3D>> buffers;
    // 100 quads of four vertices, eight numbers each: two for position, four for colour, two for
    // texture coordinates. The offsets 0, 2 and 6 bound below follow from this.
    std::vector<double> vertices(400 * 8, 0.5);
    for (int i = 0; i < 60; ++i) buffers.push_back(ctx.createVertexBuffer(400, 8));
    std::vector<uint32_t> indexData;
    // Two triangles a quad over its own four vertices: quad 1 gives 4, 5, 6 and 5, 7, 6. The
    // highest index is 399, the last vertex of a buffer.
    for (uint32_t q = 0; q < 100; ++q) indexData.insert(indexData.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 1, 4 * q + 3, 4 * q + 2});
    auto indices = ctx.createIndexBuffer(600);
    indices->uploadFromVector(indexData, 0, 600);
    runtime::Matrix3D mvp;
    const std::array<double, 4> alpha = {1, 1, 1, 1};

    auto frame = [&] {
        // Drops the last frame's records, which would otherwise pile up from frame to frame and
        // make the recording itself allocate.
        ctx.clearRecords();
        ctx.clear(0, 0, 0, 1);
        for (const auto& vb : buffers) {
            vb->uploadFromVector(vertices, 0, 400);
            ctx.setBlendFactors("one", "oneMinusSourceAlpha");
            ctx.setProgram(program);
            ctx.setProgramConstantsFromVector("vertex", 0, alpha, 1);
            ctx.setProgramConstantsFromMatrix("vertex", 1, mvp, true);
            ctx.setVertexBufferAt(0, vb, 0, "float2");
            ctx.setVertexBufferAt(1, vb, 2, "float4");
            ctx.setTextureAt(0, texture);
            ctx.setVertexBufferAt(2, vb, 6, "float2");
            // 200 triangles use all 600 indices, which is the 100 quads of the batch.
            ctx.drawTriangles(indices, 0, 200);
            // Texture and streams are unbound after each draw, so every batch pays for binding
            // them again and none relies on what the one before left.
            ctx.setTextureAt(0, nullptr);
            ctx.setVertexBufferAt(2, nullptr);
            ctx.setVertexBufferAt(1, nullptr);
            ctx.setVertexBufferAt(0, nullptr);
        }
        ctx.present();
    };
    frame();  // the record vectors reach their size
    // Taken after the warm-up frame, so that only what a steady frame allocates is counted.
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) / state.iterations());
}
BENCHMARK(BM_RecordingFrameOf60Batches);

// Each pass takes both programs from source text to bytecode, to the decoded form and to GLSL.
// Only the assembler object is kept between passes.
void BM_AssembleDecodeTranslateOneProgram(benchmark::State& state) {
    runtime::AGALMiniAssembler assembler;
    for (auto _ : state) {
        auto v = assembler.assemble("vertex", kVertex);
        auto f = assembler.assemble("fragment", kFragment);
        auto vp = runtime::shader::decode(v.data().data(), v.length(), runtime::shader::ProgramType::Vertex);
        auto fp = runtime::shader::decode(f.data().data(), f.length(), runtime::shader::ProgramType::Fragment);
        // The two lengths are added up and handed over so that neither translation can be dropped
        // as unused.
        benchmark::DoNotOptimize(runtime::shader::vertexToGlsl(vp).size() + runtime::shader::fragmentToGlsl(fp).size());
    }
}
BENCHMARK(BM_AssembleDecodeTranslateOneProgram);

}  // namespace
