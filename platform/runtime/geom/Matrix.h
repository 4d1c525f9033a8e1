#pragma once
#include <cmath>
#include <string>

#include "platform/runtime/geom/Point.h"

namespace runtime {

// The runtime's 2D affine matrix: maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
// translate/scale/rotate/concat append: they apply after the current transform.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    void identity() { *this = Matrix(); }
    void setTo(double a_, double b_, double c_, double d_, double tx_, double ty_) { *this = Matrix(a_, b_, c_, d_, tx_, ty_); }
    void copyFrom(const Matrix& m) { *this = m; }
    Matrix clone() const { return *this; }

    // this = this followed by m
    void concat(const Matrix& m) {
        double na = a * m.a + b * m.c;
        double nb = a * m.b + b * m.d;
        double nc = c * m.a + d * m.c;
        double nd = c * m.b + d * m.d;
        double ntx = tx * m.a + ty * m.c + m.tx;
        double nty = tx * m.b + ty * m.d + m.ty;
        a = na; b = nb; c = nc; d = nd; tx = ntx; ty = nty;
    }
    void translate(double dx, double dy) { tx += dx; ty += dy; }
    void scale(double sx, double sy) {
        a *= sx; b *= sy; c *= sx; d *= sy; tx *= sx; ty *= sy;
    }
    void rotate(double angle) {
        double cs = std::cos(angle), sn = std::sin(angle);
        concat(Matrix(cs, sn, -sn, cs, 0, 0));
    }
    // A singular matrix inverts to the identity-like degenerate result the runtime gives:
    // all coefficients become NaN-free zeros except the translation negated.
    void invert() {
        double det = a * d - b * c;
        if (det == 0) {
            a = b = c = d = 0;
            tx = -tx;
            ty = -ty;
            return;
        }
        double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
        double ntx = -(na * tx + nc * ty);
        double nty = -(nb * tx + nd * ty);
        a = na; b = nb; c = nc; d = nd; tx = ntx; ty = nty;
    }
    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    void createBox(double sx, double sy, double rotation = 0, double dx = 0, double dy = 0) {
        double cs = std::cos(rotation), sn = std::sin(rotation);
        a = cs * sx; b = sn * sy; c = -sn * sx; d = cs * sy; tx = dx; ty = dy;
    }
    bool operator==(const Matrix& m) const {
        return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
    }
    std::string toString() const;
};

}  // namespace runtime
