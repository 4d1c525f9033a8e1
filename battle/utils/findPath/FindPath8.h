#pragma once
// Eight-direction A* over a grid of cells. Straight steps cost 10, diagonal 14,
// the estimate is the Manhattan distance times 10; a diagonal squeezing between
// two blocked cells costs 10000 more but stays possible. The neighbour order, the
// open-list order and the end rule decide which of several equal ways is found.
#include <cstdint>
#include <vector>

#include "battle/utils/findPath/IFindPath.h"
#include "battle/utils/findPath/NodeVo.h"

namespace utils::findPath {

class FindPath8 : public IFindPath {
public:
    static constexpr int32_t BLOCK_ROAD = 0;
    static constexpr int32_t BLOCK_NOROAD = 1;
    static constexpr int32_t BLOCK_MASK = 2;
    static constexpr uint32_t S_VALUE = 10;
    static constexpr uint32_t D_VALUE = 14;

    // Rows of cell values; the first row gives the width, shorter rows read as 0.
    explicit FindPath8(const std::vector<std::vector<int32_t>>& grid);

    const PathList& path() const override { return _path; }
    // Cells from start to end inclusive; empty when they are the same cell or no
    // way exists; nullopt when either end is blocked or off the grid.
    PathList find(const runtime::Point& start, const runtime::Point& end) override;
    // The last found path with at most one point dropped between kept points.
    PathList optimizePath() const;
    // Straight, diagonal or bent walk; appends the cells passed to path(), or
    // leaves an empty list when a cell is blocked.
    void find_ex(const runtime::Point& start, const runtime::Point& end);

    int32_t RowNum() const { return _h; }
    int32_t ColumnNum() const { return _w; }
    // Off-grid cells are not walkable.
    bool IsNodeWalkable(int32_t x, int32_t y) const;
    void dispose();

private:
    NodeVo* node(int32_t x, int32_t y);
    // Cell value for the walk checks; off-grid cells count as open.
    int32_t valueAt(int32_t x, int32_t y) const;
    bool blockedAt(int32_t x, int32_t y) const { return valueAt(x, y) == BLOCK_NOROAD; }
    void ghf(NodeVo& n) const;
    void addToOpen(NodeVo* n);
    void addAndSortArray(int32_t lo, int32_t hi, NodeVo* n);
    int32_t getNodeIndex(const NodeVo& n) const;
    void count(NodeVo* n, NodeVo* current);
    void drawPath();

    int32_t _curMark = 10;
    int32_t _w = 0;
    int32_t _h = 0;
    std::vector<NodeVo> _nodes;  // row-major, _w per row
    std::vector<NodeVo*> _open;  // f descending: the smallest f is last
    NodeVo* _starPoint = nullptr;
    NodeVo* _endPoint = nullptr;
    PathList _path{std::vector<runtime::Point>{}};
};

}  // namespace utils::findPath
