// Both login screens over the sample bundle on a recording context: the fade to
// the invitation line, what a touch does to it, and what only the plain screen
// has (the account entry panel on "loginCount").
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/BitmapSprite.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/EnterPanel.h"
#include "login/GameBase/Login/view/LoginView.h"
#include "login/GameBase/Login/view/PlatFormLoginView.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LogLines.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/TempDir.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace view = GameBase::Login::view;
using GameBase::platform::PlatformSDK;

namespace {

// Fixture for the login screens. SetUp builds an engine on a 640 by 960 stage, showAndFade brings
// a screen to its invitation line, touch sends it input, and logins tells how many login requests
// came out. The screens, SDK, controller and stage proxy are process-wide, so TearDown has to
// clear each of them or the next test would start with this one's state.
class LoginScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Setting a handler returns the previous one, which is kept so that TearDown can put it
        // back.
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        testsupport::quietLog();
        testsupport::enterGameFolders(bundle, user);
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        // Comes after enterGameFolders, so the root in force during the test is the sample bundle,
        // whichever folder that call chose.
        runtime::File::setApplicationRoot(VELMORA_SAMPLE_BUNDLE);
        // The two lines differ so that a test can tell the screens apart: the plain one is
        // expected to show 1101, the channel one 1102.
        texts = std::make_unique<testsupport::ScopedTexts>(
            std::initializer_list<std::pair<int32_t, std::string>>{{1101, "Touch the screen"}, {1102, "Tap here"}});
        // No channel SDK is made here: every login the screen asks for reaches
        // the facade and is logged as refused, which counts it.
        PlatformSDK::getInstance().setLogFunc([this](const std::string&) { ++logins; });
        stage3D = std::make_shared<runtime::Stage3D>();
        stage3D->setContextFactory(
            [](const std::string&, const std::string& p) { return std::make_shared<runtime::RecordingContext3D>(p); });
        nativeStage = std::make_shared<runtime::Stage>(640, 960);
        engineInstance = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
            runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
        // The context arrives through the event loop, not from the constructor. The result of the
        // wait is dropped because the assertion below reports a timeout; the test body is then
        // skipped, but TearDown still runs.
        testsupport::runLoopUntil([] { return engine::core::Engine::context() != nullptr; });
        ASSERT_NE(engine::core::Engine::context(), nullptr);
        // The proxy is given bare pointers and the fixture stays the owner, so TearDown sets both
        // to null before it disposes the engine.
        StageManager::StageProxy::setGStage(engineInstance->stage().get());
        StageManager::StageProxy::setEngine(engineInstance.get());
    }

    // Runs from the screens outwards: views first, then the services they called, then the stage
    // and engine they stood on. The SDK is reset here because its log function captures this
    // fixture and must not be called once the fixture is gone.
    void TearDown() override {
        view::LoginView::disposeStatic();
        view::PlatFormLoginView::resetInstance();
        PlatformSDK::resetInstance();
        // The screen asked for the server list: its request and the controller go.
        GameBase::Login::request::WebRequest::resetInstance();
        GameBase::Login::controller::LoginController::resetInstance();
        runtime::EventLoop::instance().reset();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        common::uiComponents::manager::TextureManager::resetInstance();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        StageManager::StageProxy::setGStage(nullptr);
        StageManager::StageProxy::setEngine(nullptr);
        GameBase::gamehead::NativeStageCtrl::resetInstance();
        if (engineInstance) engineInstance->dispose();
        engineInstance.reset();
        texts.reset();
        testsupport::leaveGameFolders();
        // Restored last, so traces written during the teardown are still swallowed.
        runtime::setTraceHandler(mTrace);
    }

    // Shows the screen and plays its two-second fade to the invitation line.
    void showAndFade(const std::shared_ptr<view::LoginScreen>& screen) {
        // The screen is put on the stage first and then told to open. A failed ASSERT in this
        // helper ends only the helper, not the test that called it.
        engineInstance->stage()->addChild(screen);
        screen->setIsPop(true);
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return screen->logo() != nullptr; })) << "logo never loaded";
        // The steps reach 1.01, 2.02 and 3.03 seconds, so the two-second fade is already over
        // after the second and the third leaves a margin.
        for (int i = 0; i < 3; ++i) engine::core::Engine::juggler()->advanceTime(1.01);
        ASSERT_NE(screen->tip(), nullptr);
    }

    // Dispatched to the object alone, bubbling as the engine's touches do.
    static void touch(engine::display::DisplayObject& target, const char* phase) {
        auto t = std::make_shared<engine::events::Touch>(0);
        t->setTarget(&target);
        t->setPhase(phase);
        engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH,
                                         std::make_shared<const engine::events::TouchList>(engine::events::TouchList{t}),
                                         false, false, true);
        // The dispatch is synchronous: listeners have run when it returns, so tests read logins
        // straight afterwards without turning the event loop.
        target.dispatchEvent(event);
    }

    // Members are destroyed in reverse order, so the folders outlive everything declared below
    // them.
    testsupport::TempDir bundle, user;
    std::unique_ptr<testsupport::ScopedTexts> texts;
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<runtime::Stage> nativeStage;
    std::unique_ptr<engine::core::Engine> engineInstance;
    runtime::TraceHandler mTrace;
    // Raised by each line the SDK logs, so it equals the number of login requests only while
    // nothing else is logged through that function.
    int logins = 0;
};

TEST_F(LoginScreen, TheTwinsInviteDifferentlyAndOnlyThePlainOneTakesATouchOnce) {
    struct Case {
        std::string name;
        std::function<std::shared_ptr<view::LoginScreen>()> make;
        std::string tipText;
        double tipSize;
        // Also stands for whether the screen goes on listening: it decides the count expected
        // after the second touch.
        bool tipStaysAfterTouch;
    };
    const std::vector<Case> cases = {
        {"channel", [] { return view::PlatFormLoginView::instance(); }, "Tap here", 40, true},
        {"plain", [] { return view::LoginView::instance(); }, "Touch the screen", 28, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the count of the first must not run into the second.
        logins = 0;
        auto screen = c.make();
        showAndFade(screen);
        EXPECT_EQ(screen->tip()->text(), c.tipText);
        EXPECT_EQ(screen->tip()->fontSize(), c.tipSize);
        EXPECT_EQ(screen->tip()->x(), 177);
        EXPECT_DOUBLE_EQ(screen->backImage()->alpha(), 0.5);

        touch(*screen->backImage(), engine::events::TouchPhase::BEGAN);
        EXPECT_EQ(logins, 0);  // only a touch that ends asks
        touch(*screen->backImage(), engine::events::TouchPhase::ENDED);
        EXPECT_EQ(logins, 1);
        EXPECT_EQ(screen->tip()->parent() != nullptr, c.tipStaysAfterTouch);
        // A second finished touch, on another child. The channel screen goes 0, 1, 2; the plain
        // one goes 0, 1 and stays at 1.
        touch(*screen->logo(), engine::events::TouchPhase::ENDED);
        EXPECT_EQ(logins, c.tipStaysAfterTouch ? 2 : 1);  // the plain screen stopped listening
        // Closed and taken off the stage, so the next case has the stage to itself.
        screen->setIsPop(false);
        screen->removeFromParent();
    }
}

TEST_F(LoginScreen, APlainScreenShownAgainInvitesAndListensAgain) {
    auto screen = view::LoginView::instance();
    showAndFade(screen);
    touch(*screen->backImage(), engine::events::TouchPhase::ENDED);
    EXPECT_EQ(logins, 1);
    screen->setIsPop(true);  // taken apart and built afresh
    // The rebuilt screen has to load its logo and play its fade again before it has a line to
    // check.
    showAndFade(screen);
    // The first touch had taken the line off the screen, so a parent here shows that the
    // invitation is back.
    EXPECT_NE(screen->tip()->parent(), nullptr);
    touch(*screen->logo(), engine::events::TouchPhase::ENDED);
    // One from before the rebuild and one from the new listener; it would stay at 1 if the screen
    // were still deaf.
    EXPECT_EQ(logins, 2);
}

TEST_F(LoginScreen, OnlyThePlainScreenOffersTheAccountEntryAndRoleCreationTakesItAway) {
    auto plain = view::LoginView::instance();
    showAndFade(plain);
    common::Events::GameDispatcher::sendNotify("loginCount");
    ASSERT_NE(plain->loginCountView(), nullptr);
    EXPECT_EQ(plain->loginCountView()->parent(), plain.get());
    // Only detaches the panel and the logo: both getters still return the objects, now without a
    // parent. It is the closing further down that lets go of the panel.
    plain->onCreateRole();
    EXPECT_EQ(plain->loginCountView()->parent(), nullptr);
    EXPECT_EQ(plain->logo()->parent(), nullptr);

    // While the one instance exists, constructing another throws.
    EXPECT_THROW(view::LoginView(), runtime::Error);
    plain->setIsPop(false);
    EXPECT_EQ(plain->loginCountView(), nullptr);  // taken apart with the rest

    auto& controller = GameBase::Login::controller::LoginController::GetInstance();
    controller.setLoginView(plain);
    // The test gives up its own reference, leaving the controller to end the screen through
    // disposeViewResource.
    plain.reset();
    controller.disposeViewResource();
    EXPECT_EQ(controller.loginView(), nullptr);
    EXPECT_FALSE(view::LoginView::exists());
    EXPECT_NO_THROW(view::LoginView::instance());  // the one instance is free again
}

}  // namespace
