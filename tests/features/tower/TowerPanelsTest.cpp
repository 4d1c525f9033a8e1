// The automatic run's panels on the emblem tower page, on the server clock
// stepped by hand: the begin panel's price and start, the running panel's
// floor and points as floors begin and end, the switch to the finished panel
// on the next tenth frame, closing either panel, which takes the award, and
// the dialog's dimming over the whole stage, not only over its clipped page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/Quad.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/tower/Module/gemcopy/view/GemCopyAutoPanels.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "tests/features/tower/support/TowerEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace towertest {
namespace {

using Module::huizhangcopy::controller::HZCopyCtrl;
using Module::huizhangcopy::view::HZCopyView;
using Strings = std::vector<std::string>;
namespace gc = Socket::gemcopyCmd;

class TowerPanels : public TowerEnv {
protected:
    void SetUp() override {
        TowerEnv::SetUp();
        if (!ready()) return;
        connect();
        HZCopyCtrl::getInstance();
        ::common::Events::GameDispatcher::sendNotify(
            ::common::Events::MGUIEvent::getUIEvent(GameBase::WindowMgr::model::PopKey::HZ_COPY));
        page = HZCopyCtrl::getInstance()->hzCopyView();
        ASSERT_NE(page, nullptr);
        // The page shows the run's panels only over a current floor.
        Module::huizhangcopy::model::HZCopyMgr::getInstance()->setCurTowerId(5);
        ASSERT_TRUE(testsupport::runLoopUntil([&] {
            return page->skin() && page->beginPanel().skin() && page->inPanel().skin() && page->overPanel().skin();
        }));
        frames();
        events();
    }
    // A report of floors {floor, points, end second}.
    void pushRun(const std::vector<std::vector<int64_t>>& floors) {
        auto report = std::make_shared<gc::SCMD2015>();
        report->a_list.clear();
        for (const auto& f : floors) {
            auto entry = std::make_shared<gc::SCMD2015Info>();
            entry->a_floor = Socket::Int16(static_cast<int32_t>(f[0]));
            entry->b_point = static_cast<int32_t>(f[1]);
            entry->d_end_time = static_cast<uint32_t>(f[2]);
            report->a_list.push_back(entry);
        }
        push(2015, report);
    }
    // The page's frames: every tenth refreshes the running and finished panels.
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) page->dispatchEventWith(engine::events::Event::ENTER_FRAME);
    }
    // Which panel shows: "begin", "in", "over" or "none".
    std::string shown() const {
        if (page->beginPanel().visible()) return "begin";
        if (page->inPanel().visible()) return "in";
        if (page->overPanel().visible()) return "over";
        return "none";
    }
    std::string inTexts() const { return page->inPanel().result->text() + " | " + page->inPanel().award->text(); }
    std::string overTexts() const { return page->overPanel().result->text() + " | " + page->overPanel().award->text(); }
    std::shared_ptr<HZCopyView> page;
};

TEST_F(TowerPanels, TheBeginPanelOffersARunAtItsPrice) {
    EXPECT_EQ(shown(), "none");
    page->showAuto();
    EXPECT_EQ(shown(), "begin");
    EXPECT_EQ(page->beginPanel().cost->text(), std::to_string(AUTO_PRICE));
    tap(testsupport::namedIn(page->beginPanel().skin().get(), "_N_btn_yes"));
    EXPECT_EQ(frames(), Strings{"2016:1"});
    tap(testsupport::namedIn(page->beginPanel().skin().get(), "_N_btn_no"));
    EXPECT_EQ(events(), Strings{"AUTO_BATTLE_CLOSE"});
    EXPECT_EQ(shown(), "none") << "the page hides the panels on the close";
    EXPECT_TRUE(frames().empty());
}

TEST_F(TowerPanels, TheRunningPanelFollowsTheClockThenTheFinishedPanelShows) {
    setNow(NOW - 50);
    pushRun({{1, 10, NOW + 100}, {2, 15, NOW + 200}, {3, 20, NOW + 300}});
    EXPECT_EQ(shown(), "in") << "a report opens the panels";
    EXPECT_EQ(inTexts(), "当前探索到:0层 | 徽章积分:0") << "no floor begun yet";
    EXPECT_TRUE(page->inPanel().isPlaying());
    struct Step {
        double now;
        int frames;
        const char* shown;
        const char* texts;
    };
    const std::vector<Step> steps = {
        {NOW, 10, "in", "当前探索到:F1 | 徽章积分:0"},
        {NOW + 150, 9, "in", "当前探索到:F1 | 徽章积分:0"},  // between two tenth frames
        {NOW + 150, 1, "in", "当前探索到:F2 | 徽章积分:10"},
        {NOW + 250, 10, "in", "当前探索到:F3 | 徽章积分:25"},
        {NOW + 300, 10, "in", "当前探索到:F3 | 徽章积分:45"},  // the last end itself still runs
    };
    for (const auto& s : steps) {
        setNow(s.now);
        runFrames(s.frames);
        EXPECT_EQ(shown(), s.shown) << s.now;
        EXPECT_EQ(inTexts(), s.texts) << s.now;
    }
    setNow(NOW + 301);
    runFrames(10);
    EXPECT_EQ(shown(), "over");
    EXPECT_EQ(overTexts(), "挑战至第F3失败 | 徽章积分:45");
    EXPECT_TRUE(frames().empty()) << "following the run asks nothing";
    events();
    tap(testsupport::namedIn(page->overPanel().skin().get(), "_N_btn_no"));
    EXPECT_EQ(frames(), Strings{"2017:"});
    EXPECT_EQ(events(), Strings{"AUTO_BATTLE_CLOSE"});
    EXPECT_EQ(shown(), "none");
}

TEST_F(TowerPanels, ClosingTheRunningPanelTakesTheAwardAndOneClipPlays) {
    pushRun({{2, 10, NOW + 500}});
    ASSERT_EQ(shown(), "in");
    const int32_t children = page->inPanel().numChildren();
    page->inPanel().PlayEffect();
    page->showAuto();
    EXPECT_EQ(page->inPanel().numChildren(), children) << "no second clip while one plays";
    events();
    tap(testsupport::namedIn(page->inPanel().skin().get(), "_N_btn_no"));
    EXPECT_EQ(frames(), Strings{"2017:"}) << "before the run has ended too";
    EXPECT_EQ(events(), Strings{"AUTO_BATTLE_CLOSE"});
    EXPECT_EQ(shown(), "none");
    page->OnPutIntoPool();
    EXPECT_FALSE(page->inPanel().isPlaying()) << "the clip stops when the page is pooled";
    pushRun({});
    EXPECT_EQ(shown(), "none") << "a pooled page no longer listens";
}

TEST_F(TowerPanels, TheDialogDimsTheWholeStageAndFollowsItsPage) {
    // The page where the content area puts it, under the area's head and clipped
    // to it, with a stand-in for the head's return button and one for the main
    // window's bottom bar, both beneath the tips layer.
    using GameBase::Main::view::MainContent;
    auto& area = MainContent::getInstance();
    if (page->parent() != &area) area.addChild(page);
    stage().addChildAt(std::static_pointer_cast<engine::display::DisplayObject>(area.shared_from_this()), 0);
    int taps = 0;
    runtime::Subscriptions subs;
    auto back = std::make_shared<engine::display::Quad>(50, 50);
    back->setX(560);
    area.addChild(back);
    auto bar = std::make_shared<engine::display::Quad>(640, 80);
    bar->setY(880);
    stage().addChildAt(bar, 1);
    for (engine::display::Quad* behind : {back.get(), bar.get()})
        subs += engine::events::onTap(*behind, [&taps] { ++taps; });
    const auto tapBehind = [this] {
        tapAt(585, 25);
        tapAt(320, 920);
    };
    tapBehind();
    ASSERT_EQ(taps, 2) << "both stand-ins take taps while no dialog shows";

    page->showAuto();
    ASSERT_EQ(shown(), "begin");
    taps = 0;
    tapBehind();
    EXPECT_EQ(taps, 0) << "the return button and the bar lie under the dialog's dimming";
    EXPECT_EQ(page->beginPanel().localToGlobal(runtime::Point(0, 0)),
              page->skin()->localToGlobal(runtime::Point(HZCopyView::PANEL_X, HZCopyView::PANEL_Y)))
        << "the panel stands where the page places it";

    // Off the stage with its page (a window over the main one, another page), back with it.
    area.removeChild(page.get());
    tapBehind();
    EXPECT_EQ(taps, 2) << "no dialog is left over what shows instead of the page";
    area.addChild(page);
    EXPECT_EQ(shown(), "begin");
    tapBehind();
    EXPECT_EQ(taps, 2) << "the page's dialog is back with it";

    tap(testsupport::namedIn(page->beginPanel().skin().get(), "_N_btn_no"));
    tapBehind();
    EXPECT_EQ(taps, 4) << "closed, the dialog leaves nothing in the way";
    bar->removeFromParent();
}

}  // namespace
}  // namespace towertest
