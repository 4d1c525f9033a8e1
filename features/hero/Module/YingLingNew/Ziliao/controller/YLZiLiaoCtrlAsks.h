#pragma once
// What the hero details window's controller asks of hero growth: set the
// level-up screens' mode while details are shown over them. Unanswered:
// nothing is set.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::Ziliao::controller {

struct YLZiLiaoCtrlAsks {
    static constexpr const char* NAME = "YLZiLiaoCtrlAsks";
    virtual ~YLZiLiaoCtrlAsks() = default;

    virtual void setShengJiType(int32_t /*type*/) { ::common::Seams::unanswered(NAME, "setShengJiType"); }
};

}  // namespace Module::YingLingNew::Ziliao::controller
