// The guide controller and its steps on a stage: a window starts its row with
// mask, hole and hand, a tap in the hole ends it and starts the woken follow-up,
// dungeon chains hold the walk on the stepped clock, dialog rows end on the
// dialog, and a step disposed by a reconnection leaves nothing behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "features/guide/GameBase/NewerGuide/controller/NewerGuideController.h"
#include "features/guide/GameBase/NewerGuide/controller/SingleGuide.h"
#include "features/guide/GameBase/NewerGuide/model/GuideStatVo.h"
#include "features/guide/GameBase/NewerGuide/model/NewerGuideModel.h"
#include "features/guide/GameBase/NewerGuide/view/GuideDialogView.h"
#include "features/guide/GameBase/NewerGuide/view/MaskWithHole.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ModuleCmuEvents.h"
#include "services/common/Time/TimerManage.h"
#include "tests/support/FeatureStage.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace {

using ::common::Events::GameDispatcher;
using ::common::Events::MGEvents;
using ::common::uiComponents::help::ScrollPanelHelp;
using GameBase::LayerMgr::LayerMgr;
using GameBase::NewerGuide::controller::NewerGuideController;
using GameBase::NewerGuide::controller::SingleGuide;
using GameBase::NewerGuide::model::GuideStatVo;
using GameBase::NewerGuide::model::NewerGuideModel;
using GameBase::WindowMgr::model::PopManager;
using Ints = std::vector<int32_t>;

// 1: a button row over (100, 200, 80, 40) on window 7, waking its follow-up 2.
// 2: a dialog row after 1 that ends on a tap of the dialog.
// 5, 6: a dungeon chain; 6 ends when window 9 opens.
// 8: the hero picker for purpose 3; 9: a screen dialog on window 12.
const char* const STEP_TABLE = R"(<root>
  <g id="1" type="1" isValid="1" birthTrigger="PanelOpen" birthTriggerV="7" dieTrigger="click" dieTriggerV="target"
     TargetPos="100|200|80|40" MaskAlpha="0.6" CursorName="hand" InvalidWho="1" ValidWho="2"/>
  <g id="2" type="2" isValid="0" birthTrigger="TimeAfLastEnd" lastId="1" dieTrigger="click" dieTriggerV="target"
     TargetPos="10|20|30|40" Reserved1="Hello" InvalidWho="2"/>
  <g id="5" type="1" isValid="1" birthTrigger="EnterCopy" dieTrigger="click" dieTriggerV="screen"
     TargetPos="0|0|640|960" CursorName="hand" InvalidWho="5"/>
  <g id="6" type="1" isValid="1" birthTrigger="TimeAfLastEnd" lastId="5" dieTrigger="PanelOpen" dieTriggerV="9"
     CursorName="0" InvalidWho="6"/>
  <g id="8" type="1" isValid="1" birthTrigger="PanelOpen" birthTriggerV="313" dieTrigger="PanelClose" dieTriggerV="313"
     CursorName="0" InvalidWho="8"/>
  <g id="9" type="2" isValid="1" birthTrigger="PanelOpen" birthTriggerV="12" dieTrigger="click" dieTriggerV="screen"
     InvalidWho="9"/>
</root>)";

// Stands in for the dungeon walk and counts the calls, so a test can tell a missing pause or
// resume from a repeated one.
struct CountingWalk : NewerGuideController::Walk {
    void pause() override { ++pauses; }
    void start() override { ++starts; }
    int pauses = 0, starts = 0;
};

// Drives the controller by notices and a hand-stepped timer: open() and close() play the windows,
// elapse() the time, and shownIds() tells which steps are up. SetUp writes the table and hands
// over the walk before the login notice, which starts the loading.
class GuideSteps : public testsupport::FeatureStage {
protected:
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + NewerGuideModel::TABLE_FILE, STEP_TABLE);
        Config::AccountInfo::id = 77;
        LayerMgr::GuideLayer = std::make_shared<engine::display::Sprite>();
        stage().addChild(LayerMgr::GuideLayer);
        // Both flags are static and outlive a test, so they are put back here whatever the test
        // before left in them.
        ScrollPanelHelp::GlobalScrollEnabled = true;
        SingleGuide::InteractiveEnable = true;
        ctrl = std::make_unique<NewerGuideController>();
        walk = std::make_shared<CountingWalk>();
        // Shared with the controller, so the fixture can read the counts while the controller
        // makes the calls.
        ctrl->setWalk(walk);
        GameDispatcher::sendNotify(MGEvents::EVENT_GAME_LOGINED_IN);
    }
    void TearDown() override {
        ctrl.reset();
        FeatureStage::TearDown();
    }
    // Sends the notice with a window key and builds no window; the controller has just the key to
    // go by.
    static void open(int32_t key) { GameDispatcher::sendNotify(PopManager::POPUP_CONTAINER, runtime::Value(key)); }
    static void close(int32_t key) { GameDispatcher::sendNotify(PopManager::POPBACK_CONTAINER, runtime::Value(key)); }
    // Hands the timers the whole time as one frame, so delays pass without real waiting.
    static void elapse(double seconds) { ::common::Time::TimerManage::getInstance().newFrameHandler(seconds); }
    Ints shownIds() const {
        Ints ids;
        for (const auto& step : ctrl->shown()) ids.push_back(step->Data()->id);
        return ids;
    }
    // Reads the state without a null check, so pass ids of the table only.
    int32_t state(int32_t id) { return ctrl->model().stateOf(id)->GuideStat; }

    std::unique_ptr<NewerGuideController> ctrl;
    std::shared_ptr<CountingWalk> walk;
};

TEST_F(GuideSteps, AWindowStartsItsRowAndATapInTheHoleEndsIt) {
    // No row is born from window 6, so its notice starts nothing.
    open(6);
    EXPECT_TRUE(shownIds().empty());
    open(7);
    ASSERT_EQ(shownIds(), (Ints{1}));
    // A copy, not a reference into the list, so the step and its mask can still be reached if the
    // list changes.
    auto step = ctrl->shown()[0];
    ASSERT_TRUE(step->mask());
    ASSERT_TRUE(step->hand());
    // The mask is the lowest child, which leaves the hand drawn above it.
    EXPECT_EQ(LayerMgr::GuideLayer->getChildAt(0), step->mask().get());
    const auto& m = *step->mask();
    struct Part {
        const std::shared_ptr<engine::display::Image>& image;
        runtime::Rectangle rect;
    };
    // Four images surround the hole (100, 200, 80, 40) on a 640 by 960 screen. The right one
    // starts at 100 + 80 = 180 and is 640 - 180 = 460 wide; the bottom one starts at 200 + 40 =
    // 240 and is 960 - 240 = 720 high. Left and right are only as high as the hole, so no two
    // overlap.
    for (const auto& p : {Part{m._Top, {0, 0, 640, 200}}, Part{m._Left, {0, 200, 100, 40}},
                          Part{m._Right, {180, 200, 460, 40}}, Part{m._Bottom, {0, 240, 640, 720}}}) {
        ASSERT_TRUE(p.image);
        EXPECT_EQ(runtime::Rectangle(p.image->x(), p.image->y(), p.image->width(), p.image->height()), p.rect);
    }
    // 0.6 * 255 = 153, or 0x99, goes into the top byte as alpha over black.
    EXPECT_EQ(GameBase::NewerGuide::view::MaskWithHole::colorOf(0.6), 0x99000000u);
    // The hand points at the middle of the hole: 100 + 80 / 2 = 140 and 200 + 40 / 2 = 220.
    EXPECT_DOUBLE_EQ(step->hand()->x(), 140);
    EXPECT_DOUBLE_EQ(step->hand()->y(), 220);
    // A button step locks scrolling while it is up, so the target cannot move away from under the
    // hole.
    EXPECT_FALSE(ScrollPanelHelp::GlobalScrollEnabled);
    // Again while it is up: no second mask.
    open(7);
    EXPECT_EQ(shownIds(), (Ints{1}));
    tapAt(50, 50);
    tapAt(180, 220);  // the right edge lies outside
    EXPECT_EQ(shownIds(), (Ints{1}));
    // The last whole point inside: x runs from 100 to 179 and y from 200 to 239. Ending row 1
    // kills it through InvalidWho, wakes 2 through ValidWho, and then 2 starts because its lastId
    // is 1. Without the waking first, the search for a follow-up would find 2 asleep.
    tapAt(179, 239);
    // The woken dialog row follows at once.
    EXPECT_EQ(shownIds(), (Ints{2}));
    // Free again although a step is up: the dialog row does not hold the scroll lock.
    EXPECT_TRUE(ScrollPanelHelp::GlobalScrollEnabled);
    EXPECT_EQ(state(1), GuideStatVo::GUIDE_STAT_DEAD);
    EXPECT_EQ(state(2), GuideStatVo::GUIDE_STAT_AWAKE);
    EXPECT_EQ(fileText(NewerGuideModel::progressPath()).size(), 4u + 8u * 6u);
    auto dialog = ctrl->shown()[0]->dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialogTxt(), "Hello");
    EXPECT_EQ(dialog->parent(), LayerMgr::GuideLayer.get());
    // The dialog begins fully transparent, yet it already takes the tap below.
    EXPECT_DOUBLE_EQ(dialog->alpha(), 0);
    EXPECT_TRUE(ctrl->shown()[0]->frame());
    // For a dialog row the target is the dialog itself, not the rectangle in TargetPos.
    tap(dialog.get());
    EXPECT_TRUE(shownIds().empty());
    EXPECT_EQ(LayerMgr::GuideLayer->numChildren(), 0);
}

TEST_F(GuideSteps, ADungeonChainHoldsTheWalkUntilItsLastGuideIsGone) {
    GameDispatcher::sendNotify(MGEvents::GUIDE_TRIGGER_GUIDE_ENTER_COPY);
    EXPECT_EQ(shownIds(), (Ints{5}));
    // One pause for the whole chain, made when its first step starts.
    EXPECT_EQ(walk->pauses, 1);
    EXPECT_TRUE(ctrl->inCopyGuide());
    // Row 5 ends on a tap anywhere on the screen; row 6 follows through its lastId.
    tapAt(320, 480);
    EXPECT_EQ(shownIds(), (Ints{6}));
    // Row 6 shows nothing, yet waits for window 9: the walk may resume.
    elapse(0.6);
    EXPECT_EQ(walk->starts, 1);
    EXPECT_FALSE(ctrl->inCopyGuide());
    // Window 9 is row 6's end trigger, so opening it removes the step that had nothing to show.
    open(9);
    EXPECT_TRUE(shownIds().empty());
    elapse(0.6);
    // The walk was already resumed, so the end of row 6 must not start it a second time.
    EXPECT_EQ(walk->starts, 1);
}

TEST_F(GuideSteps, TheHeroPickerIsNamedByItsPurpose) {
    // Makes sure the row is awake under key 313, so that the empty lists below can only come from
    // the picker's purpose.
    ASSERT_TRUE(ctrl->model().GetNextGuideByPanelKey(313));
    auto picker = Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance();
    picker->setTYPE(4);
    open(34);
    EXPECT_TRUE(shownIds().empty());
    picker->setTYPE(3);
    // The window's own key is 34, but with purpose 3 it counts as 313, the key row 8 waits for.
    // With purpose 4, above, the same notice matched no row.
    open(34);
    EXPECT_EQ(shownIds(), (Ints{8}));
    // The purpose is read again when the window closes: under purpose 4 the close belongs to
    // another key and row 8 stays up.
    picker->setTYPE(4);
    close(34);
    EXPECT_EQ(shownIds(), (Ints{8}));
    picker->setTYPE(3);
    close(34);
    EXPECT_TRUE(shownIds().empty());
    open(34);
    EXPECT_TRUE(shownIds().empty());  // dead now
}

TEST_F(GuideSteps, TapsWaitWhileTheLevelUpPromptShows) {
    open(7);
    SingleGuide::InteractiveEnable = false;
    // Well inside the hole, so the flag alone holds the step. The same point works once the flag
    // is back.
    tapAt(120, 210);
    EXPECT_EQ(shownIds(), (Ints{1}));
    SingleGuide::InteractiveEnable = true;
    tapAt(120, 210);
    EXPECT_EQ(shownIds(), (Ints{2}));
}

TEST_F(GuideSteps, AScreenDialogListensAfterItsDelayAndAReconnectionLeavesNothing) {
    open(12);
    ASSERT_EQ(shownIds(), (Ints{9}));
    auto step = ctrl->shown()[0];
    ASSERT_TRUE(step->dialog());
    EXPECT_EQ(step->dialog()->bg()->parent(), step->dialog().get());
    // Too early: the screen listener is added after a short delay, so a tap made at the moment of
    // opening cannot close the dialog unread.
    tapAt(300, 300);
    EXPECT_EQ(shownIds(), (Ints{9}));
    // Long enough for the delay to pass and the listener to be in place.
    elapse(0.25);
    tapAt(300, 300);
    EXPECT_TRUE(shownIds().empty());
    EXPECT_EQ(state(9), GuideStatVo::GUIDE_STAT_DEAD);

    // A target step and a screen dialog disposed by a reconnection.
    open(7);
    ASSERT_EQ(shownIds(), (Ints{1}));
    // Holds on to the step after the controller lets go of it, so that disposed() can still be
    // asked.
    auto target = ctrl->shown()[0];
    EXPECT_FALSE(ScrollPanelHelp::GlobalScrollEnabled);
    GameDispatcher::sendNotify(::common::Events::ModuleCmuEvents::LOGOUT_COUNT);
    EXPECT_TRUE(target->disposed());
    // Disposal has to give scrolling back just as a normal end does, or panels would stay locked
    // after the reconnection.
    EXPECT_TRUE(ScrollPanelHelp::GlobalScrollEnabled);
    EXPECT_EQ(LayerMgr::GuideLayer->numChildren(), 0);
    // Being disposed is not being finished: the guide stays awake and can start again later.
    EXPECT_EQ(state(1), GuideStatVo::GUIDE_STAT_AWAKE);
}

TEST_F(GuideSteps, ADisposedScreenStepIsNotEndedByItsLateListener) {
    auto row = ctrl->model().GetNextGuideByPanelKey(12);
    ASSERT_TRUE(row);
    // A step of the test's own, run without the controller, so the end event is seen directly. It
    // is declared before the subscriptions, which are therefore released first.
    SingleGuide step;
    int ended = 0;
    runtime::Subscriptions subs;
    subs += step.addEventListener(SingleGuide::EVENT_ENDED, runtime::Listener([&ended] { ++ended; }));
    step.setData(row);
    step.Start();
    // Disposed while the listener's delay is still running, which is the moment this test is
    // about.
    step.Dispose();
    // Past the delay: had the timer survived, the listener would now be in place and the tap below
    // would raise the end event.
    elapse(0.25);
    tapAt(300, 300);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(::common::Time::TimerManage::getInstance().timerCount());
}

TEST_F(GuideSteps, AFinishedAccountDropsTheHandlersUntilTheNextLogin) {
    auto& m = ctrl->model();
    // The rows die through the model, with no step involved; what the controller makes of it is
    // checked after the next window notice.
    m.ChgGuideStat(Ints{1, 2, 5, 6, 8, 9}, GuideStatVo::GUIDE_STAT_DEAD);
    open(7);
    EXPECT_FALSE(ctrl->listening());
    // The empty layer leaves the stage together with the handlers.
    EXPECT_EQ(LayerMgr::GuideLayer->parent(), nullptr);
    // Account 78 has no progress file, so its rows begin with the table's states. The login has to
    // bring back both the layer and the handlers, or window 7 would start nothing.
    Config::AccountInfo::id = 78;
    GameDispatcher::sendNotify(MGEvents::EVENT_GAME_LOGINED_IN);
    EXPECT_TRUE(ctrl->listening());
    EXPECT_EQ(LayerMgr::GuideLayer->parent(), &stage());
    open(7);
    EXPECT_EQ(shownIds(), (Ints{1}));
}

TEST(GuideMask, ATableAlphaOutOfRangeIsClampedBeforeItsConversion) {
    using GameBase::NewerGuide::view::MaskWithHole;
    // Converting a floating-point number that does not fit the integer type is undefined in C++,
    // so the range has to be cut first: 1e12 counts as 1 and gives alpha 255, and -1e12 counts as
    // 0.
    EXPECT_EQ(MaskWithHole::colorOf(1e12), 0xFF000000u);
    EXPECT_EQ(MaskWithHole::colorOf(-1e12), 0u);
}

}  // namespace
