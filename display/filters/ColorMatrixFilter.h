#pragma once
// One-pass filter that maps every pixel's colour through a 4 x 5 matrix (four rows
// of weights for red, green, blue and alpha plus an offset in 1/255 units).
#include <array>
#include <memory>
#include <vector>

#include "display/filters/FragmentFilter.h"

namespace engine::filters {

class ColorMatrixFilter : public FragmentFilter {
public:
    // Without a matrix the identity; a matrix of other than 20 numbers throws ArgumentError.
    explicit ColorMatrixFilter(const std::vector<double>* matrix = nullptr);

    void invert();
    void adjustSaturation(double sat);
    void adjustContrast(double value);
    void adjustBrightness(double value);
    void adjustHue(double value);
    void reset() { setMatrix(nullptr); }
    // Applies `matrix` (20 numbers) after the current one.
    void concat(const std::vector<double>& matrix);

    // The matrix itself: direct changes reach the shader with the next operation.
    std::array<double, 20>& matrix() { return mUserMatrix; }
    void setMatrix(const std::vector<double>* value);
    void setMatrix(const std::vector<double>& value) { setMatrix(&value); }
    const std::array<double, 20>& shaderMatrix() const { return mShaderMatrix; }

    std::string className() const override { return "ColorMatrixFilter"; }

    static constexpr const char* PROGRAM_NAME = "CMF";
    static const char* const FRAGMENT_SHADER;

protected:
    void createPrograms() override;
    void activate(int32_t pass, runtime::Context3D& context, textures::Texture& texture) override;

private:
    void concatValues(double m0, double m1, double m2, double m3, double m4, double m5, double m6, double m7,
                      double m8, double m9, double m10, double m11, double m12, double m13, double m14, double m15,
                      double m16, double m17, double m18, double m19);
    void updateShaderMatrix();

    std::shared_ptr<runtime::Program3D> mShaderProgram;
    std::array<double, 20> mUserMatrix{};
    std::array<double, 20> mShaderMatrix{};
};

}  // namespace engine::filters
