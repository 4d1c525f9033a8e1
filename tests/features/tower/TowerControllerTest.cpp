// The tower controllers against the loopback peer: every request byte for
// byte, every server message into its model with its event, the exchange's
// award tip, the reset decisions, the fights, and the pages opened and pooled
// by their window events.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerTowerAsks.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorSceneHallAsks.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/view/GemCopyMainBeforeView.h"
#include "features/tower/Module/gemcopy/view/GemCopyView.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"
#include "features/tower/Module/huizhangcopy/view/YingLingDianEnemyView.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"
#include "net/Socket/gemcopyCmd/SCMD2301.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "net/Socket/hzcopyCmd/SCMD2806.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"
#include "net/Socket/ylhouse/SCMD4902.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/tower/support/TowerEnv.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace towertest {
namespace {

using ::common::Events::GameDispatcher;
using ::common::Events::MGUIEvent;
using ::common::uiComponents::manager::TipsManager;
using GameBase::WindowMgr::model::PopKey;
using Module::gemcopy::controller::GemcopyCtrl;
using Module::gemcopy::model::GemCopyMgr;
using Module::huizhangcopy::controller::HZCopyCtrl;
using Module::huizhangcopy::model::HZCopyMgr;
using Module::huizhangcopy::model::YingLingDianMgr;
using Module::sysTips::tips::SaleTip;
using Strings = std::vector<std::string>;
namespace hz = Socket::hzcopyCmd;
namespace gc = Socket::gemcopyCmd;
namespace ylh = Socket::ylhouse;

// Connects to the peer and holds both controllers. The push helpers build a server message and
// deliver it; a test then reads events(), frames() or tip(). Both events() and frames() hand over
// what has gathered since their last call, so an expectation covers just the steps since then, and
// a skipped read spills into the next one.
class TowerControl : public TowerEnv {
protected:
    void SetUp() override {
        TowerEnv::SetUp();
        if (!ready()) return;
        connect();
        hzCtrl = HZCopyCtrl::getInstance();
        gemCtrl = GemcopyCtrl::getInstance();
        // Drops any events raised while connecting and creating the controllers, so that a test
        // starts from an empty list.
        events();
    }
    // The paid resets are fixed at 2, which the emblem tower test reads back as vipRestTimes.
    void pushTower(int32_t towerId, int32_t freeRest) {
        auto m = std::make_shared<hz::SCMD2800>();
        m->a_towerId = towerId;
        m->b_freeRest = Socket::Int8(freeRest);
        m->c_vipRest = Socket::Int8(2);
        push(2800, m);
    }
    void pushPoints(int32_t points) {
        auto m = std::make_shared<hz::SCMD2801>();
        m->a_integral = points;
        push(2801, m);
    }
    // One seat, held exactly when it has a name: seat(1, "") gives b_hasHold 0, seat(2, "Holder")
    // gives 1. The same type serves as the single change 2804 and as an element of the full list
    // in 2806.
    static std::shared_ptr<hz::SCMD2804> seat(int32_t id, const std::string& name) {
        auto s = std::make_shared<hz::SCMD2804>();
        s->a_leiZhuId = Socket::Int16(id);
        s->b_hasHold = Socket::Int8(name.empty() ? 0 : 1);
        s->c_icon = Socket::Int16(3);
        s->d_name = name;
        s->e_accountId = Socket::Int32(77);
        return s;
    }
    // Writes each seat as id=name plus a space, so an unheld seat 1 reads "1= ". It dereferences
    // leiZhuArr, so call it once a 2806 has delivered the list.
    static std::string seats() {
        std::string out;
        for (const auto& s : *HZCopyMgr::getInstance()->leiZhuArr)
            out += std::to_string(s->a_leiZhuId->value) + "=" + *s->d_name + " ";
        return out;
    }
    // The excluded ids go out as given, duplicates included, so a test can check what the model
    // does with them. Paid resets are fixed at 1 and the vip level at 4.
    void pushGemState(int32_t round, int32_t stage, int32_t freeResets, std::vector<int32_t> excluded) {
        auto m = std::make_shared<gc::SCMD2300>();
        m->a_bigbout = Socket::Int16(round);
        m->b_smallbout = Socket::Int8(stage);
        m->c_paichu.clear();
        for (int32_t id : excluded) {
            auto merc = std::make_shared<gc::SCMD2300Merc>();
            merc->a_mercId = id;
            m->c_paichu.push_back(merc);
        }
        m->d_freeResetCount = Socket::Int16(freeResets);
        m->e_costResetCount = Socket::Int16(1);
        m->f_needVipLevel = Socket::Int16(4);
        push(2300, m);
    }
    // Presses a button by calling the callback stored in the tip's content. The helper itself
    // leaves the tip up, so one tip can be answered twice, as the reset test does. ASSERT_NE
    // returns from this helper only: a missing callback fails the test, but the caller runs on.
    static void answerTip(const std::string& button) {
        const auto* onClose = TipsManager::showing().content.get("callBack").unbox<SaleTip::CallBack>();
        ASSERT_NE(onClose, nullptr);
        (*onClose)(button);
    }
    std::shared_ptr<HZCopyCtrl> hzCtrl;
    std::shared_ptr<GemcopyCtrl> gemCtrl;
};

TEST_F(TowerControl, EveryRequestGoesOutByteForByte) {
    struct Case {
        std::function<void()> call;
        Strings frames;
    };
    // A frame reads as command number, colon, then the bytes in decimal. requestExchangeGoods(2,
    // 3) gives "2802:0 2 0 3": two bytes for each argument, high byte first. An empty list means
    // that nothing may go out, as for goods row 9, which the table lacks, and for the cancel
    // buttons.
    const std::vector<Case> cases = {
        {[&] { hzCtrl->requestCurrentHZCopy(); }, {"2800:0"}},
        {[&] { hzCtrl->requestHZCopyIntegral(); }, {}},
        {[&] { hzCtrl->requestExchangeGoods(2, 3); }, {"2802:0 2 0 3"}},
        {[&] { hzCtrl->requestExchangeGoods(9, 1); }, {}},
        {[&] { hzCtrl->resetCallback(SaleTip::OK_BUTTON); }, {"2803:0"}},
        {[&] { hzCtrl->resetCallback(SaleTip::CANCEL_BUTTON); }, {}},
        {[&] { hzCtrl->toFightWithLeiZhu(); }, {"2805:"}},
        {[&] { hzCtrl->toGetLeiZhuArr(); }, {"2806:"}},
        {[&] { hzCtrl->toGetTimeAndCD(); }, {"4900:"}},
        {[&] { hzCtrl->toGetYingLingDianInfo(); }, {"4901:"}},
        {[&] { hzCtrl->toRefreshEnemy(2); }, {"4902:2"}},
        {[&] { hzCtrl->toEnterYingLingCopy(3); }, {"4903:3"}},
        {[&] { gemCtrl->reqAutoInfo(); }, {"2015:"}},
        {[&] { gemCtrl->startAuto(); }, {"2016:1"}},
        {[&] { gemCtrl->cnacelAuto(); }, {"2016:2"}},
        {[&] { gemCtrl->takeAutoAward(); }, {"2017:"}},
        {[&] { gemCtrl->resetCallback(SaleTip::OK_BUTTON); }, {"2302:", "2300:"}},
        {[&] { gemCtrl->resetCallback(SaleTip::CANCEL_BUTTON); }, {}},
    };
    // Reading the frames inside the loop empties them after each call, so a stray frame fails the
    // case that sent it.
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].call();
        EXPECT_EQ(frames(), cases[i].frames) << "case " << i;
    }
    // This covers announcements only: toEnterYingLingCopy can set the hall's selectType without
    // raising an event, as the hero hall test shows.
    EXPECT_TRUE(events().empty()) << "requests change no model";
}

// Takes the messages in order: floor, points, the full seat list, then single seats. A 2804
// replaces the seat with its id inside the list and raises the same event as the list itself, so
// listeners cannot tell the two apart.
TEST_F(TowerControl, EmblemTowerMessagesFillTheModelAndAnnounceIt) {
    auto tower = HZCopyMgr::getInstance();
    push(2804, seat(1, "early"));
    EXPECT_TRUE(events().empty()) << "a seat change before the seat list is dropped";
    pushTower(14, 1);
    EXPECT_EQ(events(), Strings{"HZTOWER_CHANGE"});
    EXPECT_EQ(tower->curTowerId(), 14);
    EXPECT_EQ(tower->freeRestTimes, 1);
    EXPECT_EQ(tower->vipRestTimes, 2);
    pushPoints(120);
    EXPECT_EQ(events(), Strings{"HZTOWER_INTEGRAL_CHANGE"});
    EXPECT_EQ(tower->curTowerIntegral(), 120);
    auto list = std::make_shared<hz::SCMD2806>();
    // Seat 1 starts unheld, so the later 2804 has to change both its name and b_hasHold, from 0 to
    // 1.
    list->a_leiZhuArr = {seat(1, ""), seat(2, "Holder")};
    push(2806, list);
    EXPECT_EQ(events(), Strings{"HZLEIZHU_CHANGE"});
    EXPECT_EQ(seats(), "1= 2=Holder ");
    push(2804, seat(1, "Taker"));
    EXPECT_EQ(events(), Strings{"HZLEIZHU_CHANGE"});
    EXPECT_EQ(seats(), "1=Taker 2=Holder ");
    EXPECT_EQ(tower->getLeiZhuVoById(1)->b_hasHold->value, 1);
    // Id 5 matches neither seat. The list is not extended, yet the event still fires, so a
    // listener must not take it as proof that a seat changed.
    push(2804, seat(5, "Nobody"));
    EXPECT_EQ(events(), Strings{"HZLEIZHU_CHANGE"}) << "also when no seat matched";
    EXPECT_EQ(seats(), "1=Taker 2=Holder ");
}

// Message 4900 sets the counters, 4901 brings an entry for each difficulty, and 4902 overwrites
// the enemies of one entry. The 4902 has to come last, because it needs an entry to change.
TEST_F(TowerControl, HeroHallMessagesFillItsModel) {
    auto hall = YingLingDianMgr::getInstance();
    auto counters = std::make_shared<ylh::SCMD4900>();
    counters->a_leftTime = Socket::Int8(3);
    counters->b_cd = Socket::Int32(1'000'500);
    counters->c_zeroLevel = Socket::Int8(30);
    push(4900, counters);
    EXPECT_EQ(events(), Strings{"MAINPAGE_NEW_CHANGE"});
    EXPECT_EQ(hall->leftTime, 3);
    EXPECT_EQ(hall->cdTime, 1'000'500);
    EXPECT_EQ(hall->zeroLevel, 30);
    auto info = std::make_shared<ylh::SCMD4901>();
    info->a_yingLingDianInfo.clear();
    // Both difficulties start with enemy type 3. After the 4902 for difficulty 2 they read 4 and
    // 3, which shows that only the addressed entry changed.
    for (int32_t type : {1, 2}) {
        auto entry = std::make_shared<ylh::SCMD4901Info>();
        entry->a_type = Socket::Int8(type);
        entry->c_monsterTypeId = Socket::Int8(3);
        entry->d_monsterArr.clear();
        entry->b_goodsArr.clear();
        info->a_yingLingDianInfo.push_back(entry);
    }
    push(4901, info);
    EXPECT_EQ(hall->getMonsterTypeByDifficutType(2), 3);
    // The frame carries the difficulty, 2, while selectType takes that difficulty's enemy type, 3.
    // The type is looked up in the stored entries, so the 4901 must have arrived before.
    hzCtrl->toEnterYingLingCopy(2);
    EXPECT_EQ(hall->selectType, 3);
    EXPECT_EQ(frames(), Strings{"4903:2"});
    auto change = std::make_shared<ylh::SCMD4902>();
    change->a_type = Socket::Int8(2);
    change->b_monsterTypeId = Socket::Int8(4);
    change->c_monsterArr.clear();
    push(4902, change);
    EXPECT_EQ(hall->getMonsterTypeByDifficutType(2), 4) << "with no enemy page open the model still changes";
    EXPECT_EQ(hall->getMonsterTypeByDifficutType(1), 3);
}

// An exchange is confirmed by the next points message, so the controller has to remember what was
// asked for until then. Going from 300 to 300 keeps it waiting; going from 300 to 50 settles it
// and shows goods 3002 with count 4. Once settled, the rise from 50 to 80 must not show anything.
TEST_F(TowerControl, TheExchangeTipAnswersOnlyItsExchange) {
    auto& tip = Module::sysTips::tips::AwardTip3::getInstance();
    // Gives the controller a known balance, so that the next 300 counts as unchanged.
    pushPoints(300);
    hzCtrl->requestExchangeGoods(2, 4);
    pushPoints(300);
    EXPECT_TRUE(tip.list().empty()) << "points unchanged: the exchange still waits";
    pushPoints(50);
    ASSERT_EQ(tip.list().size(), 1u);
    EXPECT_EQ(tip.list()[0]->b_cfg->value, 3002);
    EXPECT_EQ(tip.list()[0]->c_num, 4) << "the count asked for";
    EXPECT_EQ(tip.caption(), "exchanged");
    tip.closeAwardTip3();
    // The size is taken after closing rather than assumed to be 0, since the check is only that
    // the list does not grow.
    const size_t shown = tip.list().size();
    pushPoints(80);
    EXPECT_EQ(tip.list().size(), shown) << "a later gain is no exchange";
    // This exchange is refused by the 9002 before the points move. The refusal has to end the
    // wait, or the change from 80 to 500 could be taken for the result of the exchange.
    hzCtrl->requestExchangeGoods(1, 1);
    auto refusal = std::make_shared<Socket::sysCmd::SCMD9002>();
    refusal->a_ErrCode = Socket::Int16(7);
    refusal->b_Content = std::string("no");
    push(9002, refusal);
    // Closes the tip once more, so that isOpen below speaks only of the points message that
    // follows.
    tip.closeAwardTip3();
    pushPoints(500);
    EXPECT_FALSE(tip.isOpen()) << "a refused exchange shows nothing on the next gain";
    EXPECT_EQ(HZCopyMgr::getInstance()->curTowerIntegral(), 500);
}

// Walks through the decisions in turn: no floor known, first floor, free reset, then the price in
// crystals. At a price of 50, a balance of 50 gives "SaleTip 2 50" and 49 gives "SaleTip 3 50", so
// an exact balance is enough.
TEST_F(TowerControl, TowerResetDecisions) {
    struct Case {
        const char* name;
        int32_t towerId, freeRest;
        int64_t crystal;
        Strings frames;
        std::string tip;
    };
    // The first floor is checked before the free reset: floor 1 still has one, but nothing is sent
    // and it is not used up.
    const std::vector<Case> cases = {
        {"nothing received", 0, 0, 0, {}, ""},
        {"first floor", 1, 1, 0, {}, "WarnTip: at the first floor"},
        {"free reset", 5, 1, 0, {"2803:0"}, "WarnTip: free reset used"},
        {"crystals equal the cost", 5, 0, 50, {}, "SaleTip 2 50"},
        {"one crystal short", 5, 0, 49, {}, "SaleTip 3 50"},
        {"past the last floor: the last floor's price", LAST_FLOOR + 3, 0, 0, {}, "SaleTip 3 50"},
    };
    for (const auto& c : cases) {
        TipsManager::hide();
        // Id 0 pushes no message, so the model stays as it was before any floor arrived. This
        // works only for the first case, because later ones would inherit the floor pushed before
        // them.
        if (c.towerId) pushTower(c.towerId, c.freeRest);
        Module::Economy::EconomyManager::getInstance().economy().crystal = c.crystal;
        hzCtrl->requestReset();
        EXPECT_EQ(frames(), c.frames) << c.name;
        EXPECT_EQ(tip(), c.tip) << c.name;
    }
    // The tip of the last case is still showing, so these answers go to its callback.
    answerTip(SaleTip::CANCEL_BUTTON);
    EXPECT_TRUE(frames().empty()) << "cancel";
    // The balance is 0 here and OK still sends the request: the callback does not compare crystals
    // with the price again.
    answerTip(SaleTip::OK_BUTTON);
    EXPECT_EQ(frames(), Strings{"2803:0"});
}

// The free reset sends 2302 and then 2300, in that order, so the state asked for is the one after
// the reset. The paid way only opens a tip and sends nothing until it is answered.
TEST_F(TowerControl, GemResetDecisions) {
    struct Case {
        const char* name;
        int32_t round, stage, freeResets;
        int64_t crystal;
        Strings frames;
        std::string tip;
    };
    // Stage 2-2 costs 40, so 40 crystals suffice and 39 do not. Stage 3-1 has no row in the table
    // and hence no price, which ends in neither a tip nor a frame.
    const std::vector<Case> cases = {
        {"first stage", 1, 1, 1, 0, {}, "WarnTip: first stage"},
        {"free reset", 1, 3, 1, 0, {"2302:", "2300:"}, "WarnTip: gem reset used"},
        {"crystals equal the cost", 2, 2, 0, 40, {}, "SaleTip 2 40"},
        {"one crystal short", 2, 2, 0, 39, {}, "SaleTip 3 40"},
        {"no such stage", 3, 1, 0, 0, {}, ""},
    };
    // Stage look-ups give null until the table has been read, so it must be in place before a case
    // needs a price.
    readStages();
    for (const auto& c : cases) {
        TipsManager::hide();
        pushGemState(c.round, c.stage, c.freeResets, {});
        // Chosen again for each case, since the free reset clears the choice and would leave the
        // following cases without a hero.
        GemCopyMgr::getInstance()->setCurSelects({HERO_A});
        Module::Economy::EconomyManager::getInstance().economy().crystal = c.crystal;
        gemCtrl->resetBount();
        EXPECT_EQ(frames(), c.frames) << c.name;
        EXPECT_EQ(tip(), c.tip) << c.name;
        // Frames in a case mean that a reset went out, and only then is the choice dropped.
        // Opening a tip keeps it, so a player who cancels still has the heroes picked.
        EXPECT_EQ(GemCopyMgr::getInstance()->selectedNum(), c.frames.empty() ? 1u : 0u) << c.name;
    }
}

TEST_F(TowerControl, GemMessagesFillTheModel) {
    auto gem = GemCopyMgr::getInstance();
    // HERO_C is sent twice and kept once; the ids stay in the order of their first appearance.
    pushGemState(2, 3, 1, {HERO_C, HERO_C, HERO_B});
    // The model is filled either way, but evtGemcopyChange is raised only for a state that was
    // waited for, as the fight and page tests show.
    EXPECT_TRUE(events().empty()) << "no overview asked for it";
    EXPECT_EQ(gem->getCurBigBout(), 2);
    EXPECT_EQ(gem->getCurSmallBout(), 3);
    EXPECT_EQ(gem->paichu(), (std::vector<uint32_t>{HERO_C, HERO_B}));
    EXPECT_EQ(gem->freeResetCount(), 1);
    EXPECT_EQ(gem->costResetCount(), 1);
    EXPECT_EQ(gem->needVipLevel(), 4);
    pushGemState(2, 4, 0, {});
    EXPECT_TRUE(gem->paichu().empty()) << "each state replaces the excluded heroes";

    auto report = std::make_shared<gc::SCMD2015>();
    report->a_list.clear();
    // The floors are sent as 3, 1, 2, so arrival order differs from the order of their end times
    // 1100, 1200, 1300. A sorted list puts floor 3 last, and its 1300 is the end of the whole run.
    for (auto [floor, end] : std::vector<std::pair<int32_t, uint32_t>>{{3, 1300}, {1, 1100}, {2, 1200}}) {
        auto entry = std::make_shared<gc::SCMD2015Info>();
        entry->a_floor = Socket::Int16(floor);
        entry->d_end_time = end;
        report->a_list.push_back(entry);
    }
    push(2015, report);
    EXPECT_EQ(events(), Strings{"AUTO_BATTLE_INFO_CHANGE"});
    std::string floors;
    for (const auto& entry : gem->scmd2015->a_list) floors += std::to_string(entry->a_floor->value);
    EXPECT_EQ(floors, "123") << "by ascending end time";
    EXPECT_EQ(gem->AutoEndTime(), 1300);
    // An empty report is announced like a full one. It takes AutoMode back to 0, so listeners can
    // see that no run is left.
    auto empty = std::make_shared<gc::SCMD2015>();
    empty->a_list.clear();
    push(2015, empty);
    EXPECT_EQ(events(), Strings{"AUTO_BATTLE_INFO_CHANGE"});
    EXPECT_EQ(gem->AutoMode(), 0);
}

// Reaches a battle scene by different routes: the current floor, an id set directly, and the reply
// to a gem challenge. An unknown floor must start no scene and show a tip instead.
TEST_F(TowerControl, FightsStartTheirScenes) {
    struct Case {
        const char* name;
        std::function<void()> act;
        int32_t scene;
        std::string tip;
        Strings frames;
    };
    const std::vector<Case> cases = {
        {"no floor for the tower id",
         [&] {
             pushTower(LAST_FLOOR + 1, 0);
             hzCtrl->requestFight();
         },
         0,
         "WarnTip: no such floor",
         {}},
        {"the floor's scene",
         [&] {
             pushTower(5, 0);
             hzCtrl->requestFight();
         },
         FLOOR5_SCENE,
         "",
         {}},
        {"a lord seat the server names", [&] { hzCtrl->setSceneID(SEAT_SCENE); }, SEAT_SCENE, "", {}},
        {"a gem tower challenge",
         [&] {
             // A hero is chosen before the reply arrives, so that the check after the loop can see
             // the reply clear the choice.
             GemCopyMgr::getInstance()->setCurSelects({HERO_A});
             auto reply = std::make_shared<gc::SCMD2301>();
             reply->a_mapId = GEM_SCENE;
             push(2301, reply);
         },
         GEM_SCENE,
         "",
         {"2300:"}},
    };
    for (const auto& c : cases) {
        // The controller, the scene id and the tip outlive a case. Without these resets the scene
        // of the case before could pass for this one's; with them, 0 means that no scene was
        // started.
        GameBase::MinorFight::controller::MinorController::resetInstance();
        GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId = 0;
        TipsManager::hide();
        c.act();
        EXPECT_EQ(sceneStarted(), c.scene) << c.name;
        EXPECT_EQ(tip(), c.tip) << c.name;
        EXPECT_EQ(frames(), c.frames) << c.name;
    }
    // The gem challenge ran after the seat case and started GEM_SCENE, yet this controller still
    // holds the seat's scene: the id belongs to the emblem tower alone.
    EXPECT_EQ(hzCtrl->SceneID(), SEAT_SCENE);
    EXPECT_EQ(GemCopyMgr::getInstance()->selectedNum(), 0u) << "a challenge answered clears the choice";
    // Discards the events of the pushes made inside the cases, so the next check sees the state
    // message alone.
    events();
    // This state answers the 2300 that the gem challenge sent, which is why it raises the event
    // while an unrequested one stays silent.
    pushGemState(1, 2, 0, {});
    EXPECT_EQ(events(), Strings{"evtGemcopyChange"}) << "the state after a challenge refreshes the overview";
}

// Opens pages through the events the window system would send, then checks which requests each
// sends and which view the controller holds. Closing a page must make the controller let go of it,
// and opening it again must bring back the same object.
TEST_F(TowerControl, PagesOpenOnTheirWindowEventsAndGoBackToThePool) {
    GameDispatcher::sendNotify(MGUIEvent::getUIEvent(PopKey::HZ_COPY));
    ASSERT_NE(hzCtrl->hzCopyView(), nullptr);
    EXPECT_EQ(frames(), (Strings{"2806:", "2800:0"})) << "the seats when taken, the floor when shown";
    // The page is already held, so the seats, asked for when it was taken, are not requested a
    // second time.
    GameDispatcher::sendNotify(MGUIEvent::getUIEvent(PopKey::HZ_COPY));
    EXPECT_EQ(frames(), Strings{"2800:0"}) << "every showing asks for the floor";
    GameDispatcher::sendNotify(MGUIEvent::getUIEvent(PopKey::HZ_COPY_JIFEN));
    ASSERT_NE(hzCtrl->hzJifenView(), nullptr);
    EXPECT_EQ(hzCtrl->hzJifenView()->TYPE, 1);
    EXPECT_EQ(hzCtrl->hzJifenView()->key(), PopKey::HZ_COPY_JIFEN);
    EXPECT_TRUE(frames().empty());

    GameDispatcher::sendNotify(MGUIEvent::getUIEvent(PopKey::GEM_COPY));
    auto overview = gemCtrl->beforeView();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(frames(), Strings{"2300:"});
    // The read of the stage table may or may not have finished by now, so either result passes.
    // reading() has to be asked first, because a look-up would itself start a read and hide that
    // the page had not.
    EXPECT_TRUE(GemCopyMgr::getInstance()->reading() || GemCopyMgr::getInstance()->getGemCopyVo(1, 1));
    GameDispatcher::sendNotify(GemcopyCtrl::EVENT_GEMCOPY_RETURN_BTN);
    EXPECT_TRUE(frames().empty()) << "already open: no request";
    // The 2300 sent on opening is still unanswered, so this state raises the event. The same
    // message pushed again has no request behind it and raises none.
    pushGemState(1, 1, 0, {});
    EXPECT_EQ(events(), Strings{"evtGemcopyChange"});
    pushGemState(1, 1, 0, {});
    EXPECT_TRUE(events().empty());

    // The overview closes into the pool; the stage page, sharing its key, leaves it there.
    overview->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);
    EXPECT_EQ(gemCtrl->beforeView(), overview) << "finished opening: still held";
    // The test keeps its own pointer to the overview, so the object lives on after the controller
    // lets go. A new view could therefore not get the same address, and equal pointers below prove
    // reuse.
    overview->splitBack();
    EXPECT_EQ(gemCtrl->beforeView(), nullptr);
    gemCtrl->openGemCopy();
    ASSERT_NE(gemCtrl->gemCopyView(), nullptr);
    GameDispatcher::sendNotify(MGUIEvent::getUIEvent(PopKey::GEM_COPY));
    EXPECT_EQ(gemCtrl->beforeView(), overview) << "taken back from the pool";
}

TEST_F(TowerControl, TheFirstDataAsksForTheRunThenTheHallsCountersThenItsInformation) {
    using GameBase::Main::controller::MainHooks;
    // The tower's frames among the main screen's first requests.
    auto towerFrames = [this] {
        Strings out;
        // "2015:" with its colon matches that one command, while the bare "49" takes in the whole
        // 4900 range, so an unexpected 4902 would show up as well. Frames of other features are
        // read and dropped.
        for (const auto& frame : frames())
            if (frame.rfind("2015:", 0) == 0 || frame.rfind("49", 0) == 0) out.push_back(frame);
        return out;
    };
    // The frames are read between the two hook lists, which proves that the hall's requests do not
    // already go out with the first one.
    MainHooks::run(MainHooks::List::FirstRequests);
    EXPECT_EQ(towerFrames(), Strings{"2015:"});
    MainHooks::run(MainHooks::List::DefaultRequests);
    EXPECT_EQ(towerFrames(), (Strings{"4900:", "4901:"}));
}

// Other features reach the tower by asking: the home page through MainpageMrg, the battle scene
// and logout through their seams. The answers have to come from what the server messages put into
// the models.
TEST_F(TowerControl, TheHomePageTheBattleAndLogoutAskTheTower) {
    using ::common::Seams::Seam;
    using Module::mainpage::controller::MainpageMrg;
    using Module::mainpage::controller::MainpageQuery;
    auto counters = std::make_shared<ylh::SCMD4900>();
    counters->a_leftTime = Socket::Int8(2);
    push(4900, counters);
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::HeroHallLeftTime), 2);
    auto report = std::make_shared<gc::SCMD2015>();
    report->a_list.clear();
    auto entry = std::make_shared<gc::SCMD2015Info>();
    entry->a_floor = Socket::Int16(1);
    // This value is above 2147483647, the largest signed 32-bit number. Passed through an int32_t
    // it would come out as -294967296; a double holds it exactly.
    entry->d_end_time = 4'000'000'000u;
    report->a_list.push_back(entry);
    push(2015, report);
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::GemAutoEndTime), 4'000'000'000.0) << "unsigned, whole";

    auto& scene = Seam<GameBase::MinorFight::view::MinorSceneHallAsks>::ask();
    auto hall = YingLingDianMgr::getInstance();
    // Two different numbers, so that a swap of enemy type and difficulty in the returned pair
    // would be noticed.
    hall->selectType = 31;
    hall->difficuleType = 2;
    EXPECT_EQ(scene.hallState(), (std::pair<int32_t, int32_t>{31, 2}));
    auto monster = scene.hallMonster(41, 1);
    ASSERT_TRUE(monster.has_value());
    EXPECT_EQ(monster->monsterModelId, 701);
    EXPECT_FALSE(scene.hallMonster(41, 9).has_value());

    // The overview is opened first so that logout has a page to let go of; the null afterwards
    // would otherwise prove nothing.
    GameDispatcher::sendNotify(MGUIEvent::getUIEvent(PopKey::GEM_COPY));
    ASSERT_NE(gemCtrl->beforeView(), nullptr);
    Seam<GameBase::MinorFight::controller::MinorControllerTowerAsks>::ask().gemcopyLogout();
    EXPECT_EQ(gemCtrl->beforeView(), nullptr);
}

}  // namespace
}  // namespace towertest
