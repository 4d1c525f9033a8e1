#pragma once
// The leader skill page (85): teaches the offered leader skill to a hero.
#include <string>

#include "features/skill/Module/skill/view/SkillOfferPage.h"

namespace Module::skill::view::leader {

class SkillLeadView : public SkillOfferPage {
public:
    static constexpr const char* ATLAS = "main";
    static constexpr const char* TITLE_NOW = "Skill_wz_dqdzjn";
    static constexpr const char* TITLE_OFFER = "Skill_wz_kxxdzjn";

    SkillLeadView() : SkillOfferPage(SkillOfferKind::LEAD) { init(); }
    std::string className() const override { return "SkillLeadView"; }

    void loadBitMap();

protected:
    void afterInitView() override { loadBitMap(); }
};

}  // namespace Module::skill::view::leader
