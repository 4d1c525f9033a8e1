// Start-up cost of a new GPU context: all 73 quad programs assembled, uploaded and
// linked on the headless OpenGL ES context (llvmpipe here).
#include <benchmark/benchmark.h>

#include "display/display/QuadBatchPrograms.h"
#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"

namespace {

void BM_Link73QuadProgramsOnTheGpu(benchmark::State& state) {
    std::shared_ptr<runtime::GlesContext3D> ctx;
    try {
        ctx = runtime::GlesContext3D::createHeadless();
    } catch (const runtime::Error& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto sources = engine::display::quadBatchProgramSources();
    runtime::AGALMiniAssembler assembler;
    for (auto _ : state) {
        for (const auto& p : sources) {
            ctx->createProgram()->upload(assembler.assemble("vertex", p.vertexShader),
                                         assembler.assemble("fragment", p.fragmentShader));
        }
    }
}
BENCHMARK(BM_Link73QuadProgramsOnTheGpu)->Unit(benchmark::kMillisecond);

}  // namespace
