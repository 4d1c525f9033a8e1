#pragma once
// What the home page asks the tower modes: counts HeroHallLeftTime (hero hall
// entries left) and GemAutoEndTime (the automatic run's last end, in seconds). 0 without
// an answer.
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageTowerAsks {
    static constexpr const char* NAME = "MainpageTowerAsks";
    virtual ~MainpageTowerAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
};

}  // namespace Module::mainpage::controller
