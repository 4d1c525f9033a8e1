#pragma once
// What the home page asks the hero roster: the line-ups, the cost, the hero
// points, the companion slots, the picker's purpose; counts CailiaoNew.
// Nothing there without an answer.
#include <optional>
#include <vector>

#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageHeroAsks {
    static constexpr const char* NAME = "MainpageHeroAsks";
    virtual ~MainpageHeroAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
    // The heroes whose isChuZhan is `team` (1 battle, 2 companions), any order.
    virtual std::vector<LineUpHero> teamMember(int32_t /*team*/) {
        common::Seams::unanswered(NAME, "teamMember");
        return {};
    }
    virtual int32_t nowCost() {
        common::Seams::unanswered(NAME, "nowCost");
        return 0;
    }
    virtual int32_t costByLv(int32_t /*level*/) {
        common::Seams::unanswered(NAME, "costByLv");
        return 0;
    }
    virtual int32_t heroPoint() {
        common::Seams::unanswered(NAME, "heroPoint");
        return 0;
    }
    virtual int32_t newHeroes() {
        common::Seams::unanswered(NAME, "newHeroes");
        return 0;
    }
    // The account level that opens a companion slot; none without a row.
    virtual std::optional<int32_t> mateSlotLevel(int32_t /*slot*/) {
        common::Seams::unanswered(NAME, "mateSlotLevel");
        return std::nullopt;
    }
    // Set when a level-up opened a companion slot.
    virtual bool mateBlick() {
        common::Seams::unanswered(NAME, "mateBlick");
        return false;
    }
    // The hero picker's purpose.
    virtual void setSelectType(int32_t /*type*/) { common::Seams::unanswered(NAME, "setSelectType"); }
};

}  // namespace Module::mainpage::controller
