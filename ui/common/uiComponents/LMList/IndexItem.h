#pragma once
// One entry of a virtualised list that has, or waits for, a renderer. A plain
// value, so queueing entries while scrolling allocates nothing.
#include <cstdint>
#include <memory>

#include "platform/runtime/lang/Value.h"

namespace engine::display {
class DisplayObject;
}

namespace common::uiComponents::LMList {

struct IndexItem {
    int32_t Index = 0;
    std::shared_ptr<engine::display::DisplayObject> DisplayItem;
    runtime::Value Data = nullptr;
};

}  // namespace common::uiComponents::LMList
