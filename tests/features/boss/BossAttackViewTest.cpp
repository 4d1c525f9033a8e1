// The boss attack's screens over the sample layouts: a cell's state, texts and
// countdown, the page's list and cool-down display from the pool, and the
// appearance pop-up's record, bar, countdowns and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/events/Event.h"
#include "features/boss/Module/bossAttack/control/BossAttackContentCtrl.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "features/boss/Module/bossAttack/view/BossAttackItem.h"
#include "features/boss/Module/bossAttack/view/BossAttackList.h"
#include "features/boss/Module/bossAttack/view/BossAttackView.h"
#include "features/boss/Module/bossAttack/view/BossTriggerView.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "tests/features/boss/support/BossEnv.h"
#include "tests/features/boss/support/Wire.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace bosstest {
namespace {

using Module::bossAttack::control::BossAttackContentCtrl;
using Module::bossAttack::control::BossAttackController;
using Module::bossAttack::model::BossAttackManager;
using Module::bossAttack::view::BossAttackItem;
using Module::bossAttack::view::BossAttackView;
using Module::bossAttack::view::BossTriggerView;
using Node = Socket::bossAttackCmd::SCMD2207Node;

// An empty beaten name stands for a boss nobody has beaten, which the cell shows as t813 in place
// of a name. Kind 2 turns on the special mark; the default 1 leaves it off.
std::shared_ptr<Node> node(int32_t id, int32_t power, int64_t leaves, const std::string& beaten = "",
                           int32_t kind = 1) {
    auto n = std::make_shared<Node>();
    n->a_bossId = id;
    n->b_mgId = kBossGroup;
    n->c_power = power;
    n->d_totalPower = 100;
    n->e_time = static_cast<int32_t>(leaves);
    n->g_discoverName = std::string("Ann");
    n->i_ksName = beaten;
    n->j_bosstype = Socket::Int8(kind);
    return n;
}

class BossAttackScreens : public BossEnv {
protected:
    void SetUp() override {
        BossEnv::SetUp();
        if (!ready()) return;
        setNow(kNowSeconds);
        // Both controllers are fetched before the frames are dropped, so requests made by their
        // creation cannot reach a test.
        BossAttackController::getInstance();
        BossAttackContentCtrl::getInstance();
        frames();
    }
    // Tests set the clock again right before reading a countdown, so the exact text does not
    // depend on how long the layout took to load. The cast comes first so that the product is
    // formed as a double.
    static void setNow(int64_t seconds) {
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(static_cast<double>(seconds) * 1000.0);
    }
    // Texts and children can be read only once the layout is there, hence the wait. A time-out
    // marks the test as failed but still returns the cell.
    std::shared_ptr<BossAttackItem> cell(std::shared_ptr<Node> record) {
        auto item = std::make_shared<BossAttackItem>(std::move(record));
        EXPECT_TRUE(until([&] { return item->skin() != nullptr; }));
        return item;
    }
};

TEST_F(BossAttackScreens, CellStatesTextsAndCountdown) {
    struct Case {
        const char* name;
        std::shared_ptr<Node> record;
        std::string button;
        bool touchable;
        bool timer;
        std::string beaten;
        bool special;
    };
    // The states exclude each other: power left and time left gives t816, power 0 gives t817, and
    // a leave time already past gives t818. The beaten case has over an hour left and still shows
    // no countdown, so time alone does not decide it.
    const std::vector<Case> cases = {
        {"can be fought", node(1, 40, kNowSeconds + 3725), "t816", true, true, "t812t813", false},
        {"beaten", node(2, 0, kNowSeconds + 3725, "Bo"), "t817", false, false, "t812Bo", false},
        {"gone", node(3, 40, kNowSeconds - 1), "t818", false, false, "t812t813", false},
        {"special", node(4, 40, kNowSeconds + 60, "", 2), "t816", true, true, "t812t813", true},
    };
    for (const auto& c : cases) {
        auto item = cell(c.record);
        EXPECT_EQ(textOf(item.get(), BossAttackItem::FIGHT_BUTTON), c.button) << c.name;
        EXPECT_EQ(child(item.get(), BossAttackItem::FIGHT_BUTTON)->touchable(), c.touchable) << c.name;
        EXPECT_EQ(shown(item.get(), BossAttackItem::TIMER), c.timer) << c.name;
        EXPECT_EQ(textOf(item.get(), "_L_label_zdhhs"), c.beaten) << c.name;
        EXPECT_EQ(shown(item.get(), "_N_teshuboss2"), c.special) << c.name;
        EXPECT_EQ(textOf(item.get(), "_L_label_faxianzhe"), "t814Ann") << c.name;
        EXPECT_EQ(textOf(item.get(), "_L_label_bossname"), "Chapel Guard") << c.name;
        EXPECT_EQ(textOf(item.get(), "_L_label_bosslv"), "Lv.18") << c.name;
        EXPECT_EQ(textOf(item.get(), "_L_label_zhandouli"), "t1317") << c.name;
        item->dispose();
    }

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the countdown writes as 01:02:05
    // before its caption.
    auto item = cell(node(9, 40, kNowSeconds + 3725));
    setNow(kNowSeconds);
    item->advanceTime(1.0 / 30);
    EXPECT_EQ(textOf(item.get(), BossAttackItem::TIMER), "01:02:05t819") << "the frame's text replaces the first";
    // One second past the leave time. A frame renews only the countdown; the button's caption and
    // state are set when the cell is filled.
    setNow(kNowSeconds + 3726);
    item->advanceTime(1.0 / 30);
    EXPECT_EQ(textOf(item.get(), BossAttackItem::TIMER), "") << "gone: an empty countdown";
    EXPECT_EQ(textOf(item.get(), BossAttackItem::FIGHT_BUTTON), "t816") << "the state waits for the next filling";
    // The handler goes by the state of the last filling, so the request still leaves although the
    // countdown has run out.
    item->_L_btn_zdbtnTouchHandler();
    EXPECT_EQ(frames(), std::vector<std::string>{askInt(2204, 9)});
    // Filling the same cell with a record whose time is past switches the state, and from then on
    // the handler sends nothing.
    item->UpdateData(node(9, 40, kNowSeconds - 10));
    EXPECT_EQ(textOf(item.get(), BossAttackItem::FIGHT_BUTTON), "t818");
    item->_L_btn_zdbtnTouchHandler();
    EXPECT_TRUE(frames().empty()) << "a gone boss is not fought";
    item->dispose();
}

TEST_F(BossAttackScreens, PageListsTheModelAndShowsTheCoolDown) {
    auto manager = BossAttackManager::getInstance();
    // Price and end time are set before the page exists, so its first display has to be filled
    // from the model and not from a notice.
    manager->setCdCost(10);
    manager->setCd(static_cast<int32_t>(kNowSeconds + 65));
    windowEvent(BossAttackView::KEY);
    auto page = BossAttackContentCtrl::getInstance()->view();
    ASSERT_NE(page, nullptr);
    // The layout and the list inside it are both waited for, because the checks below reach into
    // the list.
    ASSERT_TRUE(until([&] { return page->skin() && page->itemList(); }));
    windowEvent(BossAttackView::KEY);
    EXPECT_EQ(BossAttackContentCtrl::getInstance()->view(), page) << "a second opening shows the same page";
    EXPECT_EQ(page->itemList()->DataProvider(), nullptr) << "no list yet";
    EXPECT_TRUE(shown(page.get(), BossAttackView::CLEAR_BUTTON));
    // The countdown's caption lies in the display the cool-down hides.
    const auto captionShown = [&] {
        auto* at = child(page.get(), "_N_label_cdcap");
        for (; at && at != page.get(); at = at->parent())
            if (!at->visible()) return false;
        return at != nullptr;
    };
    EXPECT_TRUE(captionShown());
    setNow(kNowSeconds);
    // An elapsed time of 0 is enough, as the text comes from the server clock. The 65 seconds left
    // read as 01 minutes and 05 seconds.
    page->advanceTime(0);
    EXPECT_EQ(textOf(page.get(), BossAttackView::CD_TIMER), "01t87505t876");

    // Shown, the page asks for the list and hides it until it has come.
    ASSERT_TRUE(until([&] { return page->isPop(); }));
    auto asked = frames();
    // Other requests may lie among these frames, so only 2207 is counted. It is asked once even
    // though the window was opened twice.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), askByte(2207)), 1);
    EXPECT_FALSE(page->itemList()->visible());
    // An empty list still counts as an answer: it gives the list its data provider and makes it
    // visible again.
    manager->setBossAttackList({});
    EXPECT_TRUE(page->itemList()->visible());
    ASSERT_NE(page->itemList()->DataProvider(), nullptr);
    EXPECT_TRUE(page->itemList()->DataProvider()->data()->empty()) << "an empty list, shown";
    // Handed over with the weaker boss first. The page shows 2 before 1 because the model sorts
    // the list on storing it.
    manager->setBossAttackList({node(1, 10, kNowSeconds + 10), node(2, 90, kNowSeconds + 10)});
    std::vector<int32_t> listed;
    for (const auto& v : *page->itemList()->DataProvider()->data()) listed.push_back(v.as<Node>()->a_bossId);
    EXPECT_EQ(listed, (std::vector<int32_t>{2, 1}));

    // Five seconds past the end of the cool-down. The frame changes the text alone and leaves the
    // button where it is.
    setNow(kNowSeconds + 70);
    page->advanceTime(0);
    EXPECT_EQ(textOf(page.get(), BossAttackView::CD_TIMER), BossAttackView::CD_OVER);
    EXPECT_TRUE(shown(page.get(), BossAttackView::CLEAR_BUTTON)) << "turned off only by a cool-down event";
    // The end now lies 70 seconds back, so the event this raises makes the page hide the button
    // and the whole countdown display.
    manager->setCd(static_cast<int32_t>(kNowSeconds));
    EXPECT_FALSE(shown(page.get(), BossAttackView::CLEAR_BUTTON));
    EXPECT_FALSE(shown(page.get(), "_N_Canvas_dk2"));
    EXPECT_FALSE(captionShown()) << "no caption without its countdown";
}

// The record may arrive before the layout or after it. The first part covers a record kept until
// the layout is there, the loop over the bars a record set on a finished layout.
TEST_F(BossAttackScreens, AppearancePopUpFillsWhicheverComesLast) {
    auto info = std::make_shared<Socket::bossAttackCmd::SCMD2201>();
    info->a_bossId = 33;
    info->b_monsterGroupId = kBossGroup;
    info->c_time = static_cast<int32_t>(kNowSeconds + 125);
    info->d_power = 50;
    info->e_totalPower = 100;
    info->f_bosstype = Socket::Int8(2);
    auto pop = std::make_shared<BossTriggerView>();
    pop->setInfo(info);
    ASSERT_TRUE(until([&] { return pop->skin() != nullptr; }));
    EXPECT_EQ(textOf(pop.get(), "_L_label_bosszl"), "t82150/100") << "the record kept before the layout";
    EXPECT_TRUE(shown(pop.get(), "_N_teshuboss"));
    EXPECT_EQ(textOf(pop.get(), "_L_label_lv"), "Level.18");
    EXPECT_EQ(textOf(pop.get(), "_L_btn_fqtx"), "t1315");
    EXPECT_FALSE(shown(pop.get(), BossTriggerView::CD_TIMER)) << "no cool-down at opening";
    EXPECT_FALSE(shown(pop.get(), BossTriggerView::CD_CAPTION)) << "nor its caption";
    setNow(kNowSeconds);
    pop->advanceTime(0);
    // 125 seconds are 2 minutes and 5 seconds.
    EXPECT_EQ(textOf(pop.get(), BossTriggerView::BOSS_TIMER), "02t87505t876t820");

    // The bar's share of its 270 units (the sample layout's picture is not in this bundle).
    struct Bar {
        int32_t power, total;
        double share;
    };
    // The share is power over total, held between 0 and 1: 300 of 100 gives 1 and -5 of 100 gives
    // 0. A total of 0 gives 0 as well, so no division by zero reaches the bar's width.
    for (const Bar& b :
         {Bar{100, 100, 1}, Bar{50, 100, 0.5}, Bar{0, 100, 0}, Bar{5, 0, 0}, Bar{300, 100, 1}, Bar{-5, 100, 0}}) {
        EXPECT_DOUBLE_EQ(BossTriggerView::powerShare(b.power, b.total), b.share) << b.power << "/" << b.total;
        // The pop-up was given this same record earlier. Changing its fields is followed by
        // another setInfo, which fills the screen anew.
        info->d_power = b.power;
        info->e_totalPower = b.total;
        pop->setInfo(info);
        EXPECT_EQ(shown(pop.get(), BossTriggerView::POWER_BAR), b.share > 0) << "an empty bar is hidden";
    }

    std::vector<std::string> order;
    // Declared after order and so destroyed before it, as the listener writes to that vector by
    // reference.
    runtime::Subscriptions subs;
    subs += pop->addEventListener(BossTriggerView::RETURN, engine::events::EventListener([&] {
                                      order.push_back("RETURN");
                                      for (auto& f : frames()) order.push_back(f);
                                  }));
    pop->_L_btn_fqtxTouchHandler();
    for (auto& f : frames()) order.push_back(f);
    EXPECT_EQ(order, (std::vector<std::string>{"RETURN", askInt(2204, 33)})) << "the host leaves before the fight";
    pop->_L_btn_rtymTouchHandler();
    // Two entries were there already, so this button adds a single RETURN. A request sent before
    // the event would have made a fourth entry, and one sent after it would show in the next
    // check.
    EXPECT_EQ(order.size(), 3u);
    EXPECT_TRUE(frames().empty());
    pop->dispose();
}

}  // namespace
}  // namespace bosstest
