/*
 * Pins down the names, sampler flags and shader sources of the quad batch programs, then assembles
 * each one. Names and flags are checked for chosen option sets, the sources through the full list
 * that the engine would register. Everything but the final link works on plain strings, so a
 * machine without a GPU still checks most of it.
 */
#include <gtest/gtest.h>

#include <set>

#include "display/display/QuadBatchPrograms.h"
#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"

using namespace engine::display;

TEST(QuadBatchPrograms, NamesCarryTheOptionBitsInHex) {
    struct Case {
        bool tinted, mipMap, repeat;
        const char* format;
        const char* smoothing;
        const char* name;
    };
    // Tinted adds 1, mipmapped 2 and repeat 4, while "bgra" and "bilinear" add nothing. So 0x2d is
    // 1 + 4 plus 0x28 for "compressed" with "none", and 0x56 is 2 + 4 plus 0x50 for
    // "compressedAlpha" with "trilinear".
    const Case cases[] = {
        {true, true, false, "bgra", "bilinear", "QB_i.3"},
        {false, false, false, "bgra", "bilinear", "QB_i.0"},
        {true, false, true, "compressed", "none", "QB_i.2d"},
        {false, true, true, "compressedAlpha", "trilinear", "QB_i.56"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imageProgramName(c.tinted, c.mipMap, c.repeat, c.format, c.smoothing), c.name);
    }
    // Compares addresses: equal options yield a reference to one stored string, whether they are
    // given or defaulted.
    EXPECT_EQ(&imageProgramName(true), &imageProgramName(true, true, false, "bgra", "bilinear"));
}

TEST(QuadBatchPrograms, LookupFlags) {
    // "bgra" adds no format flag, and "bilinear" with mip maps picks the nearest level; only
    // "trilinear" blends between levels.
    EXPECT_EQ(textureLookupFlags("bgra", true, false, "bilinear"), "<2d,clamp,linear,mipnearest>");
    EXPECT_EQ(textureLookupFlags("compressedAlpha", false, true, "none"), "<2d,repeat,dxt5,nearest,mipnone>");
    EXPECT_EQ(textureLookupFlags("compressed", true, false, "trilinear"), "<2d,clamp,dxt1,linear,miplinear>");
}

TEST(QuadBatchPrograms, SeventyThreeDistinctProgramsFromTheThreeTemplates) {
    auto programs = quadBatchProgramSources();
    // One program for plain quads plus 2 * 2 * 2 * 3 * 3 = 72 for images.
    ASSERT_EQ(programs.size(), 73u);
    EXPECT_EQ(programs[0].name, "QB_q");
    EXPECT_EQ(programs[0].vertexShader, "m44 op, va0, vc1 \nmul v0, va1, vc0 \n");
    EXPECT_EQ(programs[0].fragmentShader, "mov oc, v0       \n");
    std::set<std::string> names;
    for (const auto& p : programs) names.insert(p.name);
    EXPECT_EQ(names.size(), 73u);
    // Registration order: tinted, repeat, mipmapped first.
    EXPECT_EQ(programs[1].name, imageProgramName(true, true, true, "bgra", "none"));
    for (const auto& p : programs) {
        if (p.name != "QB_i.3") continue;
        // The tinted form passes the colour, scaled by vc0, in v0 and multiplies the sample by it.
        // The untinted form below samples straight into the output and never reads va1.
        EXPECT_EQ(p.vertexShader, "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n");
        EXPECT_EQ(p.fragmentShader, "tex ft1,  v1, fs0 <2d,clamp,linear,mipnearest> \nmul  oc, ft1,  v0       \n");
    }
    for (const auto& p : programs) {
        if (p.name != "QB_i.0") continue;
        EXPECT_EQ(p.vertexShader, "m44 op, va0, vc1 \nmov v1, va2      \n");
        EXPECT_EQ(p.fragmentShader, "tex  oc,  v1, fs0 <2d,clamp,linear,mipnone> \n");
    }
}

TEST(QuadBatchPrograms, EveryProgramAssemblesAndLinksOnTheGpu) {
    runtime::AGALMiniAssembler assembler;
    std::shared_ptr<runtime::GlesContext3D> ctx;
    try {
        // Throws where no context can be made. The pointer then stays null and the loop only
        // assembles.
        ctx = runtime::GlesContext3D::createHeadless();
    } catch (const runtime::Error& e) {
        std::fprintf(stderr, "No OpenGL ES 3 context through EGL (%s): checking assembly only\n", e.what());
    }
    for (const auto& p : quadBatchProgramSources()) {
        SCOPED_TRACE(p.name);
        auto vertex = assembler.assemble("vertex", p.vertexShader, 1, false);
        auto fragment = assembler.assemble("fragment", p.fragmentShader, 1, false);
        if (ctx) {
            EXPECT_NO_THROW(ctx->createProgram()->upload(vertex, fragment));
        }
    }
}
