#pragma once
// What a reward icon asks of the equipment feature when tapped: set the item
// its comparison window shows. Unanswered: nothing is set.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::view::ui {

struct GoodsIconAsks {
    static constexpr const char* NAME = "GoodsIconAsks";
    virtual ~GoodsIconAsks() = default;

    virtual void compareTarget(int32_t /*itemId*/) { ::common::Seams::unanswered(NAME, "compareTarget"); }
};

}  // namespace GameBase::MinorFight::view::ui
