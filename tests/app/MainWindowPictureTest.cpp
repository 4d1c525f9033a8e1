// The main window drawn by the headless GPU context from the generated sample
// bundle (its atlas, layout, background, style sheet and font), filled through
// the event centre. VELMORA_SCREENS=<folder> also writes the picture there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Config/AccountInfo.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenter.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/MainScreenFakes.h"

using Config::AccountInfo;
using GameBase::Main::controller::MainViewEventCenter;
using GameBase::Main::view::MainContent;
using GameBase::Main::view::MainView;
using runtime::Value;

namespace {

// The fixture starts the sample-bundle world and the event centre's listeners, and the test puts a
// MainView on the stage. It steps a hand-driven clock until the view has its background and
// content container, then writes account and economy values and has the centre show them. Two
// status events follow, and the stage is drawn into a bitmap whose pixels are compared. The values
// must be in place before the centre is asked to show them.
class MainWindowPicture : public testsupport::FeatureStage {
protected:
    World world() const override { return testsupport::sampleBundleWorld(); }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // The lambda reads `view` when it is called, so the seam can be provided while `view` is
        // still null and later returns the window the test makes.
        common::Seams::Seam<GameBase::Main::controller::MainViewEventCenterAsks>::provide(
            std::make_shared<testsupport::WindowIs>([this] { return view.get(); }));
        center.startListeners();
    }
    void TearDown() override {
        // The centre is disposed while the view still exists, and the base fixture is torn down
        // last. `view` stays null if a test ends before making one.
        center.dispose();
        if (view) view->dispose();
        view.reset();
        FeatureStage::TearDown();
    }

    runtime::ScopedManualClock clock;
    MainViewEventCenter center;
    std::shared_ptr<MainView> view;
};

}  // namespace

TEST_F(MainWindowPicture, TheSampleBundleDrawsTheFilledMainWindow) {
    view = std::make_shared<MainView>();
    stage().addChild(view);
    // Both parts start out null, and the clock moves only when it is advanced here.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(1);
        return view->mainBg() != nullptr && view->contentContainer() != nullptr;
    }));

    AccountInfo::level = 27;
    AccountInfo::currExp = 300;
    AccountInfo::totalExp = 500;
    AccountInfo::nickName = "Aldren";
    auto& economy = Module::Economy::EconomyManager::getInstance();
    economy.economy().gold = 1'234'567;
    economy.economy().crystal = 8'400;
    economy.economy().diamond = 99'999;
    economy.economy().power = 96;
    // The fields above were written in place through the reference economy() returns; this passes
    // the same record through the setter too.
    economy.setEconomy(economy.economy());
    center.showDefaultMainInfo();
    view->updateVipLev(7);
    // `show` is a flag for type 4 and a number for type 6 below.
    common::Events::GameDispatcher::sendNotify(GameBase::Main::event::MainStatusEvent::NEW_TIP_STATUS_CHANGE,
                                               Value::object({{"type", 4}, {"show", true}}));
    common::Events::GameDispatcher::sendNotify(GameBase::Main::event::MainStatusEvent::NEW_TIP_STATUS_CHANGE,
                                               Value::object({{"type", 6}, {"show", 3}}));

    std::shared_ptr<runtime::BitmapData> picture = stage().drawToBitmapData();
    ASSERT_TRUE(picture);
    // Kept before the pixel checks, so a failed check still leaves a picture to look at.
    keepPicture(*picture, "main-window");
    // The background shows between the bars; the bars are drawn over it.
    auto rgb = [&](int x, int y) { return picture->getPixel32(x, y) & 0xFFFFFF; };
    EXPECT_NE(rgb(320, 300), 0u);
    // If nothing were drawn over the stage, all three points would have one colour and these
    // comparisons would fail.
    EXPECT_NE(rgb(320, 300), rgb(320, 20));
    EXPECT_NE(rgb(320, 300), rgb(320, 940));
}
