/*
 * A 2D point or vector of doubles whose small operations either change it in place or return a new
 * value. Distance and normalization both rest on length, and operator== rests on equals.
 */
#pragma once
#include <cmath>
#include <string>

namespace runtime {

struct Point {
    double x = 0, y = 0;

    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}

    double length() const { return std::sqrt(x * x + y * y); }
    void setTo(double x_, double y_) { x = x_; y = y_; }
    void copyFrom(const Point& p) { *this = p; }
    Point clone() const { return *this; }
    Point add(const Point& p) const { return {x + p.x, y + p.y}; }
    Point subtract(const Point& p) const { return {x - p.x, y - p.y}; }
    void offset(double dx, double dy) { x += dx; y += dy; }
    // Compares exactly, with no tolerance, so results that differ by rounding are unequal.
    bool equals(const Point& p) const { return x == p.x && y == p.y; }
    bool operator==(const Point& p) const { return equals(p); }
    // Scales the segment (0,0)-(x,y) to the given length.
    void normalize(double thickness) {
        // The length is taken once, before x changes. (3, 4) normalized to 10 becomes (6, 8); a
        // zero vector has no direction and stays as it is.
        double len = length();
        if (len > 0) { x = x / len * thickness; y = y / len * thickness; }
    }
    static double distance(const Point& a, const Point& b) { return a.subtract(b).length(); }
    // The runtime's interpolate: f = 1 gives a, f = 0 gives b.
    static Point interpolate(const Point& a, const Point& b, double f) {
        // f is not clamped, so values outside 0 to 1 extrapolate beyond the two points.
        return {b.x + f * (a.x - b.x), b.y + f * (a.y - b.y)};
    }
    // The angle is in radians.
    static Point polar(double len, double angle) { return {len * std::cos(angle), len * std::sin(angle)}; }
    std::string toString() const;
};

}  // namespace runtime
