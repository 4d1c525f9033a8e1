#pragma once
// What the hero roster answers the main screen: the home page's line-ups,
// cost, points and companion slots, the VIP windows' hero definitions and
// details, the level-up prompt's account cost table; and the login's line-up
// mark of a new level. The hero module provides these at start-up.
#include "login/GameBase/Login/controller/LoginHeroAsks.h"
#include "mainscreen/GameBase/role/RoleHeroAsks.h"
#include "mainscreen/GameBase/vip/view/VipHeroAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageHeroAsks.h"

namespace Module::YingLingNew {

struct MainpageHeroAnswers : mainpage::controller::MainpageHeroAsks {
    // CailiaoNew from the material tables; the hero hall's time is not the roster's.
    double count(mainpage::controller::MainpageQuery query) override;
    std::vector<mainpage::controller::LineUpHero> teamMember(int32_t team) override;
    int32_t nowCost() override;
    int32_t costByLv(int32_t level) override;
    int32_t heroPoint() override;
    int32_t newHeroes() override;
    std::optional<int32_t> mateSlotLevel(int32_t slot) override;
    bool mateBlick() override;
    void setSelectType(int32_t type) override;
};

struct VipHeroAnswers : GameBase::vip::view::VipHeroAsks {
    std::optional<Hero> hero(int32_t roleCfg) override;
    void showHero(int32_t roleCfg) override;
    int32_t materialHero(int32_t itemId) override;
};

struct RoleHeroAnswers : GameBase::role::RoleHeroAsks {
    std::optional<CostEntry> upgradeVo(int32_t level) override;
    int32_t power(int32_t from, int32_t to) override;
};

// A level that opens a companion slot marks the home page's line-up button.
struct LoginHeroAnswers : GameBase::Login::controller::LoginHeroAsks {
    static constexpr int32_t MATE_SLOTS = 5;
    void lineupUnlockCheck(int32_t level) override;
};

}  // namespace Module::YingLingNew
