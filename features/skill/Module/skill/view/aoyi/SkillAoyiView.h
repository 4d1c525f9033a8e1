#pragma once
// The ultimate skill page (84): teaches the offered ultimate skill to a hero.
#include <string>

#include "features/skill/Module/skill/view/SkillOfferPage.h"

namespace Module::skill::view::aoyi {

class SkillAoyiView : public SkillOfferPage {
public:
    static constexpr const char* NOTE = "_N_Label_dzjn_sm";

    SkillAoyiView() : SkillOfferPage(SkillOfferKind::AOYI) { init(); }
    std::string className() const override { return "SkillAoyiView"; }

protected:
    // The leader skill note does not belong on this page.
    void afterInitView() override;
};

}  // namespace Module::skill::view::aoyi
