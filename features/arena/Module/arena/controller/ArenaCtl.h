#pragma once
// The arena controller: sends the arena requests, hands every arena answer to
// the arena model, and opens the four arena pages on their window events. A
// page is taken from the content-page pool (or made) only while none is held,
// and goes back to the pool once it has flown out.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::arena {
class SCMD5100;
class SCMD5101;
class SCMD5102;
class SCMD5103;
class SCMD5104;
class SCMD5105;
class SCMD5106;
class SCMD5107;
}  // namespace Socket::arena

namespace Module::arena::view::arena {
class ArenaView;
}
namespace Module::arena::view::personrank {
class ArenaPersonRankView;
}
namespace Module::arena::view::serverrank {
class ArenaServerRankView;
}
namespace Module::arena::view::support {
class ArenaSupportView;
}
namespace Module::Fairy::view::change {
class FairyChangeView;
}

namespace Module::arena::controller {

class ArenaCtl : public MVCBase::MGController {
    VELMORA_SINGLETON(ArenaCtl, Shared, instance, Account)
public:
    template <class Page>
    using Held = GameBase::Main::model::PooledPage<Page>;

    // The window keys of the arena pages (also their pool keys).
    static constexpr int32_t KEY_ARENA = 1905;
    static constexpr int32_t KEY_PERSON = 1906;
    static constexpr int32_t KEY_SERVER = 1907;
    static constexpr int32_t KEY_EXCHANGE = 1908;
    // The points exchange of arena points.
    static constexpr int32_t EXCHANGE_TYPE = 5;

    ArenaCtl();
    ~ArenaCtl() override;
    // Ending the singleton lets go of every page too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    std::string className() const override { return "ArenaCtl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ArenaCtl>::endIfCurrent(this); }

    // Asks for the arena's base information.
    void init();

    void showArenaView();
    // The person ranking for a player with a place, else the cheer page.
    void showPersonView();
    void showPersonRankView();
    void showSupportView();
    void showServerRankView();
    void showExchangeView();

    void reqBaseInfo();
    void reqChallengeList();
    void reqPersonRankList();
    void reqServerRankList();
    void reqRecordList();
    void reqClearCD();
    // Sent only when the model's checks allow (they show the refusal).
    void reqChallenge(int32_t rank, bool useDiamond);
    void reqSupport(int32_t playerID, int32_t serverID);

    void handler5100(const std::shared_ptr<Socket::arena::SCMD5100>& msg);
    void handler5101(const std::shared_ptr<Socket::arena::SCMD5101>& msg);
    void handler5102(const std::shared_ptr<Socket::arena::SCMD5102>& msg);
    void handler5103(const std::shared_ptr<Socket::arena::SCMD5103>& msg);
    void handler5104(const std::shared_ptr<Socket::arena::SCMD5104>& msg);
    void handler5105(const std::shared_ptr<Socket::arena::SCMD5105>& msg);
    void handler5106(const std::shared_ptr<Socket::arena::SCMD5106>& msg);
    void handler5107(const std::shared_ptr<Socket::arena::SCMD5107>& msg);

    const std::shared_ptr<view::arena::ArenaView>& arenaView() const { return m_arenaView.page(); }
    const std::shared_ptr<view::personrank::ArenaPersonRankView>& personRankView() const {
        return m_personRankView.page();
    }
    const std::shared_ptr<view::serverrank::ArenaServerRankView>& serverRankView() const {
        return m_serverRankView.page();
    }
    const std::shared_ptr<view::support::ArenaSupportView>& supportView() const { return m_supportView.page(); }
    const std::shared_ptr<Fairy::view::change::FairyChangeView>& exchangeView() const { return m_exchangeView.page(); }

private:
    void addCmd();
    void setupEvents();

    Held<view::arena::ArenaView> m_arenaView;
    Held<view::personrank::ArenaPersonRankView> m_personRankView;
    Held<view::serverrank::ArenaServerRankView> m_serverRankView;
    Held<view::support::ArenaSupportView> m_supportView;
    Held<Fairy::view::change::FairyChangeView> m_exchangeView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::arena::controller
