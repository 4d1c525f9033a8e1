/*
 * Connects the arena's window events, server messages and pages. A show event opens a page and,
 * except for the exchange page, sends the requests for its data; the answers come back through the
 * handlers, which pass them to ArenaManager without touching the pages. The constructor makes
 * every subscription and mSubs holds them all, so clearing it cuts the controller off from both
 * messages and window events.
 */
#include "features/arena/Module/arena/controller/ArenaCtl.h"

#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/arena/ArenaView.h"
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankView.h"
#include "features/arena/Module/arena/view/serverrank/ArenaServerRankView.h"
#include "features/arena/Module/arena/view/support/ArenaSupportView.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "net/Socket/arena/CCMD5100.h"
#include "net/Socket/arena/CCMD5101.h"
#include "net/Socket/arena/CCMD5102.h"
#include "net/Socket/arena/CCMD5103.h"
#include "net/Socket/arena/CCMD5104.h"
#include "net/Socket/arena/CCMD5105.h"
#include "net/Socket/arena/CCMD5106.h"
#include "net/Socket/arena/CCMD5108.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5107.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::arena::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using model::ArenaManager;

// The person ranking and the support page share KEY_PERSON because one window event opens either
// of them.
ArenaCtl::ArenaCtl()
    : m_arenaView(KEY_ARENA),
      m_personRankView(KEY_PERSON),
      m_serverRankView(KEY_SERVER),
      m_supportView(KEY_PERSON),
      m_exchangeView(KEY_EXCHANGE, [] {
          // This page's constructor needs the exchange type and the key, so the holder gets a
          // factory that supplies both.
          return std::make_shared<Fairy::view::change::FairyChangeView>(EXCHANGE_TYPE, KEY_EXCHANGE);
      }) {
    addCmd();
    setupEvents();
}

// The subscriptions are bound to this object, so they end before its members are destroyed.
ArenaCtl::~ArenaCtl() { mSubs.clear(); }

// Only the constructor subscribes, so after this the instance receives no more answers or show
// events. The held pages are left to disposeViewResource.
void ArenaCtl::dispose() { mSubs.clear(); }

// Leaves the subscriptions in place, so show events still reach the controller afterwards.
void ArenaCtl::disposeViewResource() {
    m_arenaView.dispose();
    m_personRankView.dispose();
    m_serverRankView.dispose();
    m_supportView.dispose();
    m_exchangeView.dispose();
}

// No command number is passed: the message type in each handler's signature selects the answer.
// 5107 has no request of the same number in this class.
void ArenaCtl::addCmd() {
    mSubs += on(this, &ArenaCtl::handler5100);
    mSubs += on(this, &ArenaCtl::handler5101);
    mSubs += on(this, &ArenaCtl::handler5102);
    mSubs += on(this, &ArenaCtl::handler5103);
    mSubs += on(this, &ArenaCtl::handler5104);
    mSubs += on(this, &ArenaCtl::handler5105);
    mSubs += on(this, &ArenaCtl::handler5106);
    mSubs += on(this, &ArenaCtl::handler5107);
}

void ArenaCtl::setupEvents() {
    // Ties a window key to a show method: the show event of key 1905 calls showArenaView.
    auto route = [this](int32_t key, void (ArenaCtl::*handler)()) {
        mSubs += GameDispatcher::addNotify(PopKey::showEvent(key), runtime::Listener(this, handler));
    };
    route(KEY_ARENA, &ArenaCtl::showArenaView);
    // Goes to the method that chooses the page, since the support page has no key of its own.
    route(KEY_PERSON, &ArenaCtl::showPersonView);
    route(KEY_SERVER, &ArenaCtl::showServerRankView);
    route(KEY_EXCHANGE, &ArenaCtl::showExchangeView);
}

void ArenaCtl::init() { reqBaseInfo(); }

// The page is shown before its data is requested, so it opens without waiting for the two answers.
void ArenaCtl::showArenaView() {
    m_arenaView.show();
    reqChallengeList();
    reqRecordList();
}

void ArenaCtl::showPersonView() {
    // Checked at each opening, so a player whose standing changes gets the other page next time.
    if (ArenaManager::instance()->hasCompetency())
        showPersonRankView();
    else
        showSupportView();
}

void ArenaCtl::showPersonRankView() {
    m_personRankView.show();
    reqPersonRankList();
}

void ArenaCtl::showSupportView() {
    m_supportView.show();
    // The support page works from the same list as the person ranking, so both send CCMD5102.
    reqPersonRankList();
}

void ArenaCtl::showServerRankView() {
    m_serverRankView.show();
    reqServerRankList();
}

void ArenaCtl::showExchangeView() {
    // A null result means there is no page to open now, and the event is then ignored. No arena
    // request goes out for this page.
    if (auto* page = m_exchangeView.tryTake()) page->popView();
}

void ArenaCtl::reqBaseInfo() { send(std::make_shared<Socket::arena::CCMD5100>()); }
void ArenaCtl::reqChallengeList() { send(std::make_shared<Socket::arena::CCMD5101>()); }
void ArenaCtl::reqPersonRankList() { send(std::make_shared<Socket::arena::CCMD5102>()); }
void ArenaCtl::reqServerRankList() { send(std::make_shared<Socket::arena::CCMD5103>()); }
void ArenaCtl::reqRecordList() { send(std::make_shared<Socket::arena::CCMD5104>()); }
void ArenaCtl::reqClearCD() { send(std::make_shared<Socket::arena::CCMD5108>()); }

void ArenaCtl::reqChallenge(int32_t rank, bool useDiamond) {
    // The check gets the same diamond choice that is sent, so a refused challenge costs no
    // message.
    if (!ArenaManager::instance()->canChallenge(useDiamond)) return;
    auto msg = std::make_shared<Socket::arena::CCMD5105>();
    msg->a_rank = Socket::Int32(rank);
    // The choice travels as a number: 1 to use diamonds, 0 otherwise.
    msg->b_isUseDiamond = Socket::Int8(useDiamond ? 1 : 0);
    send(msg);
}

void ArenaCtl::reqSupport(int32_t playerID, int32_t serverID) {
    if (!ArenaManager::instance()->canSupport()) return;
    auto msg = std::make_shared<Socket::arena::CCMD5106>();
    msg->a_playerID = Socket::Int32(playerID);
    // The server id is sent in 16 bits while the player id gets 32, so serverID must fit the
    // smaller range.
    msg->b_serverID = Socket::Int16(serverID);
    send(msg);
}

// This and the handlers below keep no state here; ArenaManager is the single holder of the
// answered data, which the checks above also consult.
void ArenaCtl::handler5100(const std::shared_ptr<Socket::arena::SCMD5100>& msg) {
    ArenaManager::instance()->handler5100(msg);
}
void ArenaCtl::handler5101(const std::shared_ptr<Socket::arena::SCMD5101>& msg) {
    ArenaManager::instance()->handler5101(msg);
}
void ArenaCtl::handler5102(const std::shared_ptr<Socket::arena::SCMD5102>& msg) {
    ArenaManager::instance()->handler5102(msg);
}
void ArenaCtl::handler5103(const std::shared_ptr<Socket::arena::SCMD5103>& msg) {
    ArenaManager::instance()->handler5103(msg);
}
void ArenaCtl::handler5104(const std::shared_ptr<Socket::arena::SCMD5104>& msg) {
    ArenaManager::instance()->handler5104(msg);
}
void ArenaCtl::handler5105(const std::shared_ptr<Socket::arena::SCMD5105>& msg) {
    ArenaManager::instance()->handler5105(msg);
}
void ArenaCtl::handler5106(const std::shared_ptr<Socket::arena::SCMD5106>& msg) {
    ArenaManager::instance()->handler5106(msg);
}
void ArenaCtl::handler5107(const std::shared_ptr<Socket::arena::SCMD5107>& msg) {
    ArenaManager::instance()->handler5107(msg);
}

}  // namespace Module::arena::controller
