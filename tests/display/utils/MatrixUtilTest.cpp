#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "display/utils/MatrixUtil.h"

using engine::utils::MatrixUtil;
using runtime::Matrix;
using runtime::Point;

namespace {

constexpr double kHalfTurn = std::numbers::pi;

// A general matrix, so that every coefficient takes part.
Matrix sample() { return Matrix(2, 0.5, -0.25, 3, 7, -11); }

Point apply(const Matrix& m, Point p) { return MatrixUtil::transformCoords(m, p.x, p.y); }

void expectNear(const Point& a, const Point& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

}  // namespace

TEST(MatrixUtil, TransformCoordsFillsTheGivenPoint) {
    Point result(99, 99);
    Point& r = MatrixUtil::transformCoords(sample(), 1, 2, result);
    EXPECT_EQ(&r, &result);
    EXPECT_DOUBLE_EQ(result.x, 2 * 1 - 0.25 * 2 + 7);
    EXPECT_DOUBLE_EQ(result.y, 0.5 * 1 + 3 * 2 - 11);
}

// Prepending T must map a point first through T, then through the matrix; every
// prepend operation is checked against that definition with an explicit T.
TEST(MatrixUtil, PrependOperationsApplyTheirTransformFirst) {
    struct Case {
        const char* name;
        void (*op)(Matrix&);
        Matrix t;
    };
    const double r = 0.7, kx = 0.3, ky = -0.4;
    const Case cases[] = {
        {"translation", [](Matrix& m) { MatrixUtil::prependTranslation(m, 4, -5); }, Matrix(1, 0, 0, 1, 4, -5)},
        {"scale", [](Matrix& m) { MatrixUtil::prependScale(m, 2, -3); }, Matrix(2, 0, 0, -3, 0, 0)},
        {"rotation", [](Matrix& m) { MatrixUtil::prependRotation(m, 0.7); },
         Matrix(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0)},
        {"skew", [](Matrix& m) { MatrixUtil::prependSkew(m, 0.3, -0.4); },
         Matrix(std::cos(ky), std::sin(ky), -std::sin(kx), std::cos(kx), 0, 0)},
        {"matrix", [](Matrix& m) { MatrixUtil::prependMatrix(m, Matrix(1, 2, 3, 4, 5, 6)); }, Matrix(1, 2, 3, 4, 5, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m = sample();
        c.op(m);
        for (Point p : {Point(0, 0), Point(1, 0), Point(0, 1), Point(-3, 8)})
            expectNear(apply(m, p), apply(sample(), apply(c.t, p)));
    }
}

TEST(MatrixUtil, SkewAppliesAfterTheMatrixIncludingTranslation) {
    Matrix m = sample();
    MatrixUtil::skew(m, 0.3, -0.4);
    Matrix s(std::cos(-0.4), std::sin(-0.4), -std::sin(0.3), std::cos(0.3), 0, 0);
    for (Point p : {Point(0, 0), Point(2, -1)}) expectNear(apply(m, p), apply(s, apply(sample(), p)));
}

TEST(MatrixUtil, RotationByHalfTurnNegatesTheLinearPart) {
    Matrix m = sample();
    MatrixUtil::prependRotation(m, kHalfTurn);
    expectNear(apply(m, Point(1, 1)), apply(sample(), Point(-1, -1)));
}

TEST(MatrixUtil, ConvertTo3DPlacesTheSixValues) {
    auto identity = MatrixUtil::convertTo3D(Matrix());
    EXPECT_EQ(identity, runtime::Matrix3D());

    runtime::Matrix3D result;
    MatrixUtil::convertTo3D(Matrix(2, 3, 4, 5, 6, 7), result);
    const auto& raw = result.rawData();
    const std::array<double, 16> expected = {2, 3, 0, 0, 4, 5, 0, 0, 0, 0, 1, 0, 6, 7, 0, 1};
    EXPECT_EQ(raw, expected);
    // a later call does not leak values from the previous one
    EXPECT_EQ(MatrixUtil::convertTo3D(Matrix(1, 0, 0, 1, 5, 0)).rawData()[12], 5);
    EXPECT_EQ(MatrixUtil::convertTo3D(Matrix(1, 0, 0, 1, 5, 0)).rawData()[1], 0);
}
