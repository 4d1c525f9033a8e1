// The guild feature's module: what it installs at start-up.
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerGuildAsks.h"
#include "login/GameBase/Login/controller/LoginGuildAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::Guild {
namespace {

// The hero pages see the running loans of the guild's help.
class HeroStoreAnswers : public YingLingNew::Start::model::YLStartManagerGuildAsks {
public:
    GuildHelp guildHelpInfo(Socket::MercId id) override {
        const auto vo = model::GuildManager::getInstance()->getHelpInfo(static_cast<int32_t>(id));
        GuildHelp help{vo.time, vo.name, {}};
        if (help.time > 0) help.timeStr = vo.timeStr();
        return help;
    }
};

}  // namespace
}  // namespace Module::Guild

namespace Module::Guild {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::GuildContentCtrl, [] { controller::GuildContentCtrl::getInstance(); });
    MainHooks::install(MainStep::GuildController_init, [] { controller::GuildController::getInstance()->init(); });
    MainHooks::install(MainStep::GuildController_toGetBuildNotic_5,
                       [] { controller::GuildController::getInstance()->toGetBuildNotic(5); });
    MainHooks::install(MainStep::GuildManager_dispose, [] { model::GuildManager::getInstance()->dispose(); });
}

}  // namespace
}  // namespace Module::Guild

namespace Module::Guild {
namespace {

// A re-login on the main screen asks for the guild's help requests again.
class LoginGuildAnswers : public GameBase::Login::controller::LoginGuildAsks {
public:
    void guildHelp() override { controller::GuildController::getInstance()->send1100(); }
};

}  // namespace
}  // namespace Module::Guild

VELMORA_FEATURE_MODULE(guild) {
    Module::Guild::installMainScreenSteps();
    common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerGuildAsks>::provide(
        std::make_shared<Module::Guild::HeroStoreAnswers>());
    common::Seams::Seam<GameBase::Login::controller::LoginGuildAsks>::provide(
        std::make_shared<Module::Guild::LoginGuildAnswers>());
}
