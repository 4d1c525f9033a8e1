// The sample guide's two rows drawn from the sample bundle: the button row's
// mask and hand, and the dialog row with its character, text and highlight.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/display/Sprite.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "features/guide/GameBase/NewerGuide/controller/NewerGuideController.h"
#include "features/guide/GameBase/NewerGuide/controller/SingleGuide.h"
#include "features/guide/GameBase/NewerGuide/model/NewerGuideModel.h"
#include "features/guide/GameBase/Task/View/TaskRewardView.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "tests/support/FeatureStage.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"

namespace guidepicturestest {
namespace {

using ::common::Events::GameDispatcher;
using GameBase::LayerMgr::LayerMgr;
using GameBase::NewerGuide::controller::NewerGuideController;

// Runs the controller over the sample bundle's own guide table instead of one written by the test.
// SetUp order matters: account, guide layer on the stage, controller, then the login notice that
// makes the controller's model load.
class GuidePictures : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x304060;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.silentSocket = true;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        Config::AccountInfo::id = 5;
        Config::AccountInfo::level = 1;
        // Steps put their pictures on this shared layer, so it is created and placed on the stage
        // before the controller exists.
        LayerMgr::GuideLayer = std::make_shared<engine::display::Sprite>();
        stage().addChild(LayerMgr::GuideLayer);
        ctrl = std::make_unique<NewerGuideController>();
        GameDispatcher::sendNotify(::common::Events::MGEvents::EVENT_GAME_LOGINED_IN);
    }
    void TearDown() override {
        // The controller goes while the stage it draws on is still there.
        ctrl.reset();
        FeatureStage::TearDown();
    }
    // Declared before the controller so that it outlives it.
    runtime::ScopedManualClock clock;
    std::unique_ptr<NewerGuideController> ctrl;
};

TEST_F(GuidePictures, TheSampleButtonRowAndItsDialog) {
    // The notice alone stands for the opened settings window; it is the trigger that starts the
    // sample's button row.
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopManager::POPUP_CONTAINER,
                               runtime::Value(GameBase::WindowMgr::model::PopKey::SYSSETTING));
    ASSERT_EQ(ctrl->shown().size(), 1u);
    // The picture is taken before the tap, since the tap ends this step.
    settleAndShoot(*clock, "guide-button", 150);
    // Refers into the row of the step now shown, so the position is read before the tap replaces
    // that step. Ten units in from the top left corner lies inside the hole.
    const auto& r = ctrl->shown()[0]->Data()->TargetRect;
    tapAt(r.x + 10, r.y + 10);
    // The count is 1 again, but for another step: the button row has ended and its follow-up, the
    // one with a dialog, has taken its place.
    ASSERT_EQ(ctrl->shown().size(), 1u);
    ASSERT_TRUE(ctrl->shown()[0]->dialog());
    settleAndShoot(*clock, "guide-dialog", 500);
}

// The sample's finished task 2: gold and crystals.
TEST_F(GuidePictures, TheRewardPopUpOfAHandedInTask) {
    // The view is built directly, without the controller or a window notice, so the picture
    // depends on the task id alone.
    auto view = std::make_shared<GameBase::Task::View::TaskRewardView>();
    view->setIsPop(true);
    view->updateTaskId(2);
    settleAndShoot(*clock, "task-reward", 500);
    ASSERT_TRUE(view->iconBar());
    // One icon for the gold and one for the crystals.
    EXPECT_EQ(view->iconBar()->icons().size(), 2u);
    view->dispose();
}

}  // namespace
}  // namespace guidepicturestest
