/*
 * Prints the 2D geometry types as text and does the 4×4 matrix arithmetic behind Matrix3D. The
 * append and prepend calls for translation, scale and rotation each build a small matrix and hand
 * it to append or prepend, which differ only in the operand order they give multiply. Because
 * multiply composes right to left, the order of calls on a matrix decides the result. Inversion
 * and the determinant expand the same cofactors, and the transform methods read mRaw without
 * changing it.
 */
#include <cmath>

#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/geom/Matrix3D.h"
#include "platform/runtime/geom/Rectangle.h"

namespace runtime {

// Numbers go through numberToString, so whole values print without a fraction: Point(3, 0.5) gives
// "(x=3, y=0.5)".
std::string Point::toString() const { return "(x=" + numberToString(x) + ", y=" + numberToString(y) + ")"; }

std::string Rectangle::toString() const {
    return "(x=" + numberToString(x) + ", y=" + numberToString(y) + ", w=" + numberToString(width) +
           ", h=" + numberToString(height) + ")";
}

std::string Matrix::toString() const {
    return "(a=" + numberToString(a) + ", b=" + numberToString(b) + ", c=" + numberToString(c) +
           ", d=" + numberToString(d) + ", tx=" + numberToString(tx) + ", ty=" + numberToString(ty) + ")";
}

void Matrix3D::identity() {
    mRaw = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The caller must supply 16 readable doubles from src[index]. With transpose set the source is
// read row by row, so a translation x stored at src[index + 3] lands in mRaw[12]. Entries are
// written while others are still being read, so a transposing copy needs a source other than this
// matrix's own storage.
void Matrix3D::copyRawDataFrom(const double* src, size_t index, bool transpose) {
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            mRaw[col * 4 + row] = transpose ? src[index + row * 4 + col] : src[index + col * 4 + row];
}

// Mirror of copyRawDataFrom: dst needs room for 16 doubles from index, and entries before index
// are left untouched.
void Matrix3D::copyRawDataTo(double* dst, size_t index, bool transpose) const {
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            dst[index + col * 4 + row] = transpose ? mRaw[row * 4 + col] : mRaw[col * 4 + row];
}

// Column-major product l × r (r applies first).
std::array<double, 16> Matrix3D::multiply(const std::array<double, 16>& l, const std::array<double, 16>& r) {
    // The product is built in a separate array, so callers can assign it to mRaw even when mRaw is
    // one of the operands.
    std::array<double, 16> out{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            // Entry (row, col) is row `row` of l times column `col` of r; k steps through columns
            // of l and rows of r.
            for (int k = 0; k < 4; ++k) s += l[k * 4 + row] * r[col * 4 + k];
            out[col * 4 + row] = s;
        }
    return out;
}

// The new transform goes on the left, so it acts on points that the current matrix has already
// transformed.
void Matrix3D::append(const Matrix3D& lhs) { mRaw = multiply(lhs.mRaw, mRaw); }
void Matrix3D::prepend(const Matrix3D& rhs) { mRaw = multiply(mRaw, rhs.mRaw); }

void Matrix3D::appendTranslation(double x, double y, double z) {
    // A default Matrix3D is the identity, so only the three translation cells need setting. On a
    // matrix that scales by 2, appending a translation of 5 maps x to 2x + 5.
    Matrix3D t;
    t.mRaw[12] = x; t.mRaw[13] = y; t.mRaw[14] = z;
    append(t);
}
// The offset is applied before the current transform and is therefore transformed by it: on a
// matrix that scales by 2, prepending 5 maps x to 2(x + 5) = 2x + 10.
void Matrix3D::prependTranslation(double x, double y, double z) {
    Matrix3D t;
    t.mRaw[12] = x; t.mRaw[13] = y; t.mRaw[14] = z;
    prepend(t);
}
// Scales the existing translation too: after a translation of 5, appending a scale of 2 maps x to
// 2x + 10, while prependScale gives 2x + 5.
void Matrix3D::appendScale(double x, double y, double z) {
    Matrix3D s;
    s.mRaw[0] = x; s.mRaw[5] = y; s.mRaw[10] = z;
    append(s);
}
void Matrix3D::prependScale(double x, double y, double z) {
    Matrix3D s;
    s.mRaw[0] = x; s.mRaw[5] = y; s.mRaw[10] = z;
    prepend(s);
}

// Builds the axis-angle rotation matrix. The formula needs a unit axis, so the axis is normalized
// first and callers may pass one of any non-zero length.
Matrix3D Matrix3D::rotation(double degrees, const Vector3D& axis, const Vector3D* pivot) {
    double len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    double x = len > 0 ? axis.x / len : 0, y = len > 0 ? axis.y / len : 0, z = len > 0 ? axis.z / len : 0;
    double rad = degrees * M_PI / 180.0;
    double c = std::cos(rad), s = std::sin(rad), t = 1 - c;
    Matrix3D m;
    // Each source line here is one column of the matrix. For 90 degrees about z, c = 0, s = 1 and
    // t = 1, so the first column is (0, 1, 0) and the x axis turns onto the y axis.
    m.mRaw = {t * x * x + c,     t * x * y + s * z, t * x * z - s * y, 0,
              t * x * y - s * z, t * y * y + c,     t * y * z + s * x, 0,
              t * x * z + s * y, t * y * z - s * x, t * z * z + c,     0,
              0,                 0,                 0,                 1};
    if (pivot) {
        Matrix3D full;
        // Moves the pivot to the origin, rotates, then moves it back; the order matters. With
        // pivot (1, 0, 0) and 90 degrees about z, (2, 0, 0) goes to (1, 0, 0), then (0, 1, 0),
        // then (1, 1, 0), and the pivot itself stays fixed.
        full.appendTranslation(-pivot->x, -pivot->y, -pivot->z);
        full.append(m);
        full.appendTranslation(pivot->x, pivot->y, pivot->z);
        return full;
    }
    return m;
}

void Matrix3D::appendRotation(double degrees, const Vector3D& axis, const Vector3D* pivot) {
    append(rotation(degrees, axis, pivot));
}
void Matrix3D::prependRotation(double degrees, const Vector3D& axis, const Vector3D* pivot) {
    prepend(rotation(degrees, axis, pivot));
}

void Matrix3D::transpose() {
    // Visits only the cells on one side of the diagonal. Starting j at 0 would swap each pair
    // twice and restore the original.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) std::swap(mRaw[i * 4 + j], mRaw[j * 4 + i]);
}

// Expands along the first column, m[0] to m[3]. The four cofactors are the same expressions as
// inv[0], inv[4], inv[8] and inv[12] in invert, so a change to one must be made in both.
double Matrix3D::determinant() const {
    const auto& m = mRaw;
    double inv0 = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    double inv4 = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    double inv8 = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    double inv12 = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    return m[0] * inv0 + m[1] * inv4 + m[2] * inv8 + m[3] * inv12;
}

bool Matrix3D::invert() {
    const auto& m = mRaw;
    // Holds the transposed cofactors (the adjugate). They are collected apart from mRaw because m
    // refers to mRaw, and each later entry still needs the original values.
    std::array<double, 16> inv{};
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // The test is for exact zero, so a nearly singular matrix is still inverted and can yield very
    // large entries. Callers learn of failure only through the return value.
    if (det == 0) return false;  // the runtime leaves a singular matrix unchanged
    // Adjugate over determinant is the inverse. For a scale of (2, 4, 5), inv[0] is 4 * 5 = 20 and
    // det is 40, giving 0.5.
    for (auto& v : inv) v /= det;
    mRaw = inv;
    return true;
}

// Treats v as a point: its own w is ignored and taken as 1, so the translation is added. The
// bottom row goes into the result's w, and x, y and z are not divided by it.
Vector3D Matrix3D::transformVector(const Vector3D& v) const {
    const auto& m = mRaw;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12], m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13],
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14], m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15]};
}

// Treats v as a direction, using only the upper 3×3 part: translation has no effect and the
// result's w is 0.
Vector3D Matrix3D::deltaTransformVector(const Vector3D& v) const {
    const auto& m = mRaw;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z, 0};
}

}  // namespace runtime
