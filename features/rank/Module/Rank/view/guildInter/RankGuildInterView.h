#pragma once
// The guild-internal ranking page (key 82): the members of the guild model's
// last 1301; an empty list says so (text 360) without a place.
#include <cstdint>
#include <string>

#include "features/rank/Module/Rank/view/RankPageBase.h"

namespace Module::Rank::view::guildInter {

class RankGuildInterView : public RankPageBase {
public:
    static constexpr int32_t KEY = 82;
    static constexpr int32_t TEXT_LABEL = 361;
    static constexpr int32_t TEXT_EMPTY = 360;

    RankGuildInterView();
    std::string className() const override { return "RankGuildInterView"; }

protected:
    void showLabels(const Shown& shown) override;
};

}  // namespace Module::Rank::view::guildInter
