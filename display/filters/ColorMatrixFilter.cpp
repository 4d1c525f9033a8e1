/*
 * Recolours an object in one fragment pass, using a matrix that the adjustment calls build up step
 * by step. Each adjustment sends its own 4 x 5 matrix through concatValues() to concat(), which
 * multiplies it onto mUserMatrix; updateShaderMatrix() then rearranges the product for the
 * shader's constant registers. activate() uploads that copy when the base class runs the pass.
 * Because the steps multiply, their order matters: brightening and then inverting differs from the
 * reverse.
 */
#include "display/filters/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/core/Engine.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Error.h"

namespace engine::filters {

namespace {
constexpr std::array<double, 4> MIN_COLOR = {0, 0, 0, 0.0001};
constexpr std::array<double, 20> IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
constexpr double LUMA_R = 0.299;
constexpr double LUMA_G = 0.587;
constexpr double LUMA_B = 0.114;
// Scratch shared by all instances and valid within one call only. concat() builds its product here
// because it still reads mUserMatrix while it writes.
std::array<double, 20> sTmpMatrix1;
std::vector<double> sTmpMatrix2;
}  // namespace

// The minimum colour keeps alpha above zero, so undoing the premultiplication never divides by zero.
const char* const ColorMatrixFilter::FRAGMENT_SHADER =
    "tex ft0, v0,  fs0 <2d, clamp, linear, mipnone>  \n"
    "max ft0, ft0, fc5              \n"
    "div ft0.xyz, ft0.xyz, ft0.www  \n"
    "m44 ft0, ft0, fc0              \n"
    "add ft0, ft0, fc4              \n"
    "mul ft0.xyz, ft0.xyz, ft0.www  \n"
    "mov oc, ft0                    \n";

ColorMatrixFilter::ColorMatrixFilter(const std::vector<double>* matrix) : FragmentFilter(1, 1.0) {
    // init() calls the virtual createPrograms(), which reaches the override below because the base
    // constructor has already finished.
    init();
    setMatrix(matrix);
}

void ColorMatrixFilter::createPrograms() {
    core::Engine* engine = core::Engine::current();
    if (!engine) return;  // no engine, no context: the first render reports it
    // A program already registered under the name is reused, so filters of one engine share it.
    if (engine->hasProgram(PROGRAM_NAME))
        mShaderProgram = engine->getProgram(PROGRAM_NAME);
    else
        mShaderProgram = engine->registerProgramFromSource(PROGRAM_NAME, STD_VERTEX_SHADER, FRAGMENT_SHADER);
}

void ColorMatrixFilter::activate(int32_t, runtime::Context3D& context, textures::Texture&) {
    // Still null when no engine existed at construction, so the lookup is tried again here.
    if (!mShaderProgram) createPrograms();
    // The 20 numbers fill fc0 to fc4, four rows for m44 and then the offsets, which is why the
    // minimum colour goes to register 5.
    context.setProgramConstantsFromVector("fragment", 0, mShaderMatrix, -1);
    context.setProgramConstantsFromVector("fragment", 5, MIN_COLOR, -1);
    context.setProgram(mShaderProgram);
}

void ColorMatrixFilter::setMatrix(const std::vector<double>* value) {
    // Checked before anything is written, so a matrix of the wrong length leaves the old one in
    // force.
    if (value && value->size() != 20) throw runtime::ArgumentError("Invalid matrix length: must be 20");
    if (!value)
        mUserMatrix = IDENTITY;
    else
        std::copy(value->begin(), value->end(), mUserMatrix.begin());
    updateShaderMatrix();
}

void ColorMatrixFilter::invert() {
    concatValues(-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0);
}

void ColorMatrixFilter::adjustSaturation(double sat) {
    // 0 gives the identity. -1 makes sat 0 and invSat 1, so all three rows hold the bare luma
    // weights and the result is grey. Each row sums to 1, so greys keep their value.
    sat += 1;
    double invSat = 1 - sat;
    double invLumR = invSat * LUMA_R;
    double invLumG = invSat * LUMA_G;
    double invLumB = invSat * LUMA_B;
    concatValues(invLumR + sat, invLumG, invLumB, 0, 0, invLumR, invLumG + sat, invLumB, 0, 0, invLumR, invLumG,
                 invLumB + sat, 0, 0, 0, 0, 0, 1, 0);
}

void ColorMatrixFilter::adjustContrast(double value) {
    double s = value + 1;
    // The offset keeps 128 fixed: with value 1, s is 2 and o is -128, so 128 stays 128 while 100
    // becomes 72.
    double o = 128 * (1 - s);
    concatValues(s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0);
}

void ColorMatrixFilter::adjustBrightness(double value) {
    value *= 255;
    concatValues(1, 0, 0, 0, value, 0, 1, 0, 0, value, 0, 0, 1, 0, value, 0, 0, 0, 1, 0);
}

void ColorMatrixFilter::adjustHue(double value) {
    // The value counts half turns, so 1 is 180 degrees. At 0 the cosine is 1 and the sine 0, which
    // leaves the identity.
    value *= std::numbers::pi;
    double c = std::cos(value);
    double s = std::sin(value);
    concatValues(LUMA_R + c * (1 - LUMA_R) + s * -LUMA_R, LUMA_G + c * -LUMA_G + s * -LUMA_G,
                 LUMA_B + c * -LUMA_B + s * (1 - LUMA_B), 0, 0,
                 LUMA_R + c * -LUMA_R + s * 0.143, LUMA_G + c * (1 - LUMA_G) + s * 0.14,
                 LUMA_B + c * -LUMA_B + s * -0.283, 0, 0,
                 LUMA_R + c * -LUMA_R + s * -(1 - LUMA_R), LUMA_G + c * -LUMA_G + s * LUMA_G,
                 LUMA_B + c * (1 - LUMA_B) + s * LUMA_B, 0, 0,
                 0, 0, 0, 1, 0);
}

void ColorMatrixFilter::concat(const std::vector<double>& matrix) {
    const std::array<double, 20>& u = mUserMatrix;
    const std::vector<double>& n = matrix;
    if (n.size() < 20) throw runtime::RangeError("A colour matrix holds 20 numbers");
    for (int r = 0; r < 4; ++r) {
        int i = 5 * r;
        for (int x = 0; x < 5; ++x) {
            // Row of the new matrix times column of the current one, so the current one acts
            // first. Only the offset column adds the new offset: inverting after an offset of 25.5
            // gives -1 * 25.5 + 255 = 229.5.
            sTmpMatrix1[static_cast<size_t>(i + x)] = n[size_t(i)] * u[size_t(x)] + n[i + 1] * u[x + 5] + n[i + 2] * u[x + 10] +
                                                      n[i + 3] * u[x + 15] + (x == 4 ? n[i + 4] : 0);
        }
    }
    mUserMatrix = sTmpMatrix1;
    updateShaderMatrix();
}

void ColorMatrixFilter::concatValues(double m0, double m1, double m2, double m3, double m4, double m5, double m6,
                                     double m7, double m8, double m9, double m10, double m11, double m12,
                                     double m13, double m14, double m15, double m16, double m17, double m18,
                                     double m19) {
    sTmpMatrix2.assign({m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19});
    concat(sTmpMatrix2);
}

void ColorMatrixFilter::updateShaderMatrix() {
    const std::array<double, 20>& m = mUserMatrix;
    // The 16 weights come first and the offset column (4, 9, 14, 19) last. Shader colours run from
    // 0 to 1, hence the division: an offset of 25.5 becomes 0.1.
    mShaderMatrix = {m[0],  m[1],  m[2],  m[3],  m[5],  m[6],         m[7],         m[8],          m[10],        m[11],
                     m[12], m[13], m[15], m[16], m[17], m[18], m[4] / 255, m[9] / 255, m[14] / 255, m[19] / 255};
}

}  // namespace engine::filters
