/*
 * Registers four named steps with the main screen's hooks; each lambda looks up its singleton when
 * the step runs, not when it is installed.
 */
#include "features/skill/Module/skill/MainScreenSteps.h"

#include "features/skill/Module/skill/control/SkillCtrl.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::skill {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // Fetching the instance is enough here: the SkillCtrl constructor subscribes its message
    // handler and its event listeners.
    MainHooks::install("SkillCtrl", [] { control::SkillCtrl::getInstance(); });
    MainHooks::install("SkillCtrl.reqeustSkillInfo", [] { control::SkillCtrl::getInstance()->reqeustSkillInfo(); });
    MainHooks::install("TalentController.toGetTalentList",
                       [] { control::TalentController::getInstance()->toGetTalentList(); });
    MainHooks::install("Talentmanager.dispose", [] { manager::Talentmanager::getInstance()->dispose(); });
}

}  // namespace Module::skill
