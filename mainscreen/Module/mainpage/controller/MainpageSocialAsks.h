#pragma once
// What the home page asks the social features: counts ChatType3. 0 without an
// answer.
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageSocialAsks {
    static constexpr const char* NAME = "MainpageSocialAsks";
    virtual ~MainpageSocialAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
};

}  // namespace Module::mainpage::controller
