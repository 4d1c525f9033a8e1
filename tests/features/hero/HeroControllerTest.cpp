// The hero controller against the loopback peer: the server's lists reach the
// store with their bus events, and line-up, captain and lock changes are made
// in the store before their requests go out.
#include <gtest/gtest.h>

#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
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
#include "net/Socket/yinglingCmd/SCMD1523.h"
#include "net/Socket/yinglingCmd/SCMD1523Info.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/ui/support/ScopedTips.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace herotest;
using Module::YingLingNew::Start::controller::YLStartController;
using testsupport::runLoopUntil;
namespace msg = Socket::yinglingCmd;

namespace {

// Builds the server's base list from rows of hero id, config id, level, line-up state and
// position. The remaining fields are the same for every hero, and the first test reads two of them
// back: experience 7 and advancement level 2. The list is cleared first so that it holds the given
// rows alone. Ids are signed here, so one above 2147483647 cannot be passed.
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

// Stats for the given heroes, with only the attack set. An empty list is allowed and still counts
// as a stats list, which the reset test relies on.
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

// Connects the client to the loopback peer, then brings the store to the state it has after login.
// Tests push server frames with serverSends and look at the store and the bus events, or call the
// controller and read what the peer received.
class HeroController : public HeroEnv {
protected:
    testui::ScopedTips tips;
    void SetUp() override {
        HeroEnv::SetUp();
        ASSERT_TRUE(session.connect());
        auto& peer = session.peer();
        // The peer needs a message's description to decode it, and request() can only hand back
        // decoded messages. Ids not listed here, such as 1500, 1519 and 1520, are checked by id or
        // by count alone. A test that reads the fields of another request has to add it here.
        peer.knowClientMessage(YLStartController::CMD_ZHAOHUAN, msg::CCMD1514::describe());
        peer.knowClientMessage(YLStartController::CMD_LINE_UP, msg::CCMD1515::describe());
        peer.knowClientMessage(YLStartController::CMD_CAPTAIN, msg::CCMD1521::describe());
        peer.knowClientMessage(YLStartController::CMD_LOCK, msg::CCMD1548::describe());
        peer.knowClientMessage(YLStartController::CMD_NEW_NUM, msg::CCMD1518::describe());
        peer.knowClientMessage(YLStartController::CMD_POINT, msg::CCMD1522::describe());
        controller = YLStartController::getInstance();
        // From here the store waits for its first stats list, which the first two tests depend on.
        store().dispose();  // the login's reset
    }
    // The fixture's hold on the controller goes before the base fixture is torn down. The session
    // is a member and so outlives both.
    void TearDown() override {
        controller.reset();
        HeroEnv::TearDown();
    }
    // Sends a frame and waits until the controller has handled it.
    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        ASSERT_TRUE(session.serverSends(id, body)) << id;
    }
    // Waits for at least n requests since the last clearReceived(). More than n also passes, so
    // tests that care about extra ones compare the ids afterwards.
    void waitForRequests(size_t n) {
        ASSERT_TRUE(runLoopUntil([&] { return session.peer().received().size() >= n; }));
    }
    // The request at index i as type M, or null if it is of another type. The index must already
    // have arrived, because at() throws otherwise; call waitForRequests first.
    template <class M>
    std::shared_ptr<M> request(size_t i) {
        return std::dynamic_pointer_cast<M>(session.peer().received().at(i).message);
    }

    testsupport::ServerSession session;
    std::shared_ptr<YLStartController> controller;
};

TEST_F(HeroController, ABaseListBeforeTheFirstStatsListWaitsForIt) {
    // The heroes are sent as 7 then 3, while the store lists them below as 3, 7: its order is by
    // id and not by arrival.
    serverSends(1500, baseList({{7, AYLA, 5, 1, 1}, {3, BRANN, 2, 0, 0}}));
    EXPECT_EQ(store().GetMercNum(), 0);
    EXPECT_TRUE(takeEvents().empty());

    // The first stats list releases the waiting base list, hence two events, stats first. It names
    // only hero 7, yet hero 3 enters the store as well: a hero does not need stats to be taken
    // over.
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
    // Only hero 7 went from level 5 to 6. Hero 3 is unchanged and hero 9 is new, and neither gets
    // a level event; the list as a whole gives one change event.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_lv_change {lev:6,mercId:7}", "merc_info_change"}));
    // Compares pointers: the record is the same object as before, so whoever holds it sees the new
    // level.
    EXPECT_EQ(store().getBaseInfoByMercId(7), ayla);
    EXPECT_EQ(ayla->mercLv, 6);

    serverSends(1501, statsList({3}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_exinfo_change", "merc_info_change"}));

    // A fresh 1502 message already holds one entry, so that one is filled in. Removing the hero
    // must drop both its base record and its stats.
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
    // The empty stats list would release a waiting base list. Hero 7 does not appear, and no
    // merc_info_change follows, because the reset in between threw the list away.
    serverSends(1501, statsList({}));
    EXPECT_EQ(store().GetMercNum(), 0);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_exinfo_change"}));
}

// The start-up requests go out in a fixed order, the answers reach the store and the controller,
// and marking new heroes as read is sent only while there are some.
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
    // A count of 2 opens flag 5; the combat power has an event of its own.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"EVENT_FLAG_UPDATE {open:true,type:5}", "merc_point_change"}));
    EXPECT_EQ(store().new_mun(), 2);
    EXPECT_EQ(controller->_point, 4321);

    session.peer().clearReceived();
    // The first call sets the count from 2 to 0 and sends 1519. The second finds 0 and must stay
    // silent.
    controller->read_new();
    controller->read_new();  // the count is 0 now: nothing goes out
    waitForRequests(1);
    EXPECT_EQ(store().new_mun(), 0);
    controller->send1515(12345, 1);  // not owned: nothing
    // Also serves as an end mark. Requests arrive in the order they were sent, so a frame from the
    // second read_new or from the unknown hero would stand between 1519 and 1500 in the list
    // below.
    controller->initMercInfo();
    waitForRequests(4);
    EXPECT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{1519, 1500, 1518, 1522}));
}

TEST_F(HeroController, LineUpChangesReachTheStoreBeforeTheirRequests) {
    // Heroes 1 to 3 stand in the first line-up with hero 1 at its head, hero 4 in the second at
    // position 4, and hero 5 in neither.
    own(1, AYLA, 1, 1, 1);
    own(2, BRANN, 1, 1, 2);
    own(3, CORIN, 1, 1, 3);
    own(4, DESSA, 1, 2, 4);
    auto hero = own(5, AYLA_II, 1);
    // Discards what the preparation may have put on the bus, so the counts below belong to the
    // controller's calls.
    takeEvents();

    controller->send1515(5, 1);
    EXPECT_EQ(hero->isChuZhan, 1);
    EXPECT_EQ(hero->pos, 5);  // after the last position of both line-ups
    // State 0 takes a hero out of its line-up, and its position goes back to 0 with it. Each of
    // the two calls raises one event.
    controller->send1515(4, 0);
    EXPECT_EQ(store().getBaseInfoByMercId(4)->pos, 0);
    EXPECT_EQ(takeEvents().size(), 2u);

    // Hero 2 becomes captain; the captain before leaves the line-ups altogether.
    controller->send1521(2, 1);
    // A change of captain touches more than one record and raises three events; the parentheses
    // make this a vector of three equal strings.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>(3, "merc_info_change")));
    auto old = store().getBaseInfoByMercId(1);
    EXPECT_EQ(old->isChuZhan, 0);
    EXPECT_EQ(old->pos, 0);
    EXPECT_EQ(store().getCaptain()->mercId, 2u);
    // State 0 removes hero 3 without naming a new captain, so hero 2 keeps the place.
    controller->send1521(3, 0);
    EXPECT_EQ(store().getBaseInfoByMercId(3)->isChuZhan, 0);
    EXPECT_EQ(store().getCaptain()->mercId, 2u);

    // All store checks above ran before the loop was turned for the requests, which shows that the
    // changes do not wait for the server.
    waitForRequests(4);
    struct Sent {
        uint16_t id;
        Socket::MercId hero;
        int32_t state;
    };
    // The requests must leave in the order of the calls. The two commands have different message
    // types, so the loop picks the type by id before reading the fields.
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
    using common::uiComponents::manager::TipsManager;
    // This local list hides the fixture's member of the same name. Each text is taken right after
    // its toggle, since only the tip currently showing can be read.
    std::vector<std::string> tips;
    auto hero = own(4000000000u, AYLA);  // beyond the signed range
    controller->changeMercLock(hero->mercId);
    EXPECT_EQ(hero->isLock, 1);
    tips.push_back(TipsManager::showing().kind + ": " + TipsManager::showing().content.toString());
    controller->changeMercLock(hero->mercId);
    EXPECT_EQ(hero->isLock, 0);
    tips.push_back(TipsManager::showing().kind + ": " + TipsManager::showing().content.toString());
    TipsManager::hide();
    EXPECT_EQ(tips, (std::vector<std::string>{"WarnTip: locked", "WarnTip: unlocked"}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>(2, "merc_info_change")));

    waitForRequests(2);
    // As a signed 32-bit number this id would be 4000000000 - 4294967296 = -294967296, so the
    // check shows it stays unsigned all the way to the peer.
    EXPECT_EQ(request<msg::CCMD1548>(0)->a_mercId, 4000000000u);
    // The request carries the state after the toggle: 1 for the first call, 0 for the second.
    EXPECT_EQ(request<msg::CCMD1548>(0)->b_isLock->value, 1);
    EXPECT_EQ(request<msg::CCMD1548>(1)->b_isLock->value, 0);
}

TEST_F(HeroController, DecompositionRewardsAndItemComposition) {
    testsupport::ScopedTexts texts({{YLStartController::TEXT_AWARD, "got"}, {YLStartController::TEXT_AWARDS, "all"}});
    using Module::sysTips::tips::AwardTip;
    using Module::sysTips::tips::AwardTip3;
    // Builds a reward message from pairs of item id and number. It is cleared first, so an empty
    // argument gives a message without any rewards.
    auto rewards = [](std::initializer_list<std::pair<int32_t, int32_t>> items) {
        auto message = std::make_shared<msg::SCMD1523>();
        message->a_arr.clear();
        for (const auto& [cfg, num] : items) {
            auto item = std::make_shared<msg::SCMD1523Info>();
            item->a_id = Socket::Int16(cfg);
            item->b_num = num;
            message->a_arr.push_back(item);
        }
        return message;
    };
    serverSends(1523, rewards({{3001, 2}}));
    EXPECT_EQ(AwardTip::getInstance().type(), AwardTip::ITEM);
    EXPECT_EQ(AwardTip::getInstance().cfgId(), 3001);
    EXPECT_EQ(AwardTip::getInstance().value(), 2);
    EXPECT_EQ(AwardTip::getInstance().des(), "got");
    // Reset so that the type of 0 after the next message proves the single-item tip was left
    // alone.
    AwardTip::resetInstance();

    serverSends(1523, rewards({{3001, 2}, {3002, 5}, {3001, 1}}));
    EXPECT_EQ(AwardTip::getInstance().type(), 0);
    // Equal items are added up: three entries become two rows, and item 3001 has 2 + 1 = 3. More
    // than one entry goes to the list tip instead of the single one.
    ASSERT_EQ(AwardTip3::getInstance().list().size(), 2u);
    EXPECT_EQ(AwardTip3::getInstance().list()[0]->c_num, 3);
    EXPECT_EQ(AwardTip3::getInstance().caption(), "all");
    serverSends(1523, rewards({}));  // shows nothing
    // Still the two rows of the message before: an empty reward list does not even clear the tip.
    EXPECT_EQ(AwardTip3::getInstance().list().size(), 2u);
    AwardTip::resetInstance();
    AwardTip3::resetInstance();

    // Three answers with different results, but only one event in the end, so just one of these
    // values counts as success.
    for (int32_t result : {0, 1, 2}) {
        auto answer = std::make_shared<Socket::itemCmd::SCMD1215>();
        answer->is_success = Socket::Int8(result);
        serverSends(1215, answer);
    }
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_stuff_cp_success"}));
}

TEST_F(HeroController, PricedSummonsGoOutOnlyWhenPaidAndConfirmed) {
    using common::uiComponents::manager::TipsManager;
    using Module::sysTips::tips::SaleTip;
    testsupport::ScopedTexts texts({{YLStartController::TEXT_NOT_ENOUGH, "not enough"}});
    auto& economy = Module::Economy::EconomyManager::getInstance();
    struct Case {
        const char* what;
        int32_t gold, zuanshi, shuijing;  // prices
        bool confirmed;
        bool sentAtOnce;
        std::string tip;  // "kind type money", or the warning text
    };
    // Each price is held against the money set in the loop: 200 gold, 60 diamonds, 50 crystals.
    // The first row has a diamond price as well, yet goes out at once, so gold is looked at first.
    // Confirmation skips the question for gold but not for diamonds. With no price at all, this
    // path neither sends nor asks.
    const Case cases[] = {
        {"gold, confirmed", 100, 5, 0, true, true, ""},
        {"gold, asked", 100, 0, 0, false, false, "SaleTip 1 100"},
        {"gold, too little", 500, 0, 0, true, false, "WarnTip not enough"},
        {"diamonds ask even when confirmed", 0, 30, 0, true, false, "SaleTip 3 30"},
        {"diamonds, too little", 0, 90, 0, false, false, "WarnTip not enough"},
        {"crystals", 0, 0, 40, false, false, "SaleTip 2 40"},
        {"crystals, too little", 0, 0, 60, false, false, "WarnTip not enough"},
        {"free of charge", 0, 0, 0, true, false, ""},
    };
    for (const auto& c : cases) {
        // Set anew for every case, and the last tip is hidden too, so no case sees what the one
        // before left behind.
        economy.economy() = {.gold = 200, .crystal = 50, .diamond = 60};
        TipsManager::hide();
        auto row = std::make_shared<Module::YingLingNew::Start::model::vo::MercZhaoHuanCfgVo>();
        row->type = 4;
        row->gold = c.gold;
        row->zuanshi = c.zuanshi;
        row->shuijing = c.shuijing;
        // Set to true first so that the check after the call means something: zhaoHuan clears it
        // in every case, even when nothing is sent.
        Module::YingLingNew::ZhaoHuan::model::YLZhaoHuanManager::getInstance()->IsLastCallFree = true;
        // Received requests pile up over the cases, so each case counts from here.
        const size_t before = session.peer().received().size();
        controller->zhaoHuan(row, c.confirmed);
        EXPECT_FALSE(Module::YingLingNew::ZhaoHuan::model::YLZhaoHuanManager::getInstance()->IsLastCallFree);

        const auto& shown = TipsManager::showing();
        std::string tip = shown.kind;
        // Brings both kinds of tip into one string: 100 gold to confirm reads "SaleTip 1 100",
        // while a warning is its kind and text.
        if (shown.kind == SaleTip::NAME) {
            tip += " " + shown.content.get("type").toString() + " " + shown.content.get("money").toString();
        } else if (!shown.kind.empty()) {
            tip += " " + shown.content.toString();
        }
        EXPECT_EQ(tip, c.tip) << c.what;
        size_t expected = before + (c.sentAtOnce ? 1 : 0);
        if (shown.kind == SaleTip::NAME) {
            // The tip carries the function to run when it closes. Cancel is tried first and must
            // send nothing; OK then sends the summon, so only one request is added to the expected
            // number.
            const auto* onClose = shown.content.get("callBack").unbox<SaleTip::CallBack>();
            ASSERT_TRUE(onClose) << c.what;
            (*onClose)(SaleTip::CANCEL_BUTTON);
            (*onClose)(SaleTip::OK_BUTTON);
            expected += 1;
        }
        controller->send1520(1);  // a marker: everything before it has gone out
        ASSERT_TRUE(runLoopUntil([&] { return session.peer().received().size() == expected + 1; })) << c.what;
        if (expected > before) {
            // The summon stands at the first new index, ahead of the marker, and its type must be
            // the 4 given to the row.
            EXPECT_EQ(request<msg::CCMD1514>(before)->a_type->value, 4) << c.what;
        }
    }
    TipsManager::hide();
    // The economy is a singleton, so the test's money is taken back for the tests that follow.
    economy.reset();
}

}  // namespace
