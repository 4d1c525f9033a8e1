#pragma once
// What the home page asks the skills: counts TalentUpgrades. 0 without an answer.
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageSkillAsks {
    static constexpr const char* NAME = "MainpageSkillAsks";
    virtual ~MainpageSkillAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
};

}  // namespace Module::mainpage::controller
