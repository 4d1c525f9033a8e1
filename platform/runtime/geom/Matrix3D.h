#pragma once
#include <array>
#include <string>

namespace runtime {

struct Vector3D {
    double x = 0, y = 0, z = 0, w = 0;
};

// The runtime's 4×4 matrix, raw data in column-major order (translation in 12, 13, 14).
// append(m): m applies after this; prepend(m): m applies before this.
class Matrix3D {
public:
    Matrix3D() { identity(); }
    explicit Matrix3D(const std::array<double, 16>& raw) : mRaw(raw) {}

    void identity();
    const std::array<double, 16>& rawData() const { return mRaw; }
    void setRawData(const std::array<double, 16>& raw) { mRaw = raw; }
    // Copies 16 entries of `src` from `index`; transposed when asked.
    void copyRawDataFrom(const double* src, size_t index = 0, bool transpose = false);
    void copyRawDataTo(double* dst, size_t index = 0, bool transpose = false) const;
    void copyFrom(const Matrix3D& m) { mRaw = m.mRaw; }
    Matrix3D clone() const { return *this; }

    void append(const Matrix3D& lhs);
    void prepend(const Matrix3D& rhs);
    void appendTranslation(double x, double y, double z);
    void prependTranslation(double x, double y, double z);
    void appendScale(double x, double y, double z);
    void prependScale(double x, double y, double z);
    // Degrees about an axis through the origin (or through pivot).
    void appendRotation(double degrees, const Vector3D& axis, const Vector3D* pivot = nullptr);
    void prependRotation(double degrees, const Vector3D& axis, const Vector3D* pivot = nullptr);
    bool invert();
    double determinant() const;
    void transpose();
    Vector3D position() const { return {mRaw[12], mRaw[13], mRaw[14], 0}; }
    Vector3D transformVector(const Vector3D& v) const;
    Vector3D deltaTransformVector(const Vector3D& v) const;
    bool operator==(const Matrix3D& o) const { return mRaw == o.mRaw; }

private:
    static std::array<double, 16> multiply(const std::array<double, 16>& l, const std::array<double, 16>& r);
    static Matrix3D rotation(double degrees, const Vector3D& axis, const Vector3D* pivot);
    std::array<double, 16> mRaw;
};

}  // namespace runtime
