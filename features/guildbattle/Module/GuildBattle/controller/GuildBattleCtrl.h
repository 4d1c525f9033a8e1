#pragma once
// The guild battle controller: the presence and leave messages, the ranking,
// lives, participants and progress requests and their replies into the
// model, the scene the server names (the tower modes' copy types go to the
// tower), the rules, information and exchange pages (pooled content pages)
// and the result window, which waits while the player is in a battle scene.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::guildCmd {
class SCMD1142;
class SCMD1143;
class SCMD1144;
class SCMD1145;
class SCMD1146;
class SCMD1147;
class SCMD1148;
}  // namespace Socket::guildCmd

namespace Module::Fairy::view::change {
class FairyChangeView;
}

namespace Module::GuildBattle::view {
class GuildBattleEnterView;
class GuildBattleInfoView;
class GuildBattleEndView;
}  // namespace Module::GuildBattle::view

namespace Module::GuildBattle::controller {

class GuildBattleCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GuildBattleCtrl, Shared, getInstance, Account)
public:
    template <class Page>
    using Held = GameBase::Main::model::PooledPage<Page>;

    static constexpr int32_t CMD_STATE = 1140;
    static constexpr int32_t CMD_LEAVE = 1141;
    static constexpr int32_t CMD_GUILD_RANK = 1142;
    static constexpr int32_t CMD_MEMBER_RANK = 1143;
    static constexpr int32_t CMD_LIVES = 1144;
    static constexpr int32_t CMD_PARTICIPANTS = 1145;
    static constexpr int32_t CMD_PROGRESS = 1146;
    // Presence states of 1140.
    static constexpr int32_t STATE_WATCHING = 1;
    static constexpr int32_t STATE_LEFT = 2;
    // Window keys of the pages (also their pool keys).
    static constexpr int32_t KEY_RULES = 103;
    static constexpr int32_t KEY_INFO = 104;
    static constexpr int32_t KEY_EXCHANGE = 113;
    static constexpr int32_t EXCHANGE_TYPE = 3;
    // Scenes of these copy types belong to the tower modes.
    static constexpr int32_t TOWER_COPY_TYPE = 12;
    static constexpr int32_t HALL_COPY_TYPE = 16;
    // A result asked for during a battle is looked at again this often.
    static constexpr double SHOW_LATE_MS = 4000;

    GuildBattleCtrl();
    ~GuildBattleCtrl() override;
    // Ending the singleton lets go of every page and the pending timer too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    std::string className() const override { return "GuildBattleCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GuildBattleCtrl>::endIfCurrent(this); }

    void send_state(int32_t state);
    // The player is out of the guild battle scene; the flag is down before the
    // server is told, so a waiting result window may come.
    void send_leave_battle();
    void request_rank();
    void request_info();

    void handler1142(const std::shared_ptr<Socket::guildCmd::SCMD1142>& msg);
    void handler1143(const std::shared_ptr<Socket::guildCmd::SCMD1143>& msg);
    void handler1144(const std::shared_ptr<Socket::guildCmd::SCMD1144>& msg);
    void handler1145(const std::shared_ptr<Socket::guildCmd::SCMD1145>& msg);
    void handler1146(const std::shared_ptr<Socket::guildCmd::SCMD1146>& msg);
    void handler1147(const std::shared_ptr<Socket::guildCmd::SCMD1147>& msg);
    void handler1148(const std::shared_ptr<Socket::guildCmd::SCMD1148>& msg);

    void showView();
    void showMainView();
    void showChangeView();
    // Shows a hidden result window and closes a shown one; during a battle it waits.
    void showEndView();
    void show_late();

    bool inBattle() const;
    bool lateResultPending() const { return TimeID != 0; }

    const std::shared_ptr<view::GuildBattleEnterView>& enterView() const { return _view.page(); }
    const std::shared_ptr<view::GuildBattleInfoView>& infoView() const { return _mainView.page(); }
    const std::shared_ptr<Fairy::view::change::FairyChangeView>& changeView() const { return _changeView.page(); }
    const std::shared_ptr<view::GuildBattleEndView>& endView() const { return _endView; }

private:
    void addEventListeners();

    Held<view::GuildBattleEnterView> _view;
    Held<view::GuildBattleInfoView> _mainView;
    Held<Fairy::view::change::FairyChangeView> _changeView;
    std::shared_ptr<view::GuildBattleEndView> _endView;
    uint32_t TimeID = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::GuildBattle::controller
