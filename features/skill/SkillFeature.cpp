// The skill feature's module: what it installs at start-up.
#include "features/skill/Module/skill/SkillAnswers.h"
#include "features/skill/Module/skill/control/SkillCtrl.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/visits/SkillStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::skill {
namespace {

// Each callback looks up its singleton when the main screen reaches the step, so installing the
// steps sends no request by itself.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // Fetching the instance is the whole step; the request for skill data is a separate step,
    // installed next.
    MainHooks::install(MainStep::SkillCtrl, [] { control::SkillCtrl::getInstance(); });
    MainHooks::install(MainStep::SkillCtrl_reqeustSkillInfo,
                       [] { control::SkillCtrl::getInstance()->reqeustSkillInfo(); });
    MainHooks::install(MainStep::TalentController_toGetTalentList,
                       [] { control::TalentController::getInstance()->toGetTalentList(); });
    MainHooks::install(MainStep::Talentmanager_dispose, [] { manager::Talentmanager::getInstance()->dispose(); });
}

}  // namespace
}  // namespace Module::skill

// Runs the feature's registrations at start-up; the requests for skill info and the talent list
// wait for their main-screen steps.
VELMORA_FEATURE_MODULE(skill) {
    Module::skill::installMainScreenSteps();
    Module::skill::provideSkillAnswers();
    Module::skill::visits::addTourStops();
}
