#pragma once
// The fight-point ranking page (key 90): the players of the last 1305 reply.
#include <cstdint>
#include <string>

#include "features/rank/Module/Rank/view/RankPageBase.h"

namespace Module::Rank::view::fightPoint {

class RankFPView : public RankPageBase {
public:
    static constexpr int32_t KEY = 90;
    static constexpr int32_t TEXT_LABEL = 364;

    RankFPView();
    std::string className() const override { return "RankFPView"; }
};

}  // namespace Module::Rank::view::fightPoint
