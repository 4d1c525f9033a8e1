#pragma once
// The rankings' controller: the window events of the five ranking pages (80,
// 81, 82, 83, 90) each send their list's request on every opening and show
// the page (held while shown, pooled once it has gone back); the hero (1304)
// and fight-point (1305) replies go to RankMgr and are announced.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::rankCmd {
class SCMD1304;
class SCMD1305;
}  // namespace Socket::rankCmd
namespace Module::Rank::view::yingling {
class RankYLView;
}
namespace Module::Rank::view::fightPoint {
class RankFPView;
}
namespace Module::Rank::view::person {
class RankPersonView;
}
namespace Module::Rank::view::guild {
class RankGuildView;
}
namespace Module::Rank::view::guildInter {
class RankGuildInterView;
}

namespace Module::Rank::Controller {

class RankCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(RankCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_HERO_RANK = 1304;
    // Only the first page of every list is asked for.
    static constexpr int32_t FIRST_PAGE = 0;

    RankCtrl();
    ~RankCtrl() override;

    std::string className() const override { return "RankCtrl"; }
    // Drops the singleton with its listeners (the controllers' static teardown).
    void disposeStatic() override;
    void dispose() override;
    // Disposes the held pages (hero, guild, guild-internal, personal, fight-point).
    void disposeViewResource() override;

    void handler1304(const std::shared_ptr<Socket::rankCmd::SCMD1304>& message);
    void handler1305(const std::shared_ptr<Socket::rankCmd::SCMD1305>& message);
    void showView();
    void showGuildView();
    // Without the player's guild record nothing is asked (logged); the page shows what the guild model holds.
    void showGuildInterView();
    void showPersonView();
    void showFPView();
    void send1304(int32_t page);

    std::shared_ptr<view::yingling::RankYLView> heroPage() const;
    std::shared_ptr<view::fightPoint::RankFPView> fightPointPage() const;
    std::shared_ptr<view::person::RankPersonView> personPage() const;
    std::shared_ptr<view::guild::RankGuildView> guildPage() const;
    std::shared_ptr<view::guildInter::RankGuildInterView> guildInterPage() const;

private:
    void addEventListeners();

    GameBase::Main::model::PooledPage<view::yingling::RankYLView> _view;
    GameBase::Main::model::PooledPage<view::guild::RankGuildView> _guldView;
    GameBase::Main::model::PooledPage<view::guildInter::RankGuildInterView> _guildInterView;
    GameBase::Main::model::PooledPage<view::person::RankPersonView> _guildPersonView;
    GameBase::Main::model::PooledPage<view::fightPoint::RankFPView> _fpView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Rank::Controller
