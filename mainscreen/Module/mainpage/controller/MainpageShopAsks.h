#pragma once
// What the home page asks the shops: the mystery shop's list, asked for each
// time the page is shown; counts SmShopGoods, InvestReward, InvestActivity,
// InvestHasPlan and HappyChargeCanGet. Nothing sent, 0 without an answer.
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageShopAsks {
    static constexpr const char* NAME = "MainpageShopAsks";
    virtual ~MainpageShopAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
    virtual void requestShopList() { common::Seams::unanswered(NAME, "requestShopList"); }
};

}  // namespace Module::mainpage::controller
