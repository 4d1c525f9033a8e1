#pragma once
// The guild ranking page (key 81): the guilds of the guild model's last 1303.
#include <cstdint>
#include <string>

#include "features/rank/Module/Rank/view/RankPageBase.h"

namespace Module::Rank::view::guild {

class RankGuildView : public RankPageBase {
public:
    static constexpr int32_t KEY = 81;
    static constexpr int32_t TEXT_LABEL = 362;

    RankGuildView();
    std::string className() const override { return "RankGuildView"; }
};

}  // namespace Module::Rank::view::guild
