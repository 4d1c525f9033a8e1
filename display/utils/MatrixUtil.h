#pragma once
// 2D affine matrix helpers. "Prepend T" makes T apply to points first (M·T);
// every operation changes the given matrix in place.
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/geom/Matrix3D.h"
#include "platform/runtime/geom/Point.h"

namespace engine::utils {

class MatrixUtil {
public:
    MatrixUtil() = delete;

    // Fills `result` with the 4×4 form of `matrix` and returns it.
    static runtime::Matrix3D& convertTo3D(const runtime::Matrix& matrix, runtime::Matrix3D& result);
    static runtime::Matrix3D convertTo3D(const runtime::Matrix& matrix);

    static runtime::Point& transformCoords(const runtime::Matrix& matrix, double x, double y, runtime::Point& result) {
        result.x = matrix.a * x + matrix.c * y + matrix.tx;
        result.y = matrix.b * x + matrix.d * y + matrix.ty;
        return result;
    }
    static runtime::Point transformCoords(const runtime::Matrix& matrix, double x, double y) {
        runtime::Point p;
        return transformCoords(matrix, x, y, p);
    }

    // Appends a skew; the translation is skewed too.
    static void skew(runtime::Matrix& matrix, double skewX, double skewY);
    static void prependMatrix(runtime::Matrix& base, const runtime::Matrix& prep);
    static void prependTranslation(runtime::Matrix& matrix, double tx, double ty) {
        matrix.tx += matrix.a * tx + matrix.c * ty;
        matrix.ty += matrix.b * tx + matrix.d * ty;
    }
    static void prependScale(runtime::Matrix& matrix, double sx, double sy);
    static void prependRotation(runtime::Matrix& matrix, double angle);
    static void prependSkew(runtime::Matrix& matrix, double skewX, double skewY);
};

}  // namespace engine::utils
