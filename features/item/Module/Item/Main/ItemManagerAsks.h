#pragma once
// What the item store asks of the treasures: the definition ids of the
// treasures that only serve as experience food. Unanswered: there are none.
#include <cstdint>
#include <vector>

#include "services/common/Seams/Seam.h"

namespace Module::Item::Main {

struct ItemManagerAsks {
    static constexpr const char* NAME = "ItemManagerAsks";
    virtual ~ItemManagerAsks() = default;

    virtual std::vector<int32_t> expCards() {
        ::common::Seams::unanswered(NAME, "expCards");
        return {};
    }
};

}  // namespace Module::Item::Main
