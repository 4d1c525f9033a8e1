#pragma once
// The personal ranking page (key 83): the players of the guild model's last 1302.
#include <cstdint>
#include <string>

#include "features/rank/Module/Rank/view/RankPageBase.h"

namespace Module::Rank::view::person {

class RankPersonView : public RankPageBase {
public:
    static constexpr int32_t KEY = 83;
    static constexpr int32_t TEXT_LABEL = 359;

    RankPersonView();
    std::string className() const override { return "RankPersonView"; }
};

}  // namespace Module::Rank::view::person
