/*
 * An axis-aligned rectangle kept as a corner plus a size, with right and bottom computed on
 * demand. Edge setters therefore adjust the size, which may become negative. The overlap and union
 * operations rely on isEmpty to sort out such rectangles before comparing edges.
 */
#pragma once
#include <string>

#include "platform/runtime/geom/Point.h"

namespace runtime {

// The runtime's rectangle: containment excludes the right and bottom edges.
struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    Rectangle() = default;
    Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // The width must change before x, since it uses the old x. With x = 10 and width = 20,
    // setLeft(15) gives width 15 and the right edge stays at 30.
    void setLeft(double v) { width -= v - x; x = v; }
    void setTop(double v) { height -= v - y; y = v; }
    // Moves the right edge only; a value left of x gives a negative width, which isEmpty reports
    // as empty.
    void setRight(double v) { width = v - x; }
    void setBottom(double v) { height = v - y; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point size() const { return {width, height}; }

    void setTo(double x_, double y_, double w, double h) { x = x_; y = y_; width = w; height = h; }
    void setEmpty() { x = y = width = height = 0; }
    // Written as a negated comparison so that a NaN size also counts as empty.
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    void copyFrom(const Rectangle& r) { *this = r; }
    Rectangle clone() const { return *this; }

    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const {
        if (r.isEmpty()) return false;  // the runtime answers false for an empty rectangle
        // Edges may coincide here, unlike in contains, so a non-empty rectangle contains itself.
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    bool intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }
    // Empty (all zero) when the two do not overlap.
    Rectangle intersection(const Rectangle& r) const {
        if (isEmpty() || r.isEmpty()) return {};
        double l = x > r.x ? x : r.x, t = y > r.y ? y : r.y;
        double rr = right() < r.right() ? right() : r.right();
        double b = bottom() < r.bottom() ? bottom() : r.bottom();
        // Rectangles that only touch along an edge have rr == l or b == t and do not overlap. (0,
        // 0, 10, 10) and (5, 5, 10, 10) give (5, 5, 5, 5).
        if (rr <= l || b <= t) return {};
        return {l, t, rr - l, b - t};
    }
    Rectangle union_(const Rectangle& r) const {
        // An empty operand is skipped, so its position cannot stretch the result; an all-zero
        // rectangle would otherwise pull the union to the origin.
        if (isEmpty()) return r;
        if (r.isEmpty()) return *this;
        double l = x < r.x ? x : r.x, t = y < r.y ? y : r.y;
        double rr = right() > r.right() ? right() : r.right();
        double b = bottom() > r.bottom() ? bottom() : r.bottom();
        return {l, t, rr - l, b - t};
    }
    // Grows both sides about a fixed centre: x = 10, width = 20 inflated by 2 gives x = 8, width =
    // 24. Negative amounts shrink and can leave the rectangle empty.
    void inflate(double dx, double dy) { x -= dx; y -= dy; width += 2 * dx; height += 2 * dy; }
    void offset(double dx, double dy) { x += dx; y += dy; }
    bool equals(const Rectangle& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }
    bool operator==(const Rectangle& r) const { return equals(r); }
    std::string toString() const;
};

}  // namespace runtime
