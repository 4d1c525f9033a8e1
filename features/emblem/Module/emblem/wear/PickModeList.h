#pragma once
// A list of hero cells that marks the hero picked for one picker purpose: the
// cells ask their parent list for it. The emblem hero strip and the fairies'
// hero strip share it.
#include <cstdint>

namespace Module::emblem::wear {

class PickModeList {
public:
    virtual ~PickModeList() = default;
    // The hero picker's purpose whose pick the cells mark; 0 marks nothing.
    virtual int32_t pickMode() const = 0;
};

}  // namespace Module::emblem::wear
