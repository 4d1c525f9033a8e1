#pragma once
// The shader programs of quad batches: "QB_q" for untextured quads and 72 "QB_i.<hex>"
// programs for textured quads, one per combination of tint, mip maps, repeat,
// smoothing and texture format. QuadBatch.registerPrograms and
// getImageProgramName, and RenderSupport.getTextureLookupFlags, are built on these.
#include <string>
#include <vector>

namespace engine::display {

struct QuadBatchProgramSource {
    std::string name;
    std::string vertexShader;
    std::string fragmentShader;
};

inline constexpr const char* QUAD_PROGRAM_NAME = "QB_q";

// Sampler options of a texture lookup, e.g. "<2d,clamp,linear,mipnearest>".
std::string textureLookupFlags(const std::string& format, bool mipMapping, bool repeat = false,
                               const std::string& smoothing = "bilinear");

// "QB_i." followed by the option bits in lower-case hexadecimal. The name is built
// once per bit field; later calls return the same string without allocating.
const std::string& imageProgramName(bool tinted, bool mipMap = true, bool repeat = false,
                                    const std::string& format = "bgra", const std::string& smoothing = "bilinear");

// All 73 programs, "QB_q" first, then the textured ones in registration order.
std::vector<QuadBatchProgramSource> quadBatchProgramSources();

}  // namespace engine::display
