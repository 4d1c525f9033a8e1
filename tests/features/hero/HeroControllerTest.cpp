// The hero controller against the loopback peer: the server's lists reach the
// store with their bus events, and line-up, captain and lock changes are made
// in the store before their requests go out.
#include <gtest/gtest.h>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1518.h"
#include "net/Socket/yinglingCmd/CCMD1521.h"
#include "net/Socket/yinglingCmd/CCMD1522.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1518.h"
#include "net/Socket/yinglingCmd/SCMD1522.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"

using namespace herotest;
using Module::YingLingNew::Start::controller::YLStartController;
using testsupport::runLoopUntil;
namespace msg = Socket::yinglingCmd;

namespace {

std::shared_ptr<msg::SCMD1500> baseList(std::initializer_list<std::array<int32_t, 5>> heroes) {
    auto list = std::make_shared<msg::SCMD1500>();
    list->a_mercList.clear();
    for (const auto& [id, cfg, lv, chuZhan, pos] : heroes) {
        auto info = std::make_shared<msg::SCMD1500Info>();
        info->a_mercId = static_cast<Socket::MercId>(id);
        info->b_mercCfgId = Socket::Int16(cfg);
        info->c_lv = Socket::Int16(lv);
        info->d_chuzhan = Socket::Int8(chuZhan);
        info->e_pos = Socket::Int16(pos);
        info->f_exp = 7;
        info->g_tupo = Socket::Int8(1);
        info->h_lock = Socket::Int8(0);
        info->i_advan_lv = Socket::Int8(2);
        list->a_mercList.push_back(info);
    }
    return list;
}

std::shared_ptr<msg::SCMD1501> statsList(std::initializer_list<Socket::MercId> ids) {
    auto list = std::make_shared<msg::SCMD1501>();
    list->a_mercList.clear();
    for (Socket::MercId id : ids) {
        auto info = std::make_shared<msg::SCMD1501Info>();
        info->a_mercId = id;
        info->h_att = 40;
        list->a_mercList.push_back(info);
    }
    return list;
}

class HeroController : public HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        ASSERT_TRUE(session.connect());
        auto& peer = session.peer();
        peer.knowClientMessage(YLStartController::CMD_LINE_UP, msg::CCMD1515::describe());
        peer.knowClientMessage(YLStartController::CMD_CAPTAIN, msg::CCMD1521::describe());
        peer.knowClientMessage(YLStartController::CMD_LOCK, msg::CCMD1548::describe());
        peer.knowClientMessage(YLStartController::CMD_NEW_NUM, msg::CCMD1518::describe());
        peer.knowClientMessage(YLStartController::CMD_POINT, msg::CCMD1522::describe());
        controller = YLStartController::getInstance();
        store().dispose();  // the login's reset
    }
    void TearDown() override {
        controller.reset();
        HeroEnv::TearDown();
    }
    // Sends a frame and waits until the controller has handled it.
    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        int handled = 0;
        runtime::Subscriptions subs;  // ends the registration on return
        subs += session.socket().addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
        session.peer().send(id, body);
        ASSERT_TRUE(runLoopUntil([&] { return handled == 1; })) << id;
    }
    void waitForRequests(size_t n) {
        ASSERT_TRUE(runLoopUntil([&] { return session.peer().received().size() >= n; }));
    }
    template <class M>
    std::shared_ptr<M> request(size_t i) {
        return std::dynamic_pointer_cast<M>(session.peer().received().at(i).message);
    }

    testsupport::ServerSession session;
    std::shared_ptr<YLStartController> controller;
};

TEST_F(HeroController, ABaseListBeforeTheFirstStatsListWaitsForIt) {
    serverSends(1500, baseList({{7, AYLA, 5, 1, 1}, {3, BRANN, 2, 0, 0}}));
    EXPECT_EQ(store().GetMercNum(), 0);
    EXPECT_TRUE(takeEvents().empty());

    serverSends(1501, statsList({7}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_exinfo_change", "merc_info_change"}));
    ASSERT_EQ(store().getMercIdArr(), (std::vector<Socket::MercId>{3, 7}));
    auto ayla = store().getBaseInfoByMercId(7);
    EXPECT_EQ(ayla->mercCfgId, AYLA);
    EXPECT_EQ(ayla->pos, 1);
    EXPECT_EQ(ayla->mercExp, 7);
    EXPECT_EQ(ayla->advanLv, 2);
    EXPECT_EQ(store().getExInfoByMercId(7)->h_att, 40);
    EXPECT_FALSE(store().resetFlag());

    // Known heroes are updated in place; a changed level is announced first.
    serverSends(1500, baseList({{7, AYLA, 6, 1, 1}, {3, BRANN, 2, 0, 0}, {9, CORIN, 1, 0, 0}}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_lv_change {lev:6,mercId:7}", "merc_info_change"}));
    EXPECT_EQ(store().getBaseInfoByMercId(7), ayla);
    EXPECT_EQ(ayla->mercLv, 6);

    serverSends(1501, statsList({3}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_exinfo_change", "merc_info_change"}));

    serverSends(1502, [] {
        auto gone = std::make_shared<msg::SCMD1502>();
        gone->a_mercList.front()->a_mercId = 7;
        return gone;
    }());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_info_change"}));
    EXPECT_EQ(store().getMercIdArr(), (std::vector<Socket::MercId>{3, 9}));
    EXPECT_EQ(store().getExInfoByMercId(7), nullptr);
}

TEST_F(HeroController, AResetForgetsBaseListsStillWaiting) {
    serverSends(1500, baseList({{7, AYLA, 5, 1, 1}}));
    store().dispose();
    serverSends(1501, statsList({}));
    EXPECT_EQ(store().GetMercNum(), 0);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_exinfo_change"}));
}

TEST_F(HeroController, NewHeroCountAndCombatPower) {
    controller->initMercInfo();
    waitForRequests(3);
    EXPECT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{1500, 1518, 1522}));
    EXPECT_EQ(request<msg::CCMD1518>(1)->a, 0);

    serverSends(1518, [] {
        auto count = std::make_shared<msg::SCMD1518>();
        count->a = Socket::Int16(2);
        return count;
    }());
    serverSends(1522, [] {
        auto power = std::make_shared<msg::SCMD1522>();
        power->point = 4321;
        return power;
    }());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"EVENT_FLAG_UPDATE {open:true,type:5}", "merc_point_change"}));
    EXPECT_EQ(store().new_mun(), 2);
    EXPECT_EQ(controller->_point, 4321);

    session.peer().clearReceived();
    controller->read_new();
    controller->read_new();  // the count is 0 now: nothing goes out
    waitForRequests(1);
    EXPECT_EQ(store().new_mun(), 0);
    controller->send1515(12345, 1);  // not owned: nothing
    controller->initMercInfo();
    waitForRequests(4);
    EXPECT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{1519, 1500, 1518, 1522}));
}

TEST_F(HeroController, LineUpChangesReachTheStoreBeforeTheirRequests) {
    own(1, AYLA, 1, 1, 1);
    own(2, BRANN, 1, 1, 2);
    own(3, CORIN, 1, 1, 3);
    own(4, DESSA, 1, 2, 4);
    auto hero = own(5, AYLA_II, 1);
    takeEvents();

    controller->send1515(5, 1);
    EXPECT_EQ(hero->isChuZhan, 1);
    EXPECT_EQ(hero->pos, 5);  // after the last position of both line-ups
    controller->send1515(4, 0);
    EXPECT_EQ(store().getBaseInfoByMercId(4)->pos, 0);
    EXPECT_EQ(takeEvents().size(), 2u);

    // Hero 2 becomes captain; the captain before leaves the line-ups altogether.
    controller->send1521(2, 1);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>(3, "merc_info_change")));
    auto old = store().getBaseInfoByMercId(1);
    EXPECT_EQ(old->isChuZhan, 0);
    EXPECT_EQ(old->pos, 0);
    EXPECT_EQ(store().getCaptain()->mercId, 2u);
    controller->send1521(3, 0);
    EXPECT_EQ(store().getBaseInfoByMercId(3)->isChuZhan, 0);
    EXPECT_EQ(store().getCaptain()->mercId, 2u);

    waitForRequests(4);
    struct Sent {
        uint16_t id;
        Socket::MercId hero;
        int32_t state;
    };
    const Sent sent[] = {{1515, 5, 1}, {1515, 4, 0}, {1521, 2, 1}, {1521, 3, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(session.peer().received()[i].id, sent[i].id) << i;
        auto m = session.peer().received()[i].message;
        if (sent[i].id == 1515) {
            EXPECT_EQ(request<msg::CCMD1515>(i)->a_mercId, sent[i].hero) << i;
            EXPECT_EQ(request<msg::CCMD1515>(i)->b_state->value, sent[i].state) << i;
        } else {
            EXPECT_EQ(request<msg::CCMD1521>(i)->a_mercId, sent[i].hero) << i;
            EXPECT_EQ(request<msg::CCMD1521>(i)->b_state->value, sent[i].state) << i;
        }
    }
}

TEST_F(HeroController, LockTogglesWithATipAndARequest) {
    testsupport::ScopedTexts texts(
        {{YLStartController::TEXT_LOCKED, "locked"}, {YLStartController::TEXT_UNLOCKED, "unlocked"}});
    std::vector<std::string> tips;
    GameBase::GameMain::Model::EntryMgr::showTip = [&](const std::string& kind, const runtime::Value& text, bool,
                                                       double,
                                                       double) { tips.push_back(kind + ": " + text.toString()); };
    auto hero = own(4000000000u, AYLA);  // beyond the signed range
    controller->changeMercLock(hero->mercId);
    EXPECT_EQ(hero->isLock, 1);
    controller->changeMercLock(hero->mercId);
    EXPECT_EQ(hero->isLock, 0);
    GameBase::GameMain::Model::EntryMgr::showTip = nullptr;
    EXPECT_EQ(tips, (std::vector<std::string>{"WarnTip: locked", "WarnTip: unlocked"}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>(2, "merc_info_change")));

    waitForRequests(2);
    EXPECT_EQ(request<msg::CCMD1548>(0)->a_mercId, 4000000000u);
    EXPECT_EQ(request<msg::CCMD1548>(0)->b_isLock->value, 1);
    EXPECT_EQ(request<msg::CCMD1548>(1)->b_isLock->value, 0);
}

}  // namespace
