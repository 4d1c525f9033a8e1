#pragma once
// What the home page asks the welfare feature: the running activities with a
// home-page icon; counts WelfareBoxAwards, FirstCharge and DoubleChargeRunning.
// None, 0 without an answer.
#include <vector>

#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageWelfareAsks {
    static constexpr const char* NAME = "MainpageWelfareAsks";
    virtual ~MainpageWelfareAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
    virtual std::vector<MainpageHD> mainpageHDs() {
        common::Seams::unanswered(NAME, "mainpageHDs");
        return {};
    }
};

}  // namespace Module::mainpage::controller
