// The settings feature's module: what it installs at start-up.
#include <memory>

#include "battle/GameBase/MinorFight/view/MinorSceneSettingsAsks.h"
#include "core/GameBase/SoundMgr/SoundMgrSettingsAsks.h"
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "features/settings/visits/SettingStops.h"
#include "login/GameBase/logout/controller/LogoutControllerAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Events/GlobalEventCenterSettingsAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::setting {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // Only registered here; the controller is first asked for when the main screen runs this step.
    // The returned instance is dropped, as the call is made just to have it exist.
    MainHooks::install(MainStep::SettingViewCtrl, [] { controller::SettingViewCtrl::getInstance(); });
}

// The one lookup behind the three answer types below. It asks SettingManager on each call and
// keeps no copy, so a switch turned on the settings page counts from the next question on.
int32_t settingValue(const std::string& key) { return model::SettingManager::getInstance().getSettingValue(key); }

// The battle scene reads the skill-effect and dark-screen settings.
struct BattleSceneAnswers : GameBase::MinorFight::view::MinorSceneSettingsAsks {
    // The setting:: qualifier is needed: inside this method the bare name would find the method
    // itself and call it without end.
    int32_t settingValue(const std::string& key) override { return setting::settingValue(key); }
};
// The life cycle's reminder switch and the sound manager's switches are the player's settings.
struct LifeCycleSettingsAnswers : common::Events::GlobalEventCenterSettingsAsks {
    int32_t settingValue(const std::string& key) override { return setting::settingValue(key); }
};
// Every logout and the long-absence reset forget the account's record.
struct LogoutAnswers : GameBase::logout::controller::LogoutControllerAsks {
    // Reaches the same SettingManager instance that the settings page and the lookups above use.
    void clearPrivateSettings() override { model::SettingManager::getInstance().clearPrivateInfo(); }
};
struct SoundSettingsAnswers : GameBase::SoundMgr::SoundMgrSettingsAsks {
    int32_t settingValue(const std::string& key) override { return setting::settingValue(key); }
};

}  // namespace
}  // namespace Module::setting

// Hands the settings to other features through seams, each found by its interface type. Battle,
// sound, logout and the life cycle can therefore ask without including this feature's headers. The
// answer objects hold no state of their own, so one shared instance of each is enough.
VELMORA_FEATURE_MODULE(settings) {
    Module::setting::installMainScreenSteps();
    Module::setting::visits::addTourStops();
    using common::Seams::Seam;
    Seam<GameBase::MinorFight::view::MinorSceneSettingsAsks>::provide(
        std::make_shared<Module::setting::BattleSceneAnswers>());
    Seam<common::Events::GlobalEventCenterSettingsAsks>::provide(
        std::make_shared<Module::setting::LifeCycleSettingsAnswers>());
    Seam<GameBase::SoundMgr::SoundMgrSettingsAsks>::provide(std::make_shared<Module::setting::SoundSettingsAnswers>());
    Seam<GameBase::logout::controller::LogoutControllerAsks>::provide(
        std::make_shared<Module::setting::LogoutAnswers>());
}
