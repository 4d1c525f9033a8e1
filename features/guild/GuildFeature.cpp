// The guild feature's module: what it installs at start-up.
#include <string>
#include <vector>

#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/visits/GuildActionStops.h"
#include "features/guild/visits/GuildStops.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerGuildAsks.h"
#include "features/social/GameBase/chat/control/ChatViewCtrGuildAsks.h"
#include "login/GameBase/Login/controller/LoginGuildAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "ui/Module/sysTips/SysGuildAsks.h"
#include "ui/Module/sysTips/tips/AwardTip2Asks.h"

namespace Module::Guild {
namespace {

// The hero pages see the running loans of the guild's help.
class HeroStoreAnswers : public YingLingNew::Start::model::YLStartManagerGuildAsks {
public:
    // Looks the hero up in the guild's help record and repacks it in the shape the hero pages
    // know, so that they need no guild types. The id is narrowed to the 32-bit key the manager
    // takes.
    GuildHelp guildHelpInfo(Socket::MercId id) override {
        const auto vo = model::GuildManager::getInstance()->getHelpInfo(static_cast<int32_t>(id));
        GuildHelp help{vo.time, vo.name, {}};
        // The time text is worked out just for a positive time; with 0 or less it stays empty, so
        // a reader can take an empty text as no running loan.
        if (help.time > 0) help.timeStr = vo.timeStr();
        return help;
    }
};

}  // namespace
}  // namespace Module::Guild

namespace Module::Guild {
namespace {

// Puts the guild's callbacks on the main screen's named steps. Each lambda fetches its singleton
// when the step runs, so installing them here creates no controller or model.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // Fetching the instance is the whole step: the constructor subscribes the guild pages to their
    // open notices.
    MainHooks::install(MainStep::GuildContentCtrl, [] { controller::GuildContentCtrl::getInstance(); });
    MainHooks::install(MainStep::GuildController_init, [] { controller::GuildController::getInstance()->init(); });
    // The argument is the number of notice entries asked for, here five; the answer arrives in
    // GuildController::handle1155.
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

namespace Module::Guild {
namespace {

// The system controller, the help-request tip and the chat reach the guild's
// controller and model.
class GuildAnswers : public sysTips::SysGuildAsks,
                     public sysTips::tips::AwardTip2Asks,
                     public GameBase::chat::control::ChatViewCtrGuildAsks {
public:
    // This and the calls below forward straight to the controller or the model and keep no state
    // here, so one object can serve all three interfaces.
    void exitGuild() override { controller::GuildController::getInstance()->exitGuild(); }
    void answerHelp(int32_t answer, int32_t accountId) override {
        controller::GuildController::getInstance()->toAcceptOrRejectHelp(answer, accountId);
    }
    bool hasGuild() override { return model::GuildManager::getInstance()->hasGuild(); }
    void openJoinGuild() override { controller::GuildController::getInstance()->openJoinGuild(); }
    void send1136(const std::string& text) override { controller::GuildController::getInstance()->send1136(text); }
    void send1130() override { controller::GuildController::getInstance()->send1130(); }
    void send1122(const std::vector<int32_t>& ids) override {
        controller::GuildController::getInstance()->send1122(ids);
    }
    void send1125(const std::vector<int32_t>& ids) override {
        controller::GuildController::getInstance()->send1125(ids);
    }
    // Without a membership record the call time reads 0, the same as a record whose time is 0.
    double callTime() override {
        const auto& info = model::GuildManager::getInstance()->helpInfo();
        return info ? static_cast<double>(info->h_callTime) : 0;
    }
    // Gives an empty string until the membership record has arrived, in step with callTime giving
    // 0.
    std::string callTimeText() override {
        const auto& info = model::GuildManager::getInstance()->helpInfo();
        return info ? info->timeStr() : std::string();
    }
};

}  // namespace
}  // namespace Module::Guild

// Runs the feature's wiring: main screen steps, tour stops, then the answers other features ask
// for through seams. A feature on the far side knows just the interface, which keeps it free of
// guild headers.
VELMORA_FEATURE_MODULE(guild) {
    Module::Guild::installMainScreenSteps();
    Module::Guild::visits::addTourStops();
    Module::Guild::visits::addActionStops();
    common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerGuildAsks>::provide(
        std::make_shared<Module::Guild::HeroStoreAnswers>());
    common::Seams::Seam<GameBase::Login::controller::LoginGuildAsks>::provide(
        std::make_shared<Module::Guild::LoginGuildAnswers>());
    // A single object is provided under three interfaces. Each seam receives a shared pointer to
    // its own base, and together they share ownership of the one object.
    auto answers = std::make_shared<Module::Guild::GuildAnswers>();
    common::Seams::Seam<Module::sysTips::SysGuildAsks>::provide(answers);
    common::Seams::Seam<Module::sysTips::tips::AwardTip2Asks>::provide(answers);
    common::Seams::Seam<GameBase::chat::control::ChatViewCtrGuildAsks>::provide(answers);
}
