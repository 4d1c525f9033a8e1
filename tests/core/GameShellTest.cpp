/*
 * Checks how a 640 by 960 stage is fitted to a screen or window, and how the shell starts an
 * engine with that fit and keeps it up to date. The fit rules and the stage proxy are tested
 * without an engine; the other tests run a shell over a recording GPU context. Their usual path is
 * start(), which sets the device profile, makes the native stage, hands it to the shell and turns
 * the event loop. Engine, proxy, layers, log and head bars are reached through statics, so
 * TearDown has to reset them between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/view/LogView.h"
#include "core/GameBase/Log/view/LogViewAnswers.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/GameShell.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/system/NativeApplication.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/LogLines.h"

using GameBase::LayerMgr::LayerMgr;
using StageManager::StageProxy;

namespace {

void expectRect(const runtime::Rectangle& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

TEST(GameShellFit, CentredAspectPreservingViewport) {
    struct Case {
        double screenX, screenY;
        double x, y, w, h, scale;
    };
    // The scale is the smaller ratio, the size is cut to whole pixels and the rest is split
    // evenly. For 1536x2048, 640 * 2048 / 960 = 1365.33 becomes 1365, and (1536 - 1365) / 2 =
    // 85.5. For 750x1334 the width decides: 750 / 640 = 1.171875, the height is 1125 and 104.5 is
    // left above and below.
    const Case cases[] = {
        {640, 960, 0, 0, 640, 960, 1},
        {640, 1136, 0, 88, 640, 960, 1},
        {1536, 2048, 85.5, 0, 1365, 2048, 2048.0 / 960},
        {2048, 1536, 85.5, 0, 1365, 2048, 2048.0 / 960},  // always portrait
        {750, 1334, 0, 104.5, 750, 1125, 1.171875},
    };
    for (const Case& c : cases) {
        // A failure inside expectRect is reported at that function's own line, so the trace has to
        // name the case.
        SCOPED_TRACE(std::to_string(c.screenX) + "x" + std::to_string(c.screenY));
        GameShell::Fit fit = GameShell::fitScreen(c.screenX, c.screenY);
        expectRect(fit.viewPort, c.x, c.y, c.w, c.h);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    }
}

// A window is fitted as it stands: wide ones keep the stage upright between side bars.
TEST(GameShellFit, AWindowKeepsTheStagesAspectLetterboxed) {
    struct Case {
        double width, height;
        double x, y, w, h, scale;
    };
    // Unlike fitScreen, width and height are not swapped: 1200x800 stays wide, with scale 800 /
    // 960, width 533.33 cut to 533 and (1200 - 533) / 2 = 333.5 at the side.
    const Case cases[] = {
        {640, 960, 0, 0, 640, 960, 1},   {800, 1100, 33.5, 0, 733, 1100, 1100.0 / 960},
        {640, 1136, 0, 88, 640, 960, 1}, {1200, 800, 333.5, 0, 533, 800, 800.0 / 960},
        {320, 480, 0, 0, 320, 480, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GameShell::Fit fit = GameShell::fitWindow(c.width, c.height);
        expectRect(fit.viewPort, c.x, c.y, c.w, c.h);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    }
}

TEST(StageProxyTest, NativePointsAndFrameRate) {
    StageProxy::reset();
    EXPECT_DOUBLE_EQ(StageProxy::FrameTime, 1000.0 / 30);
    // A missing point gives the origin instead of an error.
    EXPECT_DOUBLE_EQ(StageProxy::getNativePoint(std::nullopt).x, 0);
    StageProxy::UIScaleRate = 1.171875;
    StageProxy::StStageViewPort = runtime::Rectangle(0, 104.5, 750, 1125);
    // Scaled first, then moved by the viewport: 320 * 1.171875 = 375, and 480 * 1.171875 + 104.5 =
    // 667.
    runtime::Point p = StageProxy::getNativePoint(runtime::Point(320, 480));
    EXPECT_DOUBLE_EQ(p.x, 375);
    EXPECT_DOUBLE_EQ(p.y, 667);
    runtime::Stage fast(640, 960);
    fast.setFrameRate(60);
    StageProxy::setNativeStage(&fast);
    // The frame time follows the rate of the stage handed over: 1000 / 60.
    EXPECT_NEAR(StageProxy::FrameTime, 16.667, 0.001);
    EXPECT_THROW(StageProxy::setNativeStage(nullptr), runtime::ArgumentError);
    // The proxy was given the address of a local stage, so it is reset before that stage goes out
    // of scope.
    StageProxy::reset();
}

// The shell over a recording GPU context on a native stage of the device's screen.
class GameShellTest : public CoreEnv {
protected:
    void SetUp() override {
        CoreEnv::SetUp();
        // The former factory is kept and put back in TearDown, since the default is shared by the
        // whole process.
        mFactory = runtime::Stage3D::setDefaultContextFactory(
            [](const std::string&, const std::string& p) { return std::make_shared<runtime::RecordingContext3D>(p); });
        // Has to be set before a shell is added to a stage, because that is when the engine is
        // created.
        GameShell::rootClass = engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite");
        common::Seams::Seam<GameBase::Log::controller::LogViewAsks>::provide(
            std::make_shared<GameBase::Log::view::LogViewAnswers>());
    }
    void TearDown() override {
        // Bars, layers and log hang on the stages, so they go before the shell shuts the engine
        // down; the proxy is reset after that.
        GameBase::gamehead::NativeStageCtrl::resetInstance();
        LayerMgr::resetInstance();
        GameBase::Log::controller::Log::dispose();
        GameShell::shutdown();
        shell.reset();
        GameShell::rootClass = {};
        StageProxy::reset();
        runtime::Stage3D::setDefaultContextFactory(mFactory);
        runtime::Capabilities::setProfile(runtime::DeviceProfile::ios());
        CoreEnv::TearDown();
    }
    // Takes the size twice on purpose: the profile describes the screen, while the native stage is
    // the surface the shell is added to.
    void start(int screenX, int screenY) {
        runtime::DeviceProfile profile = runtime::DeviceProfile::ios();
        profile.screenResolutionX = screenX;
        profile.screenResolutionY = screenY;
        runtime::Capabilities::setProfile(profile);
        native = std::make_shared<runtime::Stage>(screenX, screenY);
        shell = std::make_shared<GameShell>();
        shell->addToStageHandler(*native);
        // Start-up goes on over later turns of the loop; the tests count on a started engine when
        // start() returns.
        for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
    }
    // Valid only once a shell has been added to a native stage.
    engine::core::Engine& engine() { return *GameShell::TheOnlyEngine; }

    using Log = GameBase::Log::controller::Log;
    std::shared_ptr<runtime::Stage> native;
    std::shared_ptr<GameShell> shell;

private:
    runtime::Stage3D::ContextFactory mFactory;
};

TEST_F(GameShellTest, StartsTheOneEngineAndPublishesTheStages) {
    start(640, 1136);
    ASSERT_TRUE(GameShell::TheOnlyEngine);
    EXPECT_TRUE(engine().isStarted());  // on "rootCreated"
    EXPECT_EQ(engine().stage()->stageWidth(), 640);
    EXPECT_EQ(engine().stage()->stageHeight(), 960);
    expectRect(engine().viewPort(), 0, 88, 640, 960);
    EXPECT_EQ(StageProxy::GStage(), engine().stage().get());
    EXPECT_EQ(StageProxy::NativeStage(), native.get());
    EXPECT_EQ(StageProxy::engine(), &engine());
    EXPECT_EQ(engine().profile(), "baseline");

    // A second shell listens to nothing.
    auto second = std::make_shared<GameShell>();
    second->addToStageHandler(*native);
    // The first shell stays the instance, even after another one has been added to the same stage.
    EXPECT_EQ(GameShell::instance(), shell);

    auto& app = runtime::NativeApplication::instance();
    app.deactivate();
    EXPECT_FALSE(GameShell::isActivate);
    app.activate();
    EXPECT_TRUE(GameShell::isActivate);

    native->setOrientation("rotatedLeft");
    runtime::Event turned(runtime::Stage::ORIENTATION_CHANGE);
    bool later = false;
    // The lower priority places this listener after the shell's. It must not be reached: the shell
    // puts the orientation back and stops the event there.
    auto after =
        native->addEventListener(runtime::Stage::ORIENTATION_CHANGE, runtime::Listener([&] { later = true; }), -1);
    native->dispatchEvent(turned);
    EXPECT_EQ(native->orientation(), runtime::Stage::ORIENTATION_DEFAULT);
    EXPECT_FALSE(later);
}

// A window resized or maximised: the stage is fitted to it again (the engine's
// viewport and back buffer, the proxy's scale and viewport, the head bars),
// taps land where the stage is drawn, and a window too small for a pixel of it
// keeps the last fit.
TEST_F(GameShellTest, AResizedWindowFitsTheStageAgainAndMapsTapsToIt) {
    start(640, 960);
    auto& bars = GameBase::gamehead::NativeStageCtrl::getInstance();
    bars.startGameHead();
    // The picture's 640 by 88 is the base of the bar positions and scales expected below.
    bars.jpgLoadCompleted(
        runtime::Value(std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(640, 88))));
    std::vector<runtime::Point> began;
    auto listening = engine().stage()->addEventListener(
        engine::events::TouchEvent::TOUCH, engine::events::EventListener([&](engine::events::TouchEvent* e) {
            for (const auto& t : e->touches())
                if (t->phase() == std::string(engine::events::TouchPhase::BEGAN))
                    began.emplace_back(t->globalX(), t->globalY());
        }));
    // Press and release are both sent before the frame that handles them. The listener keeps began
    // phases only, so one tap adds at most one point.
    auto tap = [&](double x, double y) {
        runtime::MouseEvent down(runtime::MouseEvent::MOUSE_DOWN, x, y, true);
        native->dispatchEvent(down);
        runtime::MouseEvent up(runtime::MouseEvent::MOUSE_UP, x, y);
        native->dispatchEvent(up);
        engine().nextFrame();
    };

    native->resize(800, 1100);
    engine().nextFrame();
    expectRect(engine().viewPort(), 33.5, 0, 733, 1100);
    expectRect(*StageProxy::StStageViewPort, 33.5, 0, 733, 1100);
    EXPECT_DOUBLE_EQ(StageProxy::UIScaleRate, 1100.0 / 960);
    // The back buffer takes the size of the viewport, 733 wide, not that of the 800 wide window,
    // while the stage keeps its own 640 units.
    EXPECT_EQ(engine().backBufferWidth(), 733);
    EXPECT_EQ(engine().backBufferHeight(), 1100);
    EXPECT_DOUBLE_EQ(engine().stage3D()->x(), 33.5);
    EXPECT_EQ(engine().stage()->stageWidth(), 640);
    // The bars span the viewport, off its top and bottom edges.
    EXPECT_DOUBLE_EQ(bars.gameHead()->x(), 33.5);
    EXPECT_DOUBLE_EQ(bars.gameHead()->scaleX(), 733.0 / 640);
    // The bar stands its 88 above the viewport's top, 0 - 88. The lower one is mirrored upwards
    // from its y, so 1100 + 88 = 1188 makes it cover 1100 to 1188.
    EXPECT_DOUBLE_EQ(bars.gameHead()->y(), -88);
    EXPECT_DOUBLE_EQ(bars.gameBottom()->y(), 1188);

    began.clear();
    tap(33.5, 0);
    tap(400, 550);
    // The far corner still belongs to the stage and maps to (640, 960).
    tap(33.5 + 733, 1100);
    tap(10, 500);  // in the bar beside the stage
    ASSERT_EQ(began.size(), 3u);
    EXPECT_DOUBLE_EQ(began[0].x, 0);
    EXPECT_DOUBLE_EQ(began[0].y, 0);
    // 366.5 of 733 pixels is the middle, so x is 320; y is 550 * 960 / 1100 = 480.
    EXPECT_DOUBLE_EQ(began[1].x, 640 * (400 - 33.5) / 733);
    EXPECT_DOUBLE_EQ(began[1].y, 480);
    EXPECT_DOUBLE_EQ(began[2].x, 640);
    EXPECT_DOUBLE_EQ(began[2].y, 960);

    // Taller than 2:3: bands above and below, the bars in them.
    native->resize(640, 1136);
    engine().nextFrame();
    expectRect(engine().viewPort(), 0, 88, 640, 960);
    // With the viewport from 88 to 1048, the upper bar starts at 88 - 88 = 0 and the lower one at
    // 1048 + 88 = 1136.
    EXPECT_DOUBLE_EQ(bars.gameHead()->y(), 0);
    EXPECT_DOUBLE_EQ(bars.gameBottom()->y(), 1136);

    native->resize(0, 0);
    // One pixel of height would leave a width of 640 / 960, which is cut to 0, so the fit for
    // 640x1136 stays in force.
    native->resize(1, 1);
    engine().nextFrame();
    expectRect(engine().viewPort(), 0, 88, 640, 960);
    EXPECT_DOUBLE_EQ(StageProxy::UIScaleRate, 1);
}

TEST_F(GameShellTest, OnWindowsTheViewportIsOnlyStored) {
    // start() is not used here, because it would set an iOS profile.
    runtime::DeviceProfile profile = runtime::DeviceProfile::desktop();
    profile.os = "Windows 7";
    profile.screenResolutionX = 640;
    profile.screenResolutionY = 1136;
    runtime::Capabilities::setProfile(profile);
    native = std::make_shared<runtime::Stage>(640, 1136);
    shell = std::make_shared<GameShell>();
    shell->addToStageHandler(*native);
    expectRect(*StageProxy::StStageViewPort, 0, 88, 640, 960);
    // The engine covers the whole native stage, while the proxy holds the fitted rectangle.
    expectRect(engine().viewPort(), 0, 0, 640, 1136);
}

TEST_F(GameShellTest, LayersLieInOrderBeneathTheRoot) {
    start(640, 960);
    engine::display::Stage& stage = *engine().stage();
    auto* root = stage.getChildAt(0);
    int before = stage.numChildren();  // the root and the touch marker
    LayerMgr::GetInstance();
    // Listed from the bottom up. These are the addresses of the static pointers, read after
    // GetInstance() has filled them.
    const std::shared_ptr<engine::display::Sprite>* order[] = {
        &LayerMgr::SceneLayer, &LayerMgr::MainUILayer, &LayerMgr::UILayer,   &LayerMgr::EffectLayer,
        &LayerMgr::TopLayer,   &LayerMgr::GuideLayer,  &LayerMgr::TipsLayer, &LayerMgr::LogLayer};
    ASSERT_EQ(stage.numChildren(), before + 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(stage.getChildAt(i), order[i]->get()) << "layer " << i;
    // Eight layers put in beneath the root move it from index 0 to 8.
    EXPECT_EQ(stage.getChildAt(8), root);
    EXPECT_FALSE(LayerMgr::LogLayer->visible());
    EXPECT_TRUE(LayerMgr::TipsLayer->visible());
    // A second call must not add the layers again.
    LayerMgr::GetInstance();
    EXPECT_EQ(stage.numChildren(), before + 8);
}

TEST_F(GameShellTest, LogViewKeepsTheLast36LinesOfTheShownLevels) {
    start(640, 960);
    LayerMgr::GetInstance();
    Log::Init(LayerMgr::LogLayer.get());
    testsupport::logLinesTo(logLines);
    auto view = std::dynamic_pointer_cast<GameBase::Log::view::LogView>(Log::_LogView);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), LayerMgr::LogLayer.get());
    EXPECT_EQ(view->textField()->width(), 960);
    // Lines may have been written during start-up, so later counts are taken relative to this one.
    size_t written = logLines.size();
    // The level decides what the view shows, not what is written: this line is missing from the
    // view but is the one beyond the 40 in the count of 41.
    Log::Add("outside the mask", 256);
    EXPECT_TRUE(view->lines().empty());
    for (int i = 1; i <= 40; ++i) Log::Add("line " + std::to_string(i), Log::DEBUG);
    ASSERT_EQ(view->lines().size(), 36u);
    const std::string& first = view->lines().front();
    EXPECT_EQ(first.substr(first.size() - 9), "  line 5\n");
    EXPECT_EQ(first.size(), std::string("hh:mm:ss  line 5\n").size());
    EXPECT_EQ(logLines.size(), written + 41);  // the file gets every line
    // Turned off, a line reaches neither the file nor the view, whose last line is still 40.
    Log::EnableLog = false;
    Log::Add("off", Log::DEBUG);
    EXPECT_EQ(logLines.size(), written + 41);
    EXPECT_EQ(view->lines().back().substr(view->lines().back().size() - 10), "  line 40\n");
}

TEST_F(GameShellTest, HeadBarsFillTheBandsAndClearingLeavesThemOnTop) {
    start(640, 1136);
    auto& ctrl = GameBase::gamehead::NativeStageCtrl::getInstance();
    auto boot = std::make_shared<runtime::Sprite>();
    // This child makes the emptying visible: clearing keeps the boot sprite itself but takes its
    // children away.
    boot->addChild(std::make_shared<runtime::Sprite>());  // the boot screens
    native->addChildAt(boot, 0);
    // A sprite the controller does not know; clearing has to remove it, or five children would be
    // left.
    native->addChild(std::make_shared<runtime::Sprite>());

    ctrl.startGameHead();  // the picture is not in yet: empty bars
    ctrl.clearNativeStage();
    // Used after each clearing, with and without the picture. A failed ASSERT leaves just this
    // lambda, not the test.
    auto expectOrder = [&] {
        ASSERT_EQ(native->numChildren(), 4u);
        EXPECT_EQ(native->getChildAt(0), engine().nativeOverlay());
        EXPECT_EQ(native->getChildAt(1), boot);
        EXPECT_EQ(native->getChildAt(2), ctrl.gameHead());
        EXPECT_EQ(native->getChildAt(3), ctrl.gameBottom());
        EXPECT_EQ(boot->numChildren(), 0u);
    };
    expectOrder();

    auto picture = std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(640, 88));
    ctrl.jpgLoadCompleted(runtime::Value(picture));
    EXPECT_DOUBLE_EQ(ctrl.gameHead()->y(), 0);       // 88 - 88
    EXPECT_DOUBLE_EQ(ctrl.gameBottom()->y(), 1136);  // mirrored: covers 1048 to 1136
    EXPECT_DOUBLE_EQ(ctrl.gameBottom()->scaleY(), -1);
    ctrl.clearNativeStage();
    expectOrder();

    // The logo goes on top of the bars and is removed by the next clearing.
    ctrl.showLogo();
    EXPECT_EQ(native->getChildAt(native->numChildren() - 1), ctrl.logo());
    ctrl.clearNativeStage();
    expectOrder();
}

}  // namespace
