/*
 * Converts a cell's position and value to int32, and resets its search fields while leaving
 * position and value alone.
 */
#include "battle/utils/findPath/NodeVo.h"

#include "platform/runtime/lang/Convert.h"

namespace utils::findPath {

void NodeVo::startup(double x_, double y_, double value_) {
    x = runtime::toInt32(x_);
    y = runtime::toInt32(y_);
    value = runtime::toInt32(value_);
}

void NodeVo::dispose() {
    parent = nullptr;
    block = open = g = h = f = 0;
}

}  // namespace utils::findPath
