/*
 * Lists the cells under a segment by walking its longer axis one cell at a time. The ends are
 * first ordered from left to right, and `up` tells whether y grows along that walk. Equal spans
 * take a branch of their own, so the slope below is less than 1 and its divisor is not 0.
 */
#include "battle/utils/findPath/Diagonal.h"

#include <cmath>

#include "platform/runtime/lang/Convert.h"

namespace utils::findPath {

using runtime::Point;
using runtime::toInt32;

std::vector<Point> Diagonal::each(const Point& a, const Point& b) {
    std::vector<Point> out;
    const bool up = (a.x < b.x) == (a.y < b.y);
    const Point& l = a.x < b.x ? a : b;
    const Point& r = a.x < b.x ? b : a;
    const int32_t x0 = toInt32(l.x);
    const int32_t y0 = toInt32(l.y);
    const int32_t dx = toInt32(r.x - x0);
    const int32_t dy = toInt32(std::fabs(r.y - y0));
    auto rowAt = [&](int32_t k) { return up ? y0 + k : y0 - k; };

    if (dx == dy) {
        for (int32_t i = 0; i <= dx; ++i) {
            out.emplace_back(x0 + i, rowAt(i));
            // From (0,0) to (1,1) this gives (0,0), (1,0), (1,1), (0,1).
            if (i > 0) out.emplace_back(x0 + i - 1, rowAt(i));
            if (i < dx) out.emplace_back(x0 + i + 1, rowAt(i));
        }
        return out;
    }
    out.emplace_back(x0, y0);
    const bool shallow = dy < dx;
    const int32_t len = shallow ? dx : dy;
    const double s = shallow ? double(dy) / dx : double(dx) / dy;
    int32_t k = 0;
    for (int32_t o = 1; o <= len; ++o) {
        // n and m are the segment's offsets on the shorter axis at the two edges of cell o. If m
        // has left row k, the cell in the next row is added too. From (0,0) to (2,1), o = 1 gives
        // 0.25 and 0.75, so (1,0) and (1,1); o = 2 gives only (2,1).
        const double n = s * (o - 0.5);
        const double m = s * (o + 0.5);
        const bool inside = k - 0.5 < m && m < k + 0.5;
        if (!((k - 0.5 < n && n < k + 0.5) || inside)) continue;
        auto add = [&] {
            if (shallow) out.emplace_back(x0 + o, rowAt(k));
            else out.emplace_back(x0 + k, rowAt(o));
        };
        add();
        if (!inside) {
            ++k;
            add();
        }
    }
    return out;
}

}  // namespace utils::findPath
