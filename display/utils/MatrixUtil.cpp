/*
 * Does the arithmetic of 2D affine matrices, where a point maps to (a·x + c·y + tx, b·x + d·y +
 * ty). Each operation passes all its new entries to setTo in one call, so the formulas read the
 * old entries throughout. The 3D conversion fills one buffer shared by all calls, so two threads
 * must not convert at once.
 */
#include "display/utils/MatrixUtil.h"

#include <array>
#include <cmath>

namespace engine::utils {

namespace {
// Only entries 0, 1, 4, 5, 12 and 13 are ever written; the rest keep the identity.
std::array<double, 16> sRawData = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}  // namespace

runtime::Matrix3D& MatrixUtil::convertTo3D(const runtime::Matrix& matrix, runtime::Matrix3D& result) {
    // Entries run column by column: a and b open the first column, tx and ty the fourth.
    sRawData[0] = matrix.a;
    sRawData[1] = matrix.b;
    sRawData[4] = matrix.c;
    sRawData[5] = matrix.d;
    sRawData[12] = matrix.tx;
    sRawData[13] = matrix.ty;
    result.copyRawDataFrom(sRawData.data(), 0, false);
    return result;
}

runtime::Matrix3D MatrixUtil::convertTo3D(const runtime::Matrix& matrix) {
    runtime::Matrix3D m;
    convertTo3D(matrix, m);
    return m;
}

void MatrixUtil::skew(runtime::Matrix& m, double skewX, double skewY) {
    double sinX = std::sin(skewX), cosX = std::cos(skewX);
    double sinY = std::sin(skewY), cosY = std::cos(skewY);
    m.setTo(m.a * cosY - m.b * sinX, m.a * sinY + m.b * cosX,
            m.c * cosY - m.d * sinX, m.c * sinY + m.d * cosX,
            m.tx * cosY - m.ty * sinX, m.tx * sinY + m.ty * cosX);
}

void MatrixUtil::prependMatrix(runtime::Matrix& m, const runtime::Matrix& p) {
    // With m scaling by 2 and p moving by (5, 0), tx becomes 0 + 2 · 5 = 10: m scales p's offset.
    m.setTo(m.a * p.a + m.c * p.b, m.b * p.a + m.d * p.b,
            m.a * p.c + m.c * p.d, m.b * p.c + m.d * p.d,
            m.tx + m.a * p.tx + m.c * p.ty, m.ty + m.b * p.tx + m.d * p.ty);
}

void MatrixUtil::prependScale(runtime::Matrix& m, double sx, double sy) {
    m.setTo(m.a * sx, m.b * sx, m.c * sy, m.d * sy, m.tx, m.ty);
}

void MatrixUtil::prependRotation(runtime::Matrix& m, double angle) {
    double sn = std::sin(angle), cs = std::cos(angle);
    m.setTo(m.a * cs + m.c * sn, m.b * cs + m.d * sn,
            m.c * cs - m.a * sn, m.d * cs - m.b * sn, m.tx, m.ty);
}

void MatrixUtil::prependSkew(runtime::Matrix& m, double skewX, double skewY) {
    double sinX = std::sin(skewX), cosX = std::cos(skewX);
    double sinY = std::sin(skewY), cosY = std::cos(skewY);
    // Same skew as in skew(), but applied to points first, so the translation stays.
    m.setTo(m.a * cosY + m.c * sinY, m.b * cosY + m.d * sinY,
            m.c * cosX - m.a * sinX, m.d * cosX - m.b * sinX, m.tx, m.ty);
}

}  // namespace engine::utils
