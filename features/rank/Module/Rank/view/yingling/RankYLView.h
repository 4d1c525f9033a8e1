#pragma once
// The hero ranking page (key 80): the heroes of the last 1304 reply.
#include <cstdint>
#include <string>

#include "features/rank/Module/Rank/view/RankPageBase.h"

namespace Module::Rank::view::yingling {

class RankYLView : public RankPageBase {
public:
    static constexpr int32_t KEY = 80;
    static constexpr int32_t TEXT_LABEL = 358;

    RankYLView();
    std::string className() const override { return "RankYLView"; }
};

}  // namespace Module::Rank::view::yingling
