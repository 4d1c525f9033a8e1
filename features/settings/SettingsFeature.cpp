// The settings feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/view/MinorSceneSettingsAsks.h"
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::setting {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::SettingViewCtrl, [] { controller::SettingViewCtrl::getInstance(); });
}

// The battle scene reads the skill-effect and dark-screen settings.
class BattleSceneAnswers : public GameBase::MinorFight::view::MinorSceneSettingsAsks {
public:
    int32_t settingValue(const std::string& key) override {
        return model::SettingManager::getInstance().getSettingValue(key);
    }
};

}  // namespace
}  // namespace Module::setting

VELMORA_FEATURE_MODULE(settings) {
    Module::setting::installMainScreenSteps();
    common::Seams::Seam<GameBase::MinorFight::view::MinorSceneSettingsAsks>::provide(
        std::make_shared<Module::setting::BattleSceneAnswers>());
}
