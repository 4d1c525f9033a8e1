#pragma once
// What the trial's drop preview asks of the equipment feature when an item is
// touched: set the item its information window shows. Unanswered: nothing is set.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::bosstest::view {

struct BossTestDiaoLuoViewAsks {
    static constexpr const char* NAME = "BossTestDiaoLuoViewAsks";
    virtual ~BossTestDiaoLuoViewAsks() = default;

    virtual void compareTarget(int32_t /*itemId*/) { ::common::Seams::unanswered(NAME, "compareTarget"); }
};

}  // namespace Module::bosstest::view
