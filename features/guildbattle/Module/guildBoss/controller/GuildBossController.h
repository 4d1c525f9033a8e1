#pragma once
// The guild boss controller: the slot, boss state, merit, ranking and CD
// requests and their replies, the guild boss screen (a pooled content page)
// with its countdowns on the guild boss clock, the attack and its result, and
// the automatic attack and CD clearing.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::guildBossCmd {
class SCMD1156;
class SCMD1157;
class SCMD1158;
class SCMD1159;
class SCMD1160;
class SCMD1161;
class SCMD1163;
}  // namespace Socket::guildBossCmd
namespace common::uiComponents {
class Alert;
class CloseEvent;
}  // namespace common::uiComponents
namespace Module::guildBoss::view {
class GuildBossView;
}

namespace Module::guildBoss::controller {

class GuildBossController : public MVCBase::MGController {
    VELMORA_SINGLETON(GuildBossController, Shared, getInstance, Account)
public:
    static constexpr int32_t KEY = 1120;
    static constexpr const char* WELFARE_GG_CHANGE = "welfare_gg_change";
    static constexpr int32_t TYPE_GET = 1;
    static constexpr int32_t TYPE_SET = 2;
    static constexpr int32_t TEXT_SET_REFUSED = 1792;
    static constexpr int32_t TEXT_RESULT = 1791;
    static constexpr int32_t TEXT_NO_DIAMONDS = 1138;
    static constexpr int32_t TEXT_CHARGE = 1139;
    static constexpr int32_t TEXT_CANCEL = 1140;
    static constexpr double RESULT_CLOSE_MS = 2000;
    static constexpr double AUTO_CD_AFTER_MS = 3000;
    // Diamonds the automatic clearing needs on hand; the price itself is the server's.
    static constexpr int64_t AUTO_CD_DIAMONDS = 10;
    // The automatic attack goes out on this many qualifying calls after the last.
    static constexpr uint32_t AUTO_FIGHT_EVERY = 10;
    static constexpr int32_t RESTART_TICKS = 10;
    static constexpr int32_t BOSS_TICKS = 30;
    static constexpr int32_t SCORE_TICKS = 100;
    static constexpr const char* CHARGE_EVENT = "evt_show_content_5";
    static constexpr int32_t CHARGE_KEY = 46;

    GuildBossController();
    ~GuildBossController() override;
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    std::string className() const override { return "GuildBossController"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GuildBossController>::endIfCurrent(this); }

    void adjustTabPanel();
    void addTimeListeners();
    void removeTimeListeners();
    void showGuildBossView();
    void testIsStart();

    void toGetServerBossInfo();
    void toFight(int32_t bossId);
    void toGetBossResult();
    void autoClearCD();
    void GoCharge(common::uiComponents::CloseEvent* event);
    void toGetBossScores();
    void toGetBossRank();
    void toGetBossCD();
    void toClearCD();
    void autoFight();
    // Asks for (type 1) or sets (type 2, with the activity id) the time slot.
    void toGetOrSetIndex(int32_t type, int32_t index);
    // The player is no longer in a guild boss scene (a new connection).
    void leftScene();

    void handler1156(const std::shared_ptr<Socket::guildBossCmd::SCMD1156>& msg);
    void handler1157(const std::shared_ptr<Socket::guildBossCmd::SCMD1157>& msg);
    void handler1158(const std::shared_ptr<Socket::guildBossCmd::SCMD1158>& msg);
    void handler1159(const std::shared_ptr<Socket::guildBossCmd::SCMD1159>& msg);
    void handler1160(const std::shared_ptr<Socket::guildBossCmd::SCMD1160>& msg);
    void handler1161(const std::shared_ptr<Socket::guildBossCmd::SCMD1161>& msg);
    void handler1163(const std::shared_ptr<Socket::guildBossCmd::SCMD1163>& msg);

    const std::shared_ptr<view::GuildBossView>& guildBossView() const { return _guildBossView.page(); }
    const std::shared_ptr<common::uiComponents::Alert>& resultAlert() const { return mResultAlert; }
    const std::shared_ptr<common::uiComponents::Alert>& cdAlert() const { return autoCdAlert; }
    uint32_t autoCount() const { return autoTime; }

private:
    void initEventListeners();
    void initSocketListeners();
    void resultClosed();
    void cancelTimers();

    GameBase::Main::model::PooledPage<view::GuildBossView> _guildBossView;
    std::shared_ptr<common::uiComponents::Alert> autoCdAlert;
    uint32_t autoTime = 0;
    std::shared_ptr<common::uiComponents::Alert> mResultAlert;
    uint32_t mResultTimer = 0;
    uint32_t mAutoCdTimer = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::guildBoss::controller
