/*
 * Runs the game's start, its hand-over to login and its return from the background against the
 * sample bundle. Two tests start the real Game as the engine's root and turn the event loop until
 * login opens; the other two start a plain Sprite and feed a separate Game its files by hand
 * through arrive(). The services involved are process-wide, so SetUp() resets what the start
 * depends on, and TearDown() withdraws providers and disposes singletons before it restores the
 * saved context factory and trace handler.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/BootServices.h"
#include "app/Game.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/BatchLoadTask.h"
#include "core/GameBase/LoadMgr/CommonLoader.h"
#include "core/GameBase/LoadMgr/CommonLoaderAsks.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/LoadMgr/FileLoaderLogAsks.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/controller/LogViewAsks.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/SoundMgr/SoundMgrSettingsAsks.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/GameShell.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "display/textures/TextureAtlas.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/PlatFormLoginView.h"
#include "login/GameBase/backNotify/cotroller/NotifyCtrl.h"
#include "login/GameBase/backNotify/model/NotifyClockAsks.h"
#include "login/GameBase/backNotify/model/NotifyDataMgr.h"
#include "login/GameBase/backNotify/model/NotifyHeroAsks.h"
#include "login/GameBase/backNotify/model/NotifyMainScreenAsks.h"
#include "login/GameBase/logout/controller/LogoutController.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "login/native/SkylarkANEExtension.h"
#include "net/Socket/CustomSocket.h"
#include "platform/ios/LocalNotifications.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/GlobalEventCenter.h"
#include "services/common/Events/GlobalEventCenterCoreAsks.h"
#include "services/common/Events/GlobalEventCenterGameAsks.h"
#include "services/common/Events/GlobalEventCenterLoginAsks.h"
#include "services/common/Events/GlobalEventCenterNetAsks.h"
#include "services/common/Events/GlobalEventCenterSettingsAsks.h"
#include "services/common/Events/GlobalEventCenterUiAsks.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/TimerManage.h"
#include "services/common/controler/PlaySoundEffect.h"
#include "services/common/controler/PlaySoundEffectAsks.h"
#include "tests/support/LogLines.h"
#include "tests/support/Singletons.h"
#include "tests/support/TempDir.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using GameBase::LayerMgr::LayerMgr;
using GameBase::LoadMgr::FileLoader;
using GameBase::Login::controller::LoginController;

namespace {

// The game's start over the generated sample bundle, on a recording GPU context.
class GameTest : public ::testing::Test {
protected:
    // Puts the global state in place before the game reads it: the loop is reset, the file roots
    // and OSType are set, and only then are the two folders taken from ConfigManager.
    void SetUp() override {
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        runtime::EventLoop::instance().reset();
        // The controllers take the one connection, as the boot services give it.
        Socket::CustomSocket::installForControllers();
        runtime::File::setApplicationRoot(VELMORA_SAMPLE_BUNDLE);
        runtime::File::setUserRoot(user.path());
        Config::ConfigManager::OSType = Config::ConfigManager::OS_IOS;
        Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        FileLoader::resetInstance();
        common::Seams::Seam<GameBase::LoadMgr::CommonLoaderAsks>::withdraw();
        testsupport::quietLog();
        // Contexts made by the default factory become recording ones, so no GPU is needed; the
        // earlier factory is kept for TearDown().
        mFactory = runtime::Stage3D::setDefaultContextFactory(
            [](const std::string&, const std::string& p) { return std::make_shared<runtime::RecordingContext3D>(p); });
        native = std::make_shared<runtime::Stage>(640, 960);
    }
    // Also runs after a failed ASSERT, so no step may assume how far the test came: the font is
    // looked up before it is unregistered, and shell may still be null.
    void TearDown() override {
        LoginController::GetInstance().setLoginView(nullptr);
        GameBase::Login::view::PlatFormLoginView::resetInstance();
        runtime::NativeApplication::instance().activate();
        Module::sysTips::SysController::resetInstance();
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        common::Events::GlobalEventCenter::stopGlobalListeners();
        // What the boot services and the feature modules provided goes with the game.
        using common::Seams::Seam;
        Seam<common::Events::GlobalEventCenterCoreAsks>::withdraw();
        Seam<common::Events::GlobalEventCenterNetAsks>::withdraw();
        Seam<common::Events::GlobalEventCenterLoginAsks>::withdraw();
        Seam<common::Events::GlobalEventCenterSettingsAsks>::withdraw();
        Seam<common::Events::GlobalEventCenterUiAsks>::withdraw();
        Seam<common::Events::GlobalEventCenterGameAsks>::withdraw();
        Seam<GameBase::SoundMgr::SoundMgrSettingsAsks>::withdraw();
        Seam<common::controler::PlaySoundEffectAsks>::withdraw();
        Seam<GameBase::Log::controller::LogViewAsks>::withdraw();
        Seam<GameBase::LoadMgr::FileLoaderLogAsks>::withdraw();
        // A test's own log sink may capture its locals.
        testsupport::quietLog();
        native::resetSkylarkANE();
        GameBase::backNotify::cotroller::NotifyCtrl::resetInstance();
        GameBase::backNotify::model::NotifyDataMgr::resetInstance();
        common::Seams::Seam<GameBase::backNotify::model::NotifyMainScreenAsks>::withdraw();
        common::Seams::Seam<GameBase::backNotify::model::NotifyHeroAsks>::withdraw();
        common::Seams::Seam<GameBase::backNotify::model::NotifyClockAsks>::withdraw();
        ios::LocalNotifications::clear();
        velmora::testing::endAllSingletons();
        common::uiComponents::manager::TipsManager::clear();
        if (engine::text::TextField::getBitmapFont(Game::FONT_NAME))
            engine::text::TextField::unregisterBitmapFont(Game::FONT_NAME);
        GameBase::Log::controller::Log::dispose();
        LayerMgr::resetInstance();
        GameShell::shutdown();
        shell.reset();
        // rootClass is static and would otherwise carry this test's root into the next.
        GameShell::rootClass = {};
        StageManager::StageProxy::reset();
        // The timer service goes first: creating it sets a hook in the frame clock and starts the
        // clock, so its instance is ended before the clock's. Both live in statics and would carry
        // timers and frame numbers into the next test.
        common::Time::TimerManage::disposeInstance();
        common::Time::GlobalEnterFrame::disposeInstance();
        common::Events::GameDispatcher::dispose();
        FileLoader::resetInstance();
        runtime::Stage3D::setDefaultContextFactory(mFactory);
        runtime::EventLoop::instance().reset();
        runtime::File::setApplicationRoot("");
        runtime::File::setUserRoot("");
        runtime::setTraceHandler(mTrace);
    }
    // The root class is set before the shell exists, and the fixture holds the shell so that it
    // lives until TearDown().
    void startShell(engine::core::Engine::RootClass root) {
        GameShell::rootClass = std::move(root);
        shell = std::make_shared<GameShell>();
        shell->addToStageHandler(*native);
    }
    // Turns the loop until the condition holds (file reads finish on the background worker).
    template <class F>
    bool turnUntil(F done) {
        auto& loop = runtime::EventLoop::instance();
        // Bounded to 500 turns, so a condition that never holds ends as a failure instead of
        // looping for ever. It waits only when a turn did nothing and the worker still has
        // something to do; otherwise it goes straight round.
        for (int i = 0; i < 500 && !done(); ++i)
            if (loop.runPending() == 0 && loop.backgroundPending() > 0) loop.waitForPost(1000);
        return done();
    }
    static runtime::Value bytesOf(const std::string& path) {
        auto bytes = std::make_shared<runtime::ByteArray>(runtime::FileStream::readAll(runtime::File("app:/" + path)));
        return runtime::Value(bytes);
    }
    // Decodes on the spot, so a picture file reaches Game as a Bitmap; plain bytes in its place
    // are refused, as the last test shows.
    static runtime::Value pictureOf(const std::string& path) {
        runtime::ByteArray bytes = runtime::FileStream::readAll(runtime::File("app:/" + path));
        auto decoded = runtime::ImageCodec::decode(bytes.data().data(), bytes.length());
        return runtime::Value(std::make_shared<runtime::Bitmap>(decoded.bitmap));
    }
    // Calls the completion handler directly with the url and content, so the test decides the
    // order; the event lives on the stack for this call only.
    static void arrive(Game& game, const std::string& url, const runtime::Value& content) {
        common::Events::ParamEvent e("complete", runtime::Value::object({{"url", url}, {"content", content}}));
        game.onComplete(&e);
    }

    // Root for the files the game writes; TearDown() clears the user root while this object still
    // exists.
    testsupport::TempDir user;
    std::shared_ptr<runtime::Stage> native;
    std::shared_ptr<GameShell> shell;

private:
    runtime::TraceHandler mTrace;
    runtime::Stage3D::ContextFactory mFactory;
};

// The whole start with the root Game doing its own loading, followed by a look at what it left
// behind: layer order, font, atlas, tips and the loader's storage.
TEST_F(GameTest, StartsFromTheSixStartFilesAndHandsOverToLogin) {
    startShell(engine::core::Engine::RootClass::of<Game>("Game"));
    ASSERT_TRUE(turnUntil([] { return LoginController::GetInstance().goCount() > 0; }));
    turnUntil([] { return false; });  // anything else that would still arrive

    engine::display::Stage& stage = *GameShell::TheOnlyEngine->stage();
    // Expected child order on the stage: the layers take indexes 0 to 7, and the root Game comes
    // after them at 8.
    const std::shared_ptr<engine::display::Sprite>* layers[] = {
        &LayerMgr::SceneLayer, &LayerMgr::MainUILayer, &LayerMgr::UILayer,   &LayerMgr::EffectLayer,
        &LayerMgr::TopLayer,   &LayerMgr::GuideLayer,  &LayerMgr::TipsLayer, &LayerMgr::LogLayer};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(stage.getChildAt(i), layers[i]->get()) << "layer " << i;
    auto* game = dynamic_cast<Game*>(stage.getChildAt(8));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game, GameShell::TheOnlyEngine->root().get());
    EXPECT_EQ(stage.color(), 0u);

    // Still 1 after the 500 extra turns, so a late arrival did not open login a second time.
    EXPECT_EQ(LoginController::GetInstance().goCount(), 1);
    EXPECT_TRUE(engine::text::TextField::getBitmapFont(Game::FONT_NAME));
    auto atlas = common::uiComponents::manager::TextureManager::uiAtls();
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->getNames().empty());
    EXPECT_TRUE(common::uiComponents::manager::TipsManager::isRegistered("WarnTip"));
    {
        // A warning builds from the bundle's layout on the tips layer.
        using common::uiComponents::manager::TipsManager;
        TipsManager::show("WarnTip", runtime::Value("hello"));
        auto* warning = dynamic_cast<Module::sysTips::tips::WarnTip*>(TipsManager::instance().currTip().get());
        ASSERT_TRUE(warning);
        // The skin may not be there right after show(); the loop has to turn before the label can
        // be looked up.
        ASSERT_TRUE(turnUntil([&] { return warning->skin() != nullptr; }));
        EXPECT_EQ(warning->parent(), LayerMgr::TipsLayer.get());
        auto* info = dynamic_cast<engine::text::TextField*>(
            warning->skin()->getChildByName(Module::sysTips::tips::WarnTip::INFO_LABEL));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->text(), "hello");
        // One line in the middle of the screen, over a background of its own.
        EXPECT_EQ(info->hAlign(), "center");
        // Both rectangles are taken in the stage's coordinates, so they can be compared with the
        // stage's width and with each other.
        const runtime::Rectangle line = info->getBounds(&stage);
        EXPECT_NEAR(line.x + line.width / 2, stage.stageWidth() / 2, 1);
        // Child 0 lies beneath its siblings; if it is the label itself, there is no background.
        auto* back = warning->skin()->numChildren() > 0 ? warning->skin()->getChildAt(0) : nullptr;
        ASSERT_TRUE(back && back != info) << "no background under the text";
        const runtime::Rectangle under = back->getBounds(&stage);
        EXPECT_TRUE(under.containsRect(line)) << "the background covers the line";
        TipsManager::hide();
    }
    EXPECT_EQ(GameBase::Login::request::WebRequest::instance().count(), 1);
    // The start files must not stay in the loader's storage once the start is done.
    for (const std::string& path :
         {Config::ConfigManager::CONFIG_FILE_PATH, Game::uiAtlasPicture(), Game::uiAtlasDescription(),
          Game::styleSheet(), std::string(Game::FONT_PICTURE), std::string(Game::FONT_DESCRIPTOR)})
        EXPECT_FALSE(FileLoader::getInstance()->hasStorage(path)) << path;
    EXPECT_FALSE(Config::ConfigManager::logUrl.value_or("").empty());

    // The return after a long absence opens login again; nothing is rebuilt.
    Game::reStartGame(21600000);
    // 21600000 ms is 6 x 60 x 60 x 1000, six hours. The count goes from 1 to 2 and the root must
    // still be the same object.
    EXPECT_EQ(LoginController::GetInstance().goCount(), 2);
    EXPECT_EQ(GameShell::TheOnlyEngine->root().get(), game);
}

// Drives the pause and return through NativeApplication, with the boot services installed, instead
// of calling reStartGame() directly. The clock and the local time are controlled so that the
// absence and the reminders do not depend on when the test runs.
TEST_F(GameTest, SixHoursInTheBackgroundBringLoginBackWithoutRebuilding) {
    app::installBootServices(*native);
    startShell(engine::core::Engine::RootClass::of<Game>("Game"));
    ASSERT_TRUE(turnUntil([] { return LoginController::GetInstance().goCount() > 0; }));
    auto* game = GameShell::TheOnlyEngine->root().get();
    std::vector<std::string> sdkLines;
    GameBase::platform::PlatformSDK::getInstance().setLogFunc(
        [&sdkLines](const std::string& line) { sdkLines.push_back(line); });
    // Starts at the clock's present reading, so time does not jump when it takes over; after that
    // it moves only through advance().
    runtime::ScopedManualClock clock(runtime::clock().nowMs());
    struct Clock : GameBase::backNotify::model::NotifyClockAsks {
        // tm_mon counts from 0 and tm_year from 1900. The time of day is 10:47, from which the
        // stamina reminder below is reckoned.
        std::tm localTime() override {
            std::tm t{};
            t.tm_year = 126;
            t.tm_mon = 2;
            t.tm_mday = 10;
            t.tm_hour = 10;
            t.tm_min = 47;
            return t;
        }
    };
    common::Seams::Seam<GameBase::backNotify::model::NotifyClockAsks>::provide(std::make_shared<Clock>());
    ios::LocalNotifications::clear();

    auto& app = runtime::NativeApplication::instance();
    app.deactivate();
    // The reminders of the bundle's table: no stamina (cap 100, one point per
    // five minutes) and no free summon pending.
    std::vector<std::string> reminders;
    // Hours and minutes are not padded, so noon reads 12:0.
    for (const auto& n : ios::LocalNotifications::scheduled())
        reminders.push_back(std::to_string(n.hour) + ":" + std::to_string(n.minute) + " " + n.message);
    // The order is part of the expectation. Filling 100 points at five minutes each takes 500
    // minutes, or 8 h 20 min; from 10:47 that ends at 19:07, and the entry stands at 19:10.
    EXPECT_EQ(reminders, (std::vector<std::string>{
                             "12:0 酒馆的午餐已备好，快来领取体力吧。", "20:30 晚间突袭即将集结，你的英灵正在等候。",
                             "19:10 体力已经回满，快回来继续冒险吧！", "11:20 免费召唤已就绪。"}));
    // Deactivation stops the engine and the frame clock alike; both must run again after
    // activate().
    EXPECT_FALSE(GameShell::TheOnlyEngine->isStarted());
    EXPECT_FALSE(GameShell::isActivate);
    EXPECT_FALSE(common::Time::GlobalEnterFrame::getInstance().isRunning());
    clock->advance(21600000);
    app.activate();
    EXPECT_TRUE(GameShell::TheOnlyEngine->isStarted());
    EXPECT_TRUE(common::Time::GlobalEnterFrame::getInstance().isRunning());
    EXPECT_EQ(LoginController::GetInstance().goCount(), 2);
    EXPECT_EQ(GameShell::TheOnlyEngine->root().get(), game);
    // The logout controller showed the logo; the return to login cleared it at once.
    auto logo = GameBase::gamehead::NativeStageCtrl::getInstance().logo();
    // The logo object still exists but has no parent, so it is off the display.
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->parent(), nullptr);
    EXPECT_EQ(sdkLines, (std::vector<std::string>{"quokkasdk:special call->onStop", "quokkasdk:special call->pause"}));

    // A shorter absence only resumes.
    app.deactivate();
    // One millisecond short of six hours, so the count stays at 2. The absence must be measured
    // from this second deactivation, not added to the first.
    clock->advance(21599999);
    app.activate();
    EXPECT_EQ(LoginController::GetInstance().goCount(), 2);
    EXPECT_TRUE(GameShell::TheOnlyEngine->isStarted());
}

// Feeds the start files one at a time, the font descriptor before its picture but the atlas
// picture before its description, so both orders within a pair are covered.
TEST_F(GameTest, FilesInAnyOrderHandOverOnceAfterTheSixth) {
    // A plain Sprite as root keeps a second Game from loading the same files alongside.
    startShell(engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"));
    ASSERT_TRUE(turnUntil([] { return GameShell::TheOnlyEngine->root() != nullptr; }));
    LayerMgr::GetInstance();
    Game game;  // never on the stage: the files come from the test
    game.totalNum = Game::START_FILES;

    // Loaded for real so that the storage holds it; otherwise the check for its removal would pass
    // without proving anything.
    FileLoader::getInstance()->load("Assets/Config/LoadJIT/sys.xml");
    ASSERT_TRUE(turnUntil([] { return FileLoader::getInstance()->hasStorage("Assets/Config/LoadJIT/sys.xml"); }));
    arrive(game, "Assets/Config/LoadJIT/sys.xml", bytesOf("Assets/Config/LoadJIT/sys.xml"));
    EXPECT_EQ(game.loadedNum, 0);  // another file neither counts nor stays stored
    EXPECT_FALSE(FileLoader::getInstance()->hasStorage("Assets/Config/LoadJIT/sys.xml"));

    arrive(game, Game::FONT_DESCRIPTOR, bytesOf(Game::FONT_DESCRIPTOR));
    arrive(game, Game::uiAtlasPicture(), pictureOf(Game::uiAtlasPicture()));
    arrive(game, Game::FONT_PICTURE, pictureOf(Game::FONT_PICTURE));
    arrive(game, Game::styleSheet(), bytesOf(Game::styleSheet()));
    arrive(game, Game::uiAtlasDescription(), bytesOf(Game::uiAtlasDescription()));
    EXPECT_FALSE(game.handedOver());
    arrive(game, Config::ConfigManager::CONFIG_FILE_PATH, bytesOf(Config::ConfigManager::CONFIG_FILE_PATH));
    EXPECT_TRUE(game.handedOver());
    EXPECT_EQ(LoginController::GetInstance().goCount(), 1);
    // A file that arrives again after the hand-over must not open login a second time.
    arrive(game, Game::FONT_DESCRIPTOR, bytesOf(Game::FONT_DESCRIPTOR));
    EXPECT_EQ(LoginController::GetInstance().goCount(), 1);
}

// Gives Game two contents it cannot use and expects a log line for each, with no file counted.
TEST_F(GameTest, AStartFileThatCannotBeUsedStopsTheStartWithALogLine) {
    startShell(engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"));
    ASSERT_TRUE(turnUntil([] { return GameShell::TheOnlyEngine->root() != nullptr; }));
    std::vector<std::string> lines;
    testsupport::logLinesTo(lines);
    Game game;
    game.totalNum = Game::START_FILES;
    auto broken = std::make_shared<runtime::ByteArray>();
    // Neither tag is closed, so this is not well-formed XML.
    broken->writeUTFBytes("<font><unclosed");
    arrive(game, Game::FONT_DESCRIPTOR, runtime::Value(broken));
    arrive(game, Game::FONT_PICTURE, bytesOf(Game::FONT_DESCRIPTOR));  // bytes, not a picture
    EXPECT_EQ(game.loadedNum, 0);
    // One line per refused file; other log lines may be present and are ignored.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("cannot be used") != std::string::npos; }),
              2);
}

}  // namespace
