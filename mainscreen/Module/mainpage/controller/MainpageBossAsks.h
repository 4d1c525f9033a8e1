#pragma once
// What the home page asks the bosses: counts BossNum and AirBossOpen. 0
// without an answer.
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageBossAsks {
    static constexpr const char* NAME = "MainpageBossAsks";
    virtual ~MainpageBossAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
};

}  // namespace Module::mainpage::controller
