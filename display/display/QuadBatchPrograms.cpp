/*
 * Builds the names and AGAL source pairs of the quad batch shader programs. An option set goes two
 * ways: optionBits packs it into a number that becomes the program name, and textureLookupFlags
 * turns it into sampler text that withFlags puts into a fragment template. quadBatchProgramSources
 * walks the combinations and joins both results, so a name looked up later with the same options
 * matches a listed program.
 */
#include "display/display/QuadBatchPrograms.h"

#include <array>
#include <cstdio>

namespace engine::display {

namespace {

// Vertex inputs are position in va0, colour in va1 and texture coordinates in va2. vc0 scales the
// colour; the matrix starts at vc1 and, being 4x4, fills vc1 to vc4.
constexpr const char* kQuadVertex = "m44 op, va0, vc1 \nmul v0, va1, vc0 \n";
constexpr const char* kQuadFragment = "mov oc, v0       \n";
constexpr const char* kTintedVertex = "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n";
constexpr const char* kTintedFragment = "tex ft1,  v1, fs0 <\?\?\?> \nmul  oc, ft1,  v0       \n";
constexpr const char* kPlainVertex = "m44 op, va0, vc1 \nmov v1, va2      \n";
constexpr const char* kPlainFragment = "tex  oc,  v1, fs0 <\?\?\?> \n";

// Bilinear and bgra set no bit. Tinted with mip maps gives 1 + 2 = 3, hence "QB_i.3"; the highest
// value is 1 + 2 + 4 + 16 + 64 = 87, inside the 128 cache slots.
int optionBits(bool tinted, bool mipMap, bool repeat, const std::string& format, const std::string& smoothing) {
    int bits = 0;
    if (tinted) bits |= 1;
    if (mipMap) bits |= 2;
    if (repeat) bits |= 4;
    if (smoothing == "none") bits |= 8;
    else if (smoothing == "trilinear") bits |= 16;
    if (format == "compressed") bits |= 32;
    else if (format == "compressedAlpha") bits |= 64;
    return bits;
}

std::string withFlags(const char* source, const std::string& flags) {
    std::string s = source;
    // The template must contain the five-character marker, since replace throws when find returns
    // npos.
    size_t at = s.find("<\?\?\?>");
    s.replace(at, 5, flags);
    return s;
}

}  // namespace

std::string textureLookupFlags(const std::string& format, bool mipMapping, bool repeat, const std::string& smoothing) {
    std::string flags = "<2d,";
    flags += repeat ? "repeat" : "clamp";
    if (format == "compressed") flags += ",dxt1";
    else if (format == "compressedAlpha") flags += ",dxt5";
    // Without mip maps, bilinear and trilinear yield the same flags, though their program names
    // differ.
    if (smoothing == "none") flags += mipMapping ? ",nearest,mipnearest" : ",nearest,mipnone";
    else if (smoothing == "bilinear") flags += mipMapping ? ",linear,mipnearest" : ",linear,mipnone";
    else flags += mipMapping ? ",linear,miplinear" : ",linear,mipnone";
    return flags + ">";
}

const std::string& imageProgramName(bool tinted, bool mipMap, bool repeat, const std::string& format,
                                    const std::string& smoothing) {
    // A fixed array never moves its strings, so returned references stay valid.
    static std::array<std::string, 128> cache;
    int bits = optionBits(tinted, mipMap, repeat, format, smoothing);
    std::string& name = cache[bits];
    if (name.empty()) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%x", bits);
        name = std::string("QB_i.") + hex;
    }
    return name;
}

std::vector<QuadBatchProgramSource> quadBatchProgramSources() {
    std::vector<QuadBatchProgramSource> out;
    // One untextured program plus 2 * 2 * 2 * 3 * 3 = 72 textured ones.
    out.reserve(73);
    out.push_back({QUAD_PROGRAM_NAME, kQuadVertex, kQuadFragment});
    for (bool tinted : {true, false}) {
        for (bool repeat : {true, false}) {
            for (bool mipMap : {true, false}) {
                for (const char* smoothing : {"none", "bilinear", "trilinear"}) {
                    for (const char* format : {"bgra", "compressed", "compressedAlpha"}) {
                        std::string flags = textureLookupFlags(format, mipMap, repeat, smoothing);
                        out.push_back({imageProgramName(tinted, mipMap, repeat, format, smoothing),
                                       tinted ? kTintedVertex : kPlainVertex,
                                       withFlags(tinted ? kTintedFragment : kPlainFragment, flags)});
                    }
                }
            }
        }
    }
    return out;
}

}  // namespace engine::display
