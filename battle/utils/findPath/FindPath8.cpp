/*
 * Searches a grid for a way between two cells and can then thin it out or walk a simple line
 * instead. find() expands the cheapest open node, count() prices its neighbours and keeps _open
 * sorted, and drawPath() follows the parent links back from the end. The result stays in _path,
 * which optimizePath() reads and find_ex() appends to. Open and closed marks hold the number of
 * the current search, so nodes need no reset between searches.
 */
#include "battle/utils/findPath/FindPath8.h"

#include <algorithm>
#include <cstdlib>

#include "battle/utils/findPath/Diagonal.h"
#include "core/Config/LanguageConfig.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace utils::findPath {

using runtime::Point;
using runtime::toInt32;

FindPath8::FindPath8(const std::vector<std::vector<int32_t>>& grid) {
    _h = int32_t(grid.size());
    _w = grid.empty() ? 0 : int32_t(grid[0].size());
    // _open, the parent links and both end pointers point into _nodes, so it must not grow after
    // construction.
    _nodes.reserve(size_t(_w) * size_t(_h));
    for (int32_t y = 0; y < _h; ++y) {
        const auto& row = grid[size_t(y)];
        for (int32_t x = 0; x < _w; ++x)
            _nodes.emplace_back(x, y, size_t(x) < row.size() ? row[size_t(x)] : 0);
    }
}

NodeVo* FindPath8::node(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return nullptr;
    return &_nodes[size_t(y) * size_t(_w) + size_t(x)];
}

// Off-grid cells read as open so that find_ex can test the corners of a cell on the border, such
// as (0,-1) beside (0,0), without refusing the walk.
int32_t FindPath8::valueAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return BLOCK_ROAD;
    return _nodes[size_t(y) * size_t(_w) + size_t(x)].value;
}

bool FindPath8::IsNodeWalkable(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return false;
    return valueAt(x, y) != BLOCK_NOROAD;
}

PathList FindPath8::find(const Point& start, const Point& end) {
    _starPoint = node(toInt32(start.x), toInt32(start.y));
    _endPoint = node(toInt32(end.x), toInt32(end.y));
    // Dropped first, so a refused search leaves nullopt; from emplace() on, a failure leaves an
    // empty list.
    _path.reset();
    if (!_endPoint || _endPoint->value == BLOCK_NOROAD) return _path;
    if (!_starPoint || _starPoint->value == BLOCK_NOROAD) return _path;
    _path.emplace();
    _open.clear();
    // Makes the marks of every earlier search stale at once.
    ++_curMark;
    if (_starPoint == _endPoint) return _path;
    // Costs are counted from the start's g; starting at 0 keeps a long-lived
    // finder from accumulating towards overflow and changes no comparison.
    _starPoint->g = 0;

    NodeVo* current = _starPoint;
    NodeVo* around[8];
    for (;;) {
        current->block = _curMark;
        current->open = 0;
        const int32_t x = current->x, y = current->y;
        // These edge tests keep node() from returning null, so the neighbours are used unchecked.
        const bool top = y > 0, bottom = y < _h - 1, left = x > 0, right = x < _w - 1;
        int n = 0;
        if (top && right) around[n++] = node(x + 1, y - 1);
        if (bottom) around[n++] = node(x, y + 1);
        if (top && left) around[n++] = node(x - 1, y - 1);
        if (left) around[n++] = node(x - 1, y);
        if (bottom && left) around[n++] = node(x - 1, y + 1);
        if (top) around[n++] = node(x, y - 1);
        if (bottom && right) around[n++] = node(x + 1, y + 1);
        if (right) around[n++] = node(x + 1, y);
        for (int i = 0; i < n; ++i) {
            NodeVo* next = around[i];
            // The search ends once the end cell is next to the current one. The end never enters
            // _open, and the cost of the last step is not weighed.
            if (next == _endPoint) {
                _endPoint->parent = current;
                drawPath();
                return _path;
            }
            if (next->value == BLOCK_ROAD || next->value == BLOCK_MASK) count(next, current);
        }
        if (_open.empty()) return _path;
        current = _open.back();
        _open.pop_back();
    }
}

// From g = 20 a straight step gives 30 and a diagonal one 34, or 10034 when both flanking cells
// are blocked. A node already open is repriced when the new g is lower or equal, so on a tie the
// later parent wins.
void FindPath8::count(NodeVo* n, NodeVo* c) {
    if (n->block == _curMark) return;
    const bool diagonal = n->x != c->x && n->y != c->y;
    int32_t g = c->g + int32_t(S_VALUE);
    if (diagonal) {
        g += int32_t(D_VALUE - S_VALUE);
        if (valueAt(c->x, n->y) == BLOCK_NOROAD && valueAt(n->x, c->y) == BLOCK_NOROAD) g += 10000;
    }
    if (n->open == _curMark) {
        if (n->g < g) return;
        const bool last = _open.back() == n;
        // Looked up before g changes, because the search relies on the f by which the node was
        // sorted.
        const int32_t at = last ? -1 : getNodeIndex(*n);
        n->g = g;
        ghf(*n);
        n->parent = c;
        // f can only have fallen or stayed, so the last node is still in place; the check confirms
        // that order.
        if (last) {
            if (_open.size() >= 2 && _open[_open.size() - 2]->f < n->f) throw runtime::Error("last wrong");
            return;
        }
        _open.erase(_open.begin() + at);
        // With f no higher than before, the node belongs at its old index or later, so the search
        // starts there.
        addAndSortArray(at, int32_t(_open.size()) - 1, n);
        return;
    }
    n->g = g;
    ghf(*n);
    n->parent = c;
    addToOpen(n);
}

void FindPath8::ghf(NodeVo& n) const {
    // One diagonal step away is estimated at 20 though it costs 14, so the search leans towards
    // the end and need not find the cheapest way.
    n.h = (std::abs(n.x - _endPoint->x) + std::abs(n.y - _endPoint->y)) * 10;
    n.f = n.g + n.h;
}

void FindPath8::addToOpen(NodeVo* n) {
    n->open = _curMark;
    // addAndSortArray reads _open[lo], so it needs at least one entry.
    if (_open.empty()) _open.push_back(n);
    else addAndSortArray(0, int32_t(_open.size()) - 1, n);
}

// Binary search in descending f. Putting 40 into 60, 50, 40, 30 moves lo to 2, then 3; 40 is above
// 30, so it goes in at index 3.
void FindPath8::addAndSortArray(int32_t lo, int32_t hi, NodeVo* n) {
    while (lo < hi) {
        const int32_t mid = (lo + hi) >> 1;
        if (n->f <= _open[size_t(mid)]->f) lo = mid + 1;
        else hi = mid - 1;
    }
    // After every node of equal f, so the newest of a tie is taken first.
    const int32_t at = n->f <= _open[size_t(lo)]->f ? lo + 1 : lo;
    _open.insert(_open.begin() + at, n);
}

int32_t FindPath8::getNodeIndex(const NodeVo& n) const {
    const int32_t len = int32_t(_open.size());
    auto same = [&](int32_t i) { return _open[size_t(i)]->x == n.x && _open[size_t(i)]->y == n.y; };
    int32_t lo = 0, hi = len - 1;
    while (lo < hi) {
        const int32_t mid = (lo + hi) >> 1;
        if (same(mid)) return mid;
        if (n.f < _open[size_t(mid)]->f) lo = mid + 1;
        else hi = mid - 1;
    }
    // Entries before lo have a larger f, so in a sorted list the node is at lo or later. The scan
    // passes through nodes of equal f, telling them apart by their cell.
    for (int32_t i = lo; i < len && n.f <= _open[size_t(i)]->f; ++i)
        if (same(i)) return i;
    for (int32_t i = lo - 1; i >= 0 && n.f >= _open[size_t(i)]->f; --i)
        if (same(i)) return i;
    throw runtime::Error(Config::LanguageConfig::textOrNumber(4));
}

void FindPath8::drawPath() {
    auto& path = *_path;
    // Stops at the start itself, since the start may still carry a parent from an earlier search.
    for (NodeVo* n = _endPoint; n && n != _starPoint; n = n->parent) path.emplace_back(n->x, n->y);
    path.emplace_back(_starPoint->x, _starPoint->y);
    std::reverse(path.begin(), path.end());
}

// Keeps a point when the line from the anchor is blocked or on the second check since the last
// kept point. On a clear path P0 to P4 the result is P0, P1, P3, P4. The stored path is unchanged.
PathList FindPath8::optimizePath() const {
    if (!_path) return std::nullopt;
    const auto& path = *_path;
    if (path.empty()) return std::vector<Point>{};
    std::vector<Point> result{path[0]};
    Point anchor = path[0];
    int checks = 0;
    for (size_t t = 1; t < path.size(); ++t) {
        ++checks;
        bool clear = true;
        // On an exact diagonal the cells include both flanks, so one blocked corner is enough to
        // refuse the shortcut.
        for (const Point& cell : Diagonal::each(anchor, path[t]))
            if (blockedAt(toInt32(cell.x), toInt32(cell.y))) { clear = false; break; }
        if (clear && checks <= 1) continue;
        if (t <= 1) continue;
        anchor = path[t - 1];
        result.push_back(anchor);
        checks = 0;
    }
    result.push_back(path.back());
    return result;
}

// Picks one of four walks by the signs and sizes of the two spans. The straight and exact diagonal
// walks stop before the end cell, neither testing nor adding it; the bent walk includes it. When
// start and end are the same cell, nothing is added.
void FindPath8::find_ex(const Point& start, const Point& end) {
    const int32_t sx = toInt32(start.x), sy = toInt32(start.y);
    const int32_t ex = toInt32(end.x), ey = toInt32(end.y);
    const int32_t ux = ex > sx ? 1 : ex < sx ? -1 : 0;
    const int32_t uy = ey > sy ? 1 : ey < sy ? -1 : 0;
    const int32_t dx = std::abs(ex - sx), dy = std::abs(ey - sy);
    // After a refused find there is no list; the walk starts a fresh one.
    if (!_path) _path.emplace();
    auto& path = *_path;
    // Empties the whole list, including points that were there before this walk.
    auto fail = [&] { _path.emplace(); };
    auto add = [&](int32_t x, int32_t y) { path.emplace_back(x, y); };

    if (sx == ex) {
        for (int32_t y = sy; y != ey; y += uy) {
            if (blockedAt(sx, y)) return fail();
            add(sx, y);
        }
        return;
    }
    if (sy == ey) {
        for (int32_t x = sx; x != ex; x += ux) {
            if (blockedAt(x, sy)) return fail();
            add(x, sy);
        }
        return;
    }
    if (dx == dy) {
        auto both = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) { return blockedAt(ax, ay) && blockedAt(bx, by); };
        for (int32_t x = sx, y = sy; x != ex && y != ey; x += ux, y += uy) {
            // Refuses a cell when a blocked neighbour above or below meets a blocked one to the
            // left or right, whatever the direction of travel.
            if (blockedAt(x, y) || both(x, y - 1, x + 1, y) || both(x, y + 1, x + 1, y) ||
                both(x, y - 1, x - 1, y) || both(x, y + 1, x - 1, y))
                return fail();
            add(x, y);
        }
        return;
    }
    // Goes diagonally for the shorter span, then straight. From (0,0) to (1,3) it adds (0,0),
    // (1,1), then (1,1), (1,2), (1,3): the straight part begins on the turning cell.
    const int32_t steps = std::min(dx, dy);
    for (int32_t k = 0; k <= steps; ++k) {
        const int32_t x = sx + k * ux, y = sy + k * uy;
        if (blockedAt(x, y) || (blockedAt(x + ux, y) && blockedAt(x, y + uy))) return fail();
        add(x, y);
    }
    if (dy > dx) {
        for (int32_t y = sy + dx * uy;; y += uy) {
            if (blockedAt(ex, y)) return fail();
            add(ex, y);
            if (y == ey) break;
        }
    } else {
        for (int32_t x = sx + dy * ux;; x += ux) {
            if (blockedAt(x, ey)) return fail();
            add(x, ey);
            if (x == ex) break;
        }
    }
}

void FindPath8::dispose() {
    for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it) it->dispose();
    _nodes.clear();
    _open.clear();
    // These pointers led into the cleared nodes. With the size at 0, node() returns null, so a
    // later find() gives nullopt.
    _starPoint = _endPoint = nullptr;
    _w = _h = 0;
}

}  // namespace utils::findPath
