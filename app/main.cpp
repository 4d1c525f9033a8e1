// Entry of the Velmora client: opens the native stage in an SDL2 window when a
// display is present (or headless), wires the services, starts the boot entry
// (update screen, version checks, resource update), hands over to the engine
// shell and the game root, and runs the main loop. A headless run of a counted
// number of frames steps its own clock, so it runs as fast as it can and gives
// the same frames every time; it can write a screenshot of a chosen frame, and
// headless runs write one of each new screen.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BootServices.h"
#include "app/Game.h"
#include "app/HeadlessBattle.h"
#include "app/HeadlessLogin.h"
#include "app/HeadlessVisit.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameLoader.h"
#include "core/GameLoaderAsks.h"
#include "core/GameShell.h"
#include "core/StageManager/StageProxy.h"
#include "display/core/Engine.h"
#include "display/core/FrameCapture.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/view/PlatFormLoginView.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeAlert.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/system/SdlBackend.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Seams/Seam.h"

namespace {

const char* const kUsageOptions =
    "usage: velmora [--window | --headless] [--frames N] [--screenshot FILE.png] [--screens DIR]\n"
    "               [--until-handover] [--enter-game] [--visit STOP[,STOP...]]\n"
    "  --window           open an SDL2 window (fails without a display)\n"
    "  --headless         run without a window (the default when no display is present)\n"
    "  --frames N         stop after N frames (0: run until the window is closed or Ctrl-C)\n"
    "  --screenshot FILE  write frame N (the last one) as PNG; needs --frames\n"
    "  --screens DIR      headless: write a PNG of each new screen into DIR (update, game)\n"
    "  --until-handover   end once the boot hands over to the engine (status 0), or 1 when\n"
    "                     the client quit before that\n"
    "  --enter-game       headless: log in as a player would (tap the login screen, then\n"
    "                     the enter button, play the opening battles of a new role) and\n"
    "                     go on to the main screen\n"
    "  --visit STOPS      headless: after entering the game, tap to each stop in turn as a\n"
    "                     player would, write its screen (with --screens), and end (status 0;\n"
    "                     1 when a stop does not come or the text table lacked a text asked\n"
    "                     for, named); the stops, as the main screen and the\n"
    "                     features register them:\n";
const char* const kUsageAlerts =
    "Headless runs answer alerts from $VELMORA_ALERT_ANSWERS (\"0,1\"), then with their last button.\n";

// The usage names every tour stop, so it is written once the stops are registered.
std::string usage() {
    return std::string(kUsageOptions) + "                     " + app::HeadlessVisit::stopNames() + "\n" + kUsageAlerts;
}

struct Options {
    enum class Mode { Auto, Window, Headless } mode = Mode::Auto;
    uint64_t frames = 0;
    std::string screenshot;
    std::string screens;
    bool untilHandover = false;
    bool enterGame = false;
    // Each --visit's list as given; read into `visit` once the stops are registered.
    std::vector<std::string> visitLists;
    std::vector<std::string> visit;
};

std::atomic<bool> gInterrupted{false};

// The root of the engine that draws the boot screens until the hand-over.
class BootRoot : public engine::display::Sprite {};

// Returns an error text, or an empty one.
std::string parse(int argc, char** argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--window") {
            options.mode = Options::Mode::Window;
        } else if (arg == "--until-handover") {
            options.untilHandover = true;
        } else if (arg == "--enter-game") {
            options.enterGame = true;
        } else if (arg == "--headless") {
            options.mode = Options::Mode::Headless;
        } else if (arg == "--visit") {
            if (i + 1 >= argc) return arg + " needs a value";
            options.visitLists.push_back(argv[++i]);
            options.enterGame = true;
        } else if (arg == "--frames" || arg == "--screenshot" || arg == "--screens") {
            if (i + 1 >= argc) return arg + " needs a value";
            std::string value = argv[++i];
            if (arg == "--screenshot") {
                options.screenshot = value;
            } else if (arg == "--screens") {
                options.screens = value;
            } else {
                char* end = nullptr;
                unsigned long long n = std::strtoull(value.c_str(), &end, 10);
                if (value.empty() || *end != '\0' || value[0] == '-' || n > 100000000ULL)
                    return "--frames takes a whole number of frames, not " + value;
                options.frames = n;
            }
        } else {
            return "unknown option " + arg;
        }
    }
    if (!options.screenshot.empty() && options.frames == 0) return "--screenshot needs --frames N";
    return {};
}

bool writeScreenshot(const engine::core::Engine& engine, const std::string& path) {
    try {
        auto shot = engine::core::FrameCapture::capture(engine);
        std::vector<uint8_t> png = runtime::ImageCodec::encodePng(*shot);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            std::fprintf(stderr, "velmora: cannot write %s\n", path.c_str());
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora: screenshot failed: %s\n", e.what());
        return false;
    }
}

// Headless runs show nothing: each new screen is written as a picture and named.
class ScreenShots {
public:
    explicit ScreenShots(std::string folder) : mFolder(std::move(folder)) {}

    void shoot(const engine::core::Engine& engine, const std::string& name) {
        if (mFolder.empty()) return;
        std::error_code ec;
        std::filesystem::create_directories(mFolder, ec);
        char file[64];
        std::snprintf(file, sizeof file, "%02d-%s.png", ++mCount, name.c_str());
        std::string path = (std::filesystem::path(mFolder) / file).string();
        if (writeScreenshot(engine, path))
            std::fprintf(stderr, "velmora: screen \"%s\" -> %s\n", name.c_str(), path.c_str());
    }

private:
    std::string mFolder;
    int mCount = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    std::string error = parse(argc, argv, options, help);

    auto& app = runtime::NativeApplication::instance();
    std::shared_ptr<runtime::Stage> stage = app.stagePtr();
    // Wires the services, and the features' modules register their tour stops,
    // which --help and --visit name.
    app::installBootServices(*stage);
    if (help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    for (const std::string& list : options.visitLists)
        if (error.empty()) error = app::HeadlessVisit::parse(list, options.visit);
    if (!error.empty()) {
        std::fprintf(stderr, "velmora: %s\n%s", error.c_str(), usage().c_str());
        return 2;
    }
    if (options.mode == Options::Mode::Window && !runtime::SdlBackend::displayAvailable()) {
        std::fprintf(stderr,
                     "velmora: --window needs a display, and there is none (DISPLAY and WAYLAND_DISPLAY are not "
                     "set); run without --window to play headless\n");
        return 1;
    }

    stage->setColor(0x000000);
    std::shared_ptr<runtime::Stage3D> stage3D = stage->stage3Ds().at(0);

    bool wantWindow = options.mode == Options::Mode::Window ||
                      (options.mode == Options::Mode::Auto && runtime::SdlBackend::displayAvailable());
    std::unique_ptr<runtime::Backend> backend;
    std::unique_ptr<runtime::ScopedManualClock> headlessClock;
    if (wantWindow) {
        try {
            auto window = std::make_unique<runtime::SdlBackend>(stage->stageWidth(), stage->stageHeight());
            stage3D->setContextFactory(window->windowContextFactory());
            runtime::NativeAlert::setResponder(window->alertResponder());
            backend = std::move(window);
        } catch (const std::exception& e) {
            if (options.mode == Options::Mode::Window) {
                std::fprintf(stderr, "velmora: cannot open a window: %s\n", e.what());
                return 1;
            }
            std::fprintf(stderr, "velmora: no window (%s); running headless\n", e.what());
        }
    }
    bool headless = !backend;
    if (headless) {
        auto backendHeadless = std::make_unique<runtime::HeadlessBackend>();
        if (options.frames > 0 || !options.visit.empty()) {
            // A counted run or a tour: waiting between frames only moves the clock on, once
            // every background job (file reads, decoding) has delivered, so the
            // same frames come out on every run.
            headlessClock = std::make_unique<runtime::ScopedManualClock>();
            runtime::ManualClock* clock = &**headlessClock;
            backendHeadless->setWaitHook([clock](double ms) {
                runtime::EventLoop& loop = runtime::EventLoop::instance();
                while (loop.backgroundPending() > 0 && loop.waitForPost(10000)) loop.runPending();
                clock->advance(ms);
            });
        }
        backend = std::move(backendHeadless);
    }
    if (headless && options.frames > 0)
        std::fprintf(stderr, "velmora: running headless for %llu frames\n",
                     static_cast<unsigned long long>(options.frames));
    else if (headless)
        std::fprintf(stderr, "velmora: running headless (no window); stop it with Ctrl-C\n");
    else
        std::fprintf(stderr, "velmora: running in a window; close it or press Ctrl-C to stop\n");
    std::signal(SIGINT, [](int) { gInterrupted = true; });
    std::signal(SIGTERM, [](int) { gInterrupted = true; });

    // The engine draws the native display list, and so the boot screens, over its
    // frames; until the hand-over an engine with an empty root does that.
    engine::core::Engine::setMultitouchEnabled(true);
    auto bootEngine = std::make_unique<engine::core::Engine>(engine::core::Engine::RootClass::of<BootRoot>("BootRoot"),
                                                             stage, std::nullopt, stage3D, "auto", "baseline");
    engine::core::Engine* boot = bootEngine.get();
    bootEngine->addEventListener(engine::events::Event::ROOT_CREATED,
                                 engine::events::EventListener([boot] { boot->start(); }));
    auto currentEngine = [&]() -> engine::core::Engine* {
        return GameShell::TheOnlyEngine ? GameShell::TheOnlyEngine.get() : bootEngine.get();
    };

    // The seam to the engine shell: the boot ends here, and the shell makes the
    // game's one engine on a later turn (the boot engine still reports this frame).
    bool handedOver = false;
    std::shared_ptr<GameShell> shell;
    struct EngineShell : GameLoaderAsks {
        std::function<void(runtime::Stage&)> start;
        void startEngine(runtime::Stage& nativeStage) override { start(nativeStage); }
    };
    auto engineShell = std::make_shared<EngineShell>();
    engineShell->start = [&](runtime::Stage& nativeStage) {
        if (handedOver) return;
        handedOver = true;
        if (options.untilHandover) {
            app.exit(0);
            return;
        }
        runtime::EventLoop::instance().post([&, native = &nativeStage] {
            bootEngine->dispose();
            bootEngine.reset();
            shell = std::make_shared<GameShell>();
            shell->addToStageHandler(*native);
        });
    };
    common::Seams::Seam<GameLoaderAsks>::provide(engineShell);
    std::shared_ptr<GameLoader> bootEntry = GameLoader::boot(*stage);

    bool screenshotFailed = false;
    ScreenShots screens(headless ? options.screens : std::string());
    bool updateShown = false, gameShown = false;
    app::HeadlessLogin headlessLogin;
    bool playLogin = headless && options.enterGame;
    app::HeadlessBattle battles;
    app::HeadlessVisit visit(options.visit);
    const bool touring = headless && !options.visit.empty();
    app.setAfterFrame([&](uint64_t frame) {
        if (gInterrupted) app.exit(0);
        engine::core::Engine* engine = currentEngine();
        if (!engine) return;
        auto update = bootEntry ? bootEntry->updateScreen() : nullptr;
        if (!updateShown && update && update->stage()) {
            updateShown = true;
            screens.shoot(*engine, "update");
        }
        auto* root = dynamic_cast<Game*>(GameShell::TheOnlyEngine ? GameShell::TheOnlyEngine->root().get() : nullptr);
        if (!gameShown && root && root->handedOver()) {
            gameShown = true;
            screens.shoot(*engine, "game");
        }
        if (playLogin && root && root->handedOver()) headlessLogin.afterFrame(*GameShell::TheOnlyEngine);
        // A new role's opening battles, or any battle a stop leads to, are played on.
        if (playLogin && headlessLogin.done())
            battles.afterFrame(*GameShell::TheOnlyEngine, [&](const std::string& name) { screens.shoot(*engine, name); });
        if (touring && headlessLogin.done() && !battles.playing() && !visit.done() && !visit.failed()) {
            visit.afterFrame(*GameShell::TheOnlyEngine, [&](const std::string& name) { screens.shoot(*engine, name); });
            if (visit.failed()) app.exit(1);
            if (visit.done()) {
                // A tour shows every screen it passes: a text the table lacks is a blank label there.
                const std::string missing = app::HeadlessVisit::missingTexts();
                if (!missing.empty()) std::fprintf(stderr, "%s\n", missing.c_str());
                app.exit(missing.empty() ? 0 : 1);
            }
        }
        if (frame == options.frames && !options.screenshot.empty() && !writeScreenshot(*engine, options.screenshot))
            screenshotFailed = true;
    });

    int code = app.run(*backend, options.frames);
    app.setAfterFrame(nullptr);
    common::Seams::Seam<GameLoaderAsks>::withdraw();
    // The boot screens leave before the services they listen to go away.
    stage->removeChild(bootEntry);
    bootEntry.reset();
    // The login screen holds engine objects: it goes while the engine is there.
    GameBase::Login::controller::LoginController::GetInstance().setLoginView(nullptr);
    GameBase::Login::view::PlatFormLoginView::resetInstance();
    // Its timer lives in the event loop, a static that may be gone at exit.
    GameBase::SoundMgr::SoundMgr::resetInstance();
    GameShell::shutdown();
    shell.reset();
    if (bootEngine) bootEngine->dispose();
    if (options.untilHandover && !handedOver) return 1;
    return screenshotFailed ? 1 : code;
}
