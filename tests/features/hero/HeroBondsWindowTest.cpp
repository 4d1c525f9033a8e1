// The bonds window: the two line-ups in their slots, the cost, the sorted
// bonds and their highlight cycle frame by frame, taps that open the details,
// drags that swap heroes (the request the server gets), the small-mate slot
// table, and everything that runs stopping when the window leaves the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/events/EnterFrameEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBtnList.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateView.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/common/MainScreenAnswers.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "tests/features/hero/support/LineUpEnv.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

using namespace lineuptest;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::YLMate::controller::YLMateCtrl;
using Module::YingLingNew::YLMate::manager::YLMateMgr;
using Module::YingLingNew::YLMate::view::YLMateItem;
using Module::YingLingNew::YLMate::view::YLMateView;
using Phase = engine::events::TouchPhase;

namespace {

class BondsWindow : public LineUpEnv {
protected:
    void SetUp() override {
        LineUpEnv::SetUp();
        ownLineUp();
        view = std::make_shared<YLMateView>();
        ASSERT_TRUE(until([&] { return view->skin() && view->slot(10) && view->slot(10)->skin(); }));
        stage().addChild(view);
        view->OnGetFromPool();
        view->onActive();
    }
    void TearDown() override {
        if (view) view->dispose();
        view.reset();
        LineUpEnv::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::events::EnterFrameEvent frame(engine::events::EnterFrameEvent::ENTER_FRAME, 1.0 / 30);
            view->dispatchEvent(frame);
        }
    }
    // One 100 ms tick of the drag clock.
    void tick() {
        clock->advance(YLMateView::TICK_MS);
        runtime::EventLoop::instance().runPending();
    }
    YLMateItem& slot(int i) { return *view->slot(i); }
    Socket::MercId heroIn(int i) { return slot(i).vo() ? slot(i).vo()->mercId : 0; }
    std::vector<int32_t> bondIds() {
        std::vector<int32_t> ids;
        for (const auto& combo : view->combos()) ids.push_back(combo->id);
        return ids;
    }
    std::string title() { return view->title()->text(); }
    void drag(int from, int to) {
        touch(slot(from), Phase::BEGAN);
        tick();
        tick();
        const double dx = slot(to).x() - slot(from).x(), dy = slot(to).y() - slot(from).y();
        touch(slot(from), Phase::MOVED, dx, dy);
        touch(slot(from), Phase::ENDED, dx, dy, dx, dy);
    }

    runtime::ScopedManualClock clock;
    std::shared_ptr<YLMateView> view;
};

TEST_F(BondsWindow, ShowsBothLineUpsTheCostAndTheBondsSorted) {
    const Socket::MercId heroes[] = {12, 11, 13, 0, 0, 15, 14, 0, 0, 0};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(heroIn(i), heroes[i - 1]) << "slot " << i;
    EXPECT_EQ(view->cost()->text(), "25/30");
    // Star 3 before star 2 though its id is lower; equal stars by id.
    EXPECT_EQ(bondIds(), (std::vector<int32_t>{7, 9, 2}));
    EXPECT_EQ(view->btnList()->DataProvider()->data()->size(), 3u);
    EXPECT_EQ(title(), "Twins");
    EXPECT_EQ(YLMateMgr::getInstance()->_curCombo->id, 7);
    // The lower row: a slot whose level is not reached shows it while empty; one without a row is open.
    struct Case {
        int slot;
        bool shown;
        std::string text;
    };
    for (const Case& c : {Case{6, false, ""}, Case{8, true, "20 opens"}, Case{9, true, "30 opens"}, Case{10, false, ""},
                          Case{4, false, ""}}) {
        auto* openLv = slot(c.slot).openLv();
        ASSERT_NE(openLv, nullptr);
        EXPECT_EQ(openLv->visible(), c.shown) << "slot " << c.slot;
        if (c.shown) {
            EXPECT_EQ(openLv->text(), c.text) << "slot " << c.slot;
        }
    }
    Config::AccountInfo::level = 20;
    view->updateInfo();
    EXPECT_FALSE(slot(8).openLv()->visible());
}

TEST_F(BondsWindow, HighlightsEachBondInTurnFrameByFrame) {
    // Frames since the window became active: slot 1 (Luna) is in Twins and Trio,
    // slot 3 (Orin) in Trio, slot 6 (Nova) in Pair.
    struct Step {
        int frame;
        double luna, orin, nova;
        std::string title;
    };
    const Step steps[] = {
        {1, 1, 0, 0, "Twins"},      {50, 1, 0, 0, "Twins"},      // held
        {51, 0.8, 0, 0, "Twins"},   {59, 0, 0, 0, "Twins"},      // fading out
        {60, 0, 0, 0, "Twins"},                                  // the next bond's slots worked out
        {61, 0.1, 0.1, 0, "Twins"}, {69, 0.9, 0.9, 0, "Twins"},  // fading in
        {70, 1, 1, 0, "Trio"},      {120, 1, 1, 0, "Trio"},      // full strength: name and effect shown
        {140, 0, 0, 0.9, "Trio"},   {141, 0, 0, 1, "Pair"},      // Trio faded out, Pair faded in
        {212, 1, 0, 0, "Twins"},                                 // and round again
    };
    int at = 0;
    for (const Step& s : steps) {
        frames(s.frame - at);
        at = s.frame;
        EXPECT_NEAR(slot(1).choose(), s.luna, 1e-9) << "frame " << s.frame;
        EXPECT_NEAR(slot(3).choose(), s.orin, 1e-9) << "frame " << s.frame;
        EXPECT_NEAR(slot(6).choose(), s.nova, 1e-9) << "frame " << s.frame;
        EXPECT_EQ(title(), s.title) << "frame " << s.frame;
        EXPECT_EQ(YLMateMgr::getInstance()->_curCombo->name, s.title) << "frame " << s.frame;
    }
}

TEST_F(BondsWindow, ATappedBondIsShownAtOnceHeldLongerThenTheNextFollows) {
    frames(5);
    auto pair = view->combos()[2];
    view->clickBtn(runtime::Value(pair));
    EXPECT_EQ(title(), "Pair");
    frames(120);
    EXPECT_NEAR(slot(6).choose(), 1, 1e-9);
    EXPECT_NEAR(slot(1).choose(), 0, 1e-9);
    frames(1);
    EXPECT_NEAR(slot(6).choose(), 0.8, 1e-9);
    frames(20);  // faded out, then the first bond again fades in
    EXPECT_EQ(title(), "Twins");
    // A bond that is not listed changes nothing.
    view->clickBtn(runtime::Value(std::make_shared<Module::YingLingNew::Start::model::vo::MercComboVo>()));
    EXPECT_EQ(title(), "Twins");
}

TEST_F(BondsWindow, WithoutActiveBondsNothingCycles) {
    auto& store = *Module::YingLingNew::Start::model::YLStartManager::getInstance();
    store.baseMercDic().erase(12);  // Luna leaves: Twins and Trio break; Pair stays
    store.baseMercDic().erase(15);  // Nova leaves: Pair breaks
    common::Events::GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    EXPECT_TRUE(view->combos().empty());
    EXPECT_FALSE(view->cycling());
    EXPECT_EQ(title(), "");
    EXPECT_EQ(view->btnList()->DataProvider()->data()->size(), 0u);
    frames(3);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(slot(i).choose(), 0) << i;
}

TEST_F(BondsWindow, AShortTouchOpensTheDetailsALongOneDragsAndSwaps) {
    touch(slot(2), Phase::BEGAN);
    tick();
    touch(slot(2), Phase::ENDED);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_show_ziliao"}));
    EXPECT_EQ(Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->curMecrId(), 11u);
    tick();  // a tick after the finger is up arms nothing
    EXPECT_FALSE(view->tickPending());

    touch(slot(2), Phase::BEGAN);
    EXPECT_FALSE(view->copyItem()->visible());
    EXPECT_EQ(view->copyItem()->x(), slot(2).x() - 10);
    EXPECT_EQ(view->copyItem()->y(), slot(2).y() + 10);
    tick();
    EXPECT_FALSE(view->copyItem()->visible());
    tick();  // the third tick: 200 ms held
    EXPECT_TRUE(view->copyItem()->visible());
    const double dx = slot(7).x() - slot(2).x(), dy = slot(7).y() - slot(2).y();
    touch(slot(2), Phase::MOVED, dx, dy);
    touch(slot(2), Phase::ENDED, dx, dy, dx, dy);
    EXPECT_FALSE(view->copyItem()->visible());
    EXPECT_TRUE(takeEvents().empty());
    // Shown at once; the dragged hero's id first.
    EXPECT_EQ(heroIn(2), 14u);
    EXPECT_EQ(heroIn(7), 11u);
    auto frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (std::pair<uint16_t, std::vector<uint8_t>>{1535, {0, 0, 0, 11, 0, 0, 0, 14}}));
    // The server's next hero list decides: unchanged here, so the slots go back.
    common::Events::GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    EXPECT_EQ(heroIn(2), 11u);
    EXPECT_EQ(heroIn(7), 14u);
}

TEST_F(BondsWindow, DropsThatChangeNothing) {
    struct Case {
        const char* what;
        int from, to;
    };
    for (const Case& c : {Case{"empty slot", 2, 4}, Case{"its own slot", 2, 2}, Case{"from an empty slot", 5, 1}}) {
        drag(c.from, c.to);
        EXPECT_EQ(heroIn(2), 11u) << c.what;
        EXPECT_EQ(heroIn(1), 12u) << c.what;
        EXPECT_FALSE(view->copyItem()->visible()) << c.what;
    }
    // Far away from every slot.
    touch(slot(2), Phase::BEGAN);
    tick();
    tick();
    touch(slot(2), Phase::MOVED, 2000, 2000);
    touch(slot(2), Phase::ENDED, 2000, 2000, 2000, 2000);
    EXPECT_EQ(heroIn(2), 11u);
    runtime::EventLoop::instance().runPending();
    EXPECT_TRUE(session.peer().received().empty());
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(BondsWindow, EverythingStopsWhenTheWindowLeavesTheScreen) {
    struct Case {
        const char* how;
        void (*leave)(YLMateView&);
        bool busOff;
    };
    const Case cases[] = {
        {"deactivated", [](YLMateView& v) { v.onDeactive(); }, true},
        {"taken off the stage", [](YLMateView& v) { v.removeFromParent(); }, false},
        {"pooled", [](YLMateView& v) { v.OnPutIntoPool(); }, true},
    };
    for (const Case& c : cases) {
        stage().addChild(view);
        view->OnGetFromPool();
        view->onActive();
        ASSERT_TRUE(view->cycling()) << c.how;
        touch(slot(2), Phase::BEGAN);
        ASSERT_TRUE(view->tickPending()) << c.how;
        c.leave(*view);
        EXPECT_FALSE(view->cycling()) << c.how;
        EXPECT_FALSE(view->tickPending()) << c.how;
        const double before = slot(1).choose();
        frames(60);
        EXPECT_EQ(slot(1).choose(), before) << c.how;
        tick();
        tick();
        tick();
        EXPECT_FALSE(view->copyItem()->visible()) << c.how;
        // A touch that began before ends on nothing.
        touch(slot(2), Phase::ENDED);
        EXPECT_TRUE(takeEvents().empty()) << c.how;
        Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic().erase(13);
        common::Events::GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
        EXPECT_EQ(heroIn(3) == 0, !c.busOff) << c.how;
        ownLineUp();
    }
}

TEST_F(BondsWindow, AHeroWithoutTableRowOrStatsIsAnEmptySlot) {
    own(16, 999, 1, 4);          // no table row
    own(17, NOVA, 1, 5, false);  // no stats record
    view->updateInfo();
    EXPECT_EQ(heroIn(4), 0u);
    EXPECT_EQ(heroIn(5), 0u);
    EXPECT_EQ(heroIn(3), 13u);
    touch(slot(4), Phase::BEGAN);
    EXPECT_FALSE(view->tickPending());
    // A slot given such a hero directly drops it too.
    slot(9).setInfo(Module::YingLingNew::Start::model::YLStartManager::getInstance()->getBaseInfoByMercId(16));
    EXPECT_EQ(slot(9).vo(), nullptr);
}

// The login's level-up lights the home page's line-up mark when the new level
// is one that opens a companion slot.
TEST_F(BondsWindow, ALevelThatOpensACompanionSlotLightsTheHomePageMark) {
    Module::YingLingNew::LoginHeroAnswers login;
    Module::YingLingNew::MainpageHeroAnswers home;
    login.lineupUnlockCheck(21);
    EXPECT_FALSE(home.mateBlick()) << "no slot opens at 21";
    login.lineupUnlockCheck(20);
    EXPECT_TRUE(home.mateBlick());
}

TEST_F(BondsWindow, TheControllerReadsTheSlotTableOnceAndPoolsTheWindow) {
    auto ctrl = YLMateCtrl::getInstance();
    ASSERT_NE(ctrl->getCfg(3), nullptr);
    EXPECT_EQ(ctrl->getCfg(3)->lv, 20);
    EXPECT_EQ(ctrl->getCfg(5), nullptr);
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + YLMateCtrl::TABLE, R"(<root><item id="3" lv="99"/></root>)");
    EXPECT_EQ(ctrl->getCfg(3)->lv, 20);

    common::Events::GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_MATE);
    auto shown = ctrl->view();
    ASSERT_NE(shown, nullptr);
    shown->splitBorn();  // slid in: stays
    EXPECT_EQ(ctrl->view(), shown);
    shown->splitBack();  // slid out: pooled
    EXPECT_EQ(ctrl->view(), nullptr);
    common::Events::GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_MATE);
    EXPECT_EQ(ctrl->view(), shown);
}

}  // namespace
