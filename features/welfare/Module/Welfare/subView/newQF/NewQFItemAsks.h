#pragma once
// What a lucky draw cell asks of the equipment screens, which build on the
// welfare feature's neighbours and not on it: the comparison window of an
// equipment prize.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::Welfare::subView::newQF {

struct NewQFItemAsks {
    static constexpr const char* NAME = "NewQFItemAsks";
    virtual ~NewQFItemAsks() = default;

    // Opens the equipment information window on the definition.
    virtual void showEquipCompare(int32_t) { common::Seams::unanswered(NAME, "showEquipCompare"); }
};

}  // namespace Module::Welfare::subView::newQF
