// Entry of the Velmora client: opens the native stage in an SDL2 window when a
// display is present (or headless), wires the services, starts the boot entry
// (update screen, version checks, resource update) and runs the main loop. A
// headless run of a counted number of frames steps its own clock, so it runs as
// fast as it can and gives the same frames every time; it can write a screenshot
// of a chosen frame.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/BootServices.h"
#include "app/PlaceholderRoot.h"
#include "core/GameLoader.h"
#include "display/core/Engine.h"
#include "display/core/FrameCapture.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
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

namespace {

const char* const kUsage =
    "usage: velmora [--window | --headless] [--frames N] [--screenshot FILE.png] [--until-handover]\n"
    "  --window           open an SDL2 window (fails without a display)\n"
    "  --headless         run without a window (the default when no display is present)\n"
    "  --frames N         stop after N frames (0: run until the window is closed)\n"
    "  --screenshot FILE  write frame N (the last one) as PNG; needs --frames\n"
    "  --until-handover   end once the boot hands over to the engine (status 0), or 1 when\n"
    "                     the client quit before that\n"
    "Headless runs answer alerts from $VELMORA_ALERT_ANSWERS (\"0,1\"), then with their last button.\n";

struct Options {
    enum class Mode { Auto, Window, Headless } mode = Mode::Auto;
    uint64_t frames = 0;
    std::string screenshot;
    bool untilHandover = false;
};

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
        } else if (arg == "--headless") {
            options.mode = Options::Mode::Headless;
        } else if (arg == "--frames" || arg == "--screenshot") {
            if (i + 1 >= argc) return arg + " needs a value";
            std::string value = argv[++i];
            if (arg == "--screenshot") {
                options.screenshot = value;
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

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    std::string error = parse(argc, argv, options, help);
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "velmora: %s\n%s", error.c_str(), kUsage);
        return 2;
    }

    auto& app = runtime::NativeApplication::instance();
    std::shared_ptr<runtime::Stage> stage = app.stagePtr();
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
                std::fprintf(stderr, "velmora: %s\n", e.what());
                return 1;
            }
            std::fprintf(stderr, "velmora: no window (%s); running headless\n", e.what());
        }
    }
    if (!backend) {
        auto headless = std::make_unique<runtime::HeadlessBackend>();
        if (options.frames > 0) {
            // A counted run: waiting between frames only moves the clock on, once
            // every background job (file reads, decoding) has delivered, so the
            // same frames come out on every run.
            headlessClock = std::make_unique<runtime::ScopedManualClock>();
            runtime::ManualClock* clock = &**headlessClock;
            headless->setWaitHook([clock](double ms) {
                runtime::EventLoop& loop = runtime::EventLoop::instance();
                while (loop.backgroundPending() > 0 && loop.waitForPost(10000)) loop.runPending();
                clock->advance(ms);
            });
        }
        backend = std::move(headless);
    }

    app::installBootServices(*stage);

    // The engine draws the native display list, and so the boot screens, over its
    // frames; until the engine shell exists it runs from the start with a root that
    // stays empty until the hand-over.
    engine::core::Engine::setMultitouchEnabled(true);
    engine::core::Engine displayEngine(
        engine::core::Engine::RootClass::of<PlaceholderRoot>("PlaceholderRoot"), stage, std::nullopt,
        stage3D, "auto", "baseline");
    displayEngine.setSimulateMultitouch(true);
    displayEngine.addEventListener(engine::events::Event::ROOT_CREATED,
                              engine::events::EventListener([&displayEngine] { displayEngine.start(); }));

    // The seam to the engine shell: the boot ends here.
    bool handedOver = false;
    GameLoader::startEngine = [&](runtime::Stage&) {
        if (handedOver) return;
        handedOver = true;
        app::hookEngineFrames(displayEngine);
        if (auto root = std::dynamic_pointer_cast<PlaceholderRoot>(displayEngine.root())) root->showContent();
        if (options.untilHandover) app.exit(0);
    };
    std::shared_ptr<GameLoader> bootEntry = GameLoader::boot(*stage);

    bool screenshotFailed = false;
    if (!options.screenshot.empty()) {
        app.setAfterFrame([&](uint64_t frame) {
            if (frame == options.frames && !writeScreenshot(displayEngine, options.screenshot)) screenshotFailed = true;
        });
    }

    int code = app.run(*backend, options.frames);
    app.setAfterFrame(nullptr);
    GameLoader::startEngine = nullptr;
    // The boot screens leave before the services they listen to go away.
    stage->removeChild(bootEntry);
    bootEntry.reset();
    displayEngine.dispose();
    if (options.untilHandover && !handedOver) return 1;
    return screenshotFailed ? 1 : code;
}
