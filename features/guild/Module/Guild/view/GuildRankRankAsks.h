#pragma once
// What the guild members page asks the rankings: to hide the ranking-race
// controls its layout shares with the ranking screens.
#include "services/common/Seams/Seam.h"

namespace GameBase::WindowMgr::view {
class BaseView;
}

namespace Module::Guild::view {

struct GuildRankRankAsks {
    static constexpr const char* NAME = "GuildRankRankAsks";
    virtual ~GuildRankRankAsks() = default;
    virtual void hideChongBangBtn(GameBase::WindowMgr::view::BaseView&) {
        ::common::Seams::unanswered(NAME, "hideChongBangBtn");
    }
};

}  // namespace Module::Guild::view
