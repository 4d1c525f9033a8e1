#pragma once
// What the home page asks the guild battle: its manager's flags (result seen,
// rules seen); counts GuildBossFight and GuildBattleOpen. False, nothing kept,
// 0 without an answer.
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageGuildBattleAsks {
    static constexpr const char* NAME = "MainpageGuildBattleAsks";
    virtual ~MainpageGuildBattleAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
    virtual bool guildBattleViewResult() {
        common::Seams::unanswered(NAME, "guildBattleViewResult");
        return false;
    }
    virtual void setGuildBattleViewResult(bool /*seen*/) {
        common::Seams::unanswered(NAME, "setGuildBattleViewResult");
    }
    virtual bool guildBattleViewRule() {
        common::Seams::unanswered(NAME, "guildBattleViewRule");
        return false;
    }
    virtual void setGuildBattleViewRule(bool /*seen*/) { common::Seams::unanswered(NAME, "setGuildBattleViewRule"); }
};

}  // namespace Module::mainpage::controller
