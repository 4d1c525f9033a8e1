#pragma once
// One cell of the path finder's grid, reused by every search.
#include <cstdint>

namespace utils::findPath {

class NodeVo {
public:
    NodeVo(double x, double y, double value) { startup(x, y, value); }
    void startup(double x, double y, double value);
    void dispose();

    int32_t x = 0;
    int32_t y = 0;
    int32_t value = 0;
    // Equal to the finder's search mark while closed / open in the current search.
    int32_t block = 0;
    int32_t open = 0;
    int32_t g = 0;
    int32_t h = 0;
    int32_t f = 0;
    NodeVo* parent = nullptr;
};

}  // namespace utils::findPath
