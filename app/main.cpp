// Entry of the Velmora client: opens the native stage in an SDL2 window when a
// display is present (or headless), wires the services, starts the boot entry
// (update screen, version checks, resource update), hands over to the engine
// shell and the game root, and runs the main loop. A headless run of a counted
// number of frames steps its own clock, so it runs as fast as it can and gives
// the same frames every time; it can write a screenshot of a chosen frame, and
// headless runs write one of each new screen.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <execinfo.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "app/BootServices.h"
#include "app/Game.h"
#include "app/HeadlessAlerts.h"
#include "app/HeadlessBattle.h"
#include "app/HeadlessLogin.h"
#include "app/HeadlessNotices.h"
#include "app/HeadlessVisit.h"
#include "app/MemoryTrace.h"
#include "app/RunOptions.h"
#include "core/GameBase/Log/controller/Log.h"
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
#include "net/Socket/CustomSocket.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitWalk.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/system/AlertAnswers.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeAlert.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/system/SdlBackend.h"
#include "platform/runtime/system/System.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Seams/Seam.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace {

// A crash names where it happened on stderr, which the tours keep: a rare one is
// otherwise only a status. Only async-signal-safe calls, then the default action.
void printCrash(int signal) {
    static const char kLine[] = "velmora: crashed; the stack:\n";
    (void)!::write(2, kLine, sizeof kLine - 1);
    void* frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), 2);
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

// How long a counted headless run waits, between two frames, for web answers in flight.
constexpr int kWebWaitMs = 10000;
constexpr int kWebWaitStepMs = 20;
// The real time a counted clock waits for the game server's answers, or a connection.
constexpr int kGameWaitMs = 5000;
// Rounds of work between two frames before the clock goes on anyway (work that keeps posting more).
constexpr int kSettleRounds = 100000;

const char* const kUsageAlerts =
    "Headless runs answer alerts as $VELMORA_ALERT_ANSWERS says: a comma list taken in the order\n"
    "the alerts come, each a button number (0 = the first) for one alert, or a word for that alert\n"
    "and every later one: retry (the first button: try again, reconnect; at most 10 times) or\n"
    "leave (the last). With no answer left, an alert of the start takes its last button (the way\n"
    "out) and a lost connection ends the run with status 1. E.g. VELMORA_ALERT_ANSWERS=retry, or\n"
    "\"0,leave\" (retry the first alert, leave at the next). scripts/run gives retry unless set,\n"
    "except to a tour (--visit).\n";

// Between two frames of a counted clock: runs what is due and waits, bounded,
// until the work begun outside the main thread has delivered (background jobs:
// file reads, decoding; web answers; a connection being made; the game server's
// answers to all sent). Each delivery may begin more, so it goes round until a
// round finds nothing, and the frame after comes at the same point of the
// work on every run however loaded the machine is. Unbounded, a late answer would
// hold the run; a late answer let through would look like a dead connection to
// the socket's watchdog, or end a counted run before the screen it counts on.
void settleOutsideWork() {
    runtime::EventLoop& loop = runtime::EventLoop::instance();
    auto& game = Socket::CustomSocket::getInstance().mainSocket();
    const auto start = std::chrono::steady_clock::now();
    // Bounded from the first frame they are owed: a server that stopped answering costs one wait, not one a frame.
    static auto owedSince = std::chrono::steady_clock::time_point();
    // A job that never delivers within this guard is a hang, not something to wait out.
    bool jobsHang = false;
    for (int round = 0; round < kSettleRounds; ++round) {
        if (loop.runPending() > 0) continue;
        if (loop.backgroundPending() > 0 && !jobsHang) {
            jobsHang = !loop.waitForPost(10000);
            continue;
        }
        if (runtime::URLLoader::transfersRunning() &&
            std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kWebWaitMs)) {
            runtime::URLLoader::waitForNetwork(kWebWaitStepMs);
            continue;
        }
        if (!game.connecting() && !game.answersOwed()) {
            owedSince = {};
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (owedSince == std::chrono::steady_clock::time_point()) owedSince = now;
        if (now - owedSince > std::chrono::milliseconds(kGameWaitMs)) return;
        runtime::URLLoader::sleepUntilNetworkOrPost(kWebWaitStepMs);
    }
}

// The usage names every tour stop, so it is written once the stops are registered.
std::string usage() {
    return std::string(app::RunOptions::USAGE) + "                     " + app::HeadlessVisit::stopNames() + "\n" +
           kUsageAlerts;
}

std::atomic<bool> gInterrupted{false};

// Frames from the login to the main screen's home page before a run gives up on it.
constexpr int32_t kMainScreenFrames = 1200;
// Frames one battle with its result may stand before a headless run ends (a dungeon takes a few hundred).
constexpr int32_t kBattleFrames = 18000;

// Distinct lines a run shows without --verbose; past that only the log file takes them.
constexpr size_t kShownLines = 10000;

// The root of the engine that draws the boot screens until the hand-over.
class BootRoot : public engine::display::Sprite {};

// Writes a picture; false (and a line on standard error) when it cannot.
bool writePicture(const runtime::BitmapData& picture, const std::string& path,
                  runtime::ImageCodec::PngEffort effort = runtime::ImageCodec::PngEffort::Small) {
    try {
        std::vector<uint8_t> png = runtime::ImageCodec::encodePng(picture, effort);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "velmora: cannot write the picture %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora: picture %s not written: %s\n", path.c_str(), e.what());
        return false;
    }
}

// The engine's last drawn frame.
std::shared_ptr<runtime::BitmapData> drawnFrame(const engine::core::Engine& engine) {
    return engine::core::FrameCapture::capture(engine);
}

bool sameFrame(const runtime::BitmapData& a, const runtime::BitmapData& b) {
    const size_t count = static_cast<size_t>(a.width()) * static_cast<size_t>(a.height());
    return a.width() == b.width() && a.height() == b.height() && a.data() && b.data() &&
           std::equal(a.data(), a.data() + count, b.data());
}

// A frame of one colour: the engine has drawn nothing on it yet.
bool blank(const runtime::BitmapData& frame) {
    const uint32_t* pixels = frame.data();
    const size_t count = static_cast<size_t>(frame.width()) * static_cast<size_t>(frame.height());
    return !pixels || std::all_of(pixels, pixels + count, [first = pixels[0]](uint32_t p) { return p == first; });
}

// Whether a screen stands: a frame like the one before it, not blank. A context
// that keeps its frames says a frame was presented without drawing (as the last
// one) with no read-back; any other frame is read back and compared.
class ScreenStands {
public:
    // The frame once the screen stands (or when `lastChance`), else null.
    std::shared_ptr<runtime::BitmapData> check(const engine::core::Engine& engine, bool lastChance) {
        runtime::Context3D* context = engine.getContext();
        if (!context || !context->retainsFrames()) {
            auto frame = drawnFrame(engine);
            const bool stands = !blank(*frame) && mLast && sameFrame(*frame, *mLast);
            mLast = frame;
            return stands || lastChance ? frame : nullptr;
        }
        const auto& counts = context->frameCounts();
        const uint64_t presented = counts.unchanged + counts.partial + counts.whole;
        const bool repeated = mCounted && presented == mPresented + 1 && counts.unchanged == mUnchanged + 1;
        mCounted = true;
        mPresented = presented;
        mUnchanged = counts.unchanged;
        if (!repeated) mBlank = false;
        // A blank frame repeated is still blank.
        if ((!repeated || mBlank) && !lastChance) return nullptr;
        auto frame = drawnFrame(engine);
        mBlank = blank(*frame);
        return !mBlank || lastChance ? frame : nullptr;
    }

private:
    std::shared_ptr<runtime::BitmapData> mLast;
    bool mCounted = false;
    bool mBlank = false;
    uint64_t mPresented = 0;
    uint64_t mUnchanged = 0;
};

// Headless runs show nothing: each new screen is written as a picture and named.
// The pictures are encoded and written in order on a thread of their own, so no
// frame waits for them; the run waits for the last one before it ends.
class ScreenShots {
public:
    ScreenShots(std::string folder, runtime::ImageCodec::PngEffort effort)
        : mFolder(std::move(folder)), mEffort(effort) {}
    ~ScreenShots() { finish(); }
    ScreenShots(const ScreenShots&) = delete;
    ScreenShots& operator=(const ScreenShots&) = delete;

    // Makes the folder, so a run that could not write its pictures ends before it starts;
    // false (said on standard error) when it cannot.
    bool prepare() const {
        if (mFolder.empty()) return true;
        std::error_code ec;
        std::filesystem::create_directories(mFolder, ec);
        if (!ec) return true;
        std::fprintf(stderr, "velmora: cannot make the screens folder %s: %s\n", mFolder.c_str(), ec.message().c_str());
        return false;
    }

    // Queues the picture; false once a picture could not be written (said on standard error).
    bool shoot(std::shared_ptr<runtime::BitmapData> picture, const std::string& name) {
        if (mFolder.empty()) return true;
        if (failed()) return false;
        char file[96];
        std::snprintf(file, sizeof file, "%02d-%s.png", ++mCount, name.c_str());
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mQueue.push_back(Shot{std::move(picture), (std::filesystem::path(mFolder) / file).string(), name});
            if (!mWorker.joinable()) mWorker = std::thread([this] { work(); });
        }
        mSignal.notify_one();
        return true;
    }

    bool failed() const { return mFailed.load(); }

    // Waits until every picture queued is written, so a measure of memory leaves them out.
    void drain() {
        std::unique_lock<std::mutex> lock(mMutex);
        mWrittenSignal.wait(lock, [this] { return mWritten >= mCount || !mWorker.joinable() || failed(); });
    }

    // Waits for the pictures under way; false when one could not be written.
    bool finish() {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStopping = true;
        }
        mSignal.notify_one();
        if (mWorker.joinable()) mWorker.join();
        return !failed();
    }

private:
    struct Shot {
        std::shared_ptr<runtime::BitmapData> picture;
        std::string path;
        std::string name;
    };

    void work() {
        for (;;) {
            Shot shot;
            {
                std::unique_lock<std::mutex> lock(mMutex);
                mSignal.wait(lock, [this] { return mStopping || !mQueue.empty(); });
                if (mQueue.empty()) return;
                shot = std::move(mQueue.front());
                mQueue.pop_front();
            }
            // A folder removed meanwhile is made again, as a run's first picture would.
            if (!failed() && prepare() && writePicture(*shot.picture, shot.path, mEffort))
                std::fprintf(stderr, "velmora: screen \"%s\" -> %s\n", shot.name.c_str(), shot.path.c_str());
            else
                mFailed = true;
            shot.picture.reset();
            {
                std::lock_guard<std::mutex> lock(mMutex);
                ++mWritten;
            }
            mWrittenSignal.notify_all();
        }
    }

    std::string mFolder;
    runtime::ImageCodec::PngEffort mEffort;
    int mCount = 0;
    std::mutex mMutex;
    std::condition_variable mSignal;
    std::condition_variable mWrittenSignal;
    int mWritten = 0;
    std::deque<Shot> mQueue;
    bool mStopping = false;
    std::atomic<bool> mFailed{false};
    std::thread mWorker;
};

}  // namespace

int main(int argc, char** argv) {
    runtime::System::returnLargeBlocksAtOnce();
    app::RunOptions options;
    std::error_code cwdError;
    const std::string here = std::filesystem::current_path(cwdError).string();
    std::string error = app::RunOptions::parse(std::vector<std::string>(argv + 1, argv + argc), here, options);

    // The game traces a great deal; a run shows what a player or developer needs
    // unless asked for everything, and a log file takes every line.
    std::shared_ptr<std::ofstream> logFile;
    if (error.empty() && !options.log.empty()) {
        logFile = std::make_shared<std::ofstream>(options.log, std::ios::trunc);
        if (!*logFile) error = "cannot write the log " + options.log + ": " + std::strerror(errno);
    }
    GameBase::Log::controller::Log::LogMak =
        options.verbose ? 0xFF : GameBase::Log::controller::Log::WARN | GameBase::Log::controller::Log::ERROR |
                                     GameBase::Log::controller::Log::FATAL;
    // Without --verbose a line already shown is not repeated (a fault met every frame).
    auto shown = std::make_shared<std::unordered_set<std::string>>();
    runtime::setTraceHandler([verbose = options.verbose, logFile, shown](const std::string& line) {
        if (logFile) *logFile << line << '\n' << std::flush;
        if (verbose) {
            std::fprintf(stderr, "%s\n", line.c_str());
        } else if (app::RunOptions::shownByDefault(line) && shown->size() < kShownLines && shown->insert(line).second) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    });

    auto& app = runtime::NativeApplication::instance();
    std::shared_ptr<runtime::Stage> stage = app.stagePtr();
    // Wires the services, and the features' modules register their tour stops,
    // which --help and --visit name.
    app::installBootServices(*stage);
    if (options.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    std::optional<tour::VisitWalk::Plan> walk;
    for (const std::string& list : options.visitLists)
        if (error.empty()) error = app::HeadlessVisit::parse(list, options.visit, &walk);
    if (error.empty()) error = runtime::AlertAnswers::environmentError();
    if (!error.empty()) {
        std::fprintf(stderr, "velmora: %s\n%s", error.c_str(), usage().c_str());
        return 2;
    }
    if (options.mode == app::RunOptions::Mode::Window && !runtime::SdlBackend::displayAvailable()) {
        std::fprintf(stderr,
                     "velmora: --window needs a display, and there is none (DISPLAY and WAYLAND_DISPLAY are not "
                     "set); run without --window to play headless\n");
        return 1;
    }

    stage->setColor(0x000000);
    std::shared_ptr<runtime::Stage3D> stage3D = stage->stage3Ds().at(0);

    bool wantWindow = options.mode == app::RunOptions::Mode::Window ||
                      (options.mode == app::RunOptions::Mode::Auto && runtime::SdlBackend::displayAvailable());
    std::unique_ptr<runtime::Backend> backend;
    std::unique_ptr<runtime::ScopedManualClock> headlessClock;
    if (wantWindow) {
        try {
            auto window = std::make_unique<runtime::SdlBackend>(stage->stageWidth(), stage->stageHeight());
            stage3D->setContextFactory(window->windowContextFactory());
            runtime::NativeAlert::setResponder(window->alertResponder());
            backend = std::move(window);
        } catch (const std::exception& e) {
            if (options.mode == app::RunOptions::Mode::Window) {
                std::fprintf(stderr, "velmora: cannot open a window: %s\n", e.what());
                return 1;
            }
            std::fprintf(stderr, "velmora: no window (%s); running headless\n", e.what());
        }
    }
    bool headless = !backend;
    if (headless) {
        auto backendHeadless = std::make_unique<runtime::HeadlessBackend>();
        if (options.frames > 0 || !options.visit.empty() || walk) {
            // A counted run or a tour: waiting between frames only moves the clock on, once
            // all outside work begun has delivered, so the same frames come out on every run.
            headlessClock = std::make_unique<runtime::ScopedManualClock>();
            runtime::NativeApplication::instance().setWakeForTimers(false);
            runtime::ManualClock* clock = &**headlessClock;
            backendHeadless->setWaitHook([clock](double ms) {
                settleOutsideWork();
                clock->advance(ms);
            });
        }
        backend = std::move(backendHeadless);
    }
    const bool writingScreens = headless && !options.screens.empty();
    // On the real clock the run waits for its pictures (the main screen's ends a
    // start-up): encoded fast there; a counted run's are the tours' kept pictures.
    ScreenShots screens(writingScreens ? options.screens : std::string(),
                        headlessClock ? runtime::ImageCodec::PngEffort::Small : runtime::ImageCodec::PngEffort::Fast);
    if (!screens.prepare()) return 1;
    if (headless && options.frames > 0)
        std::fprintf(stderr, "velmora: running headless for %llu frames\n",
                     static_cast<unsigned long long>(options.frames));
    else if (headless && (!options.visit.empty() || walk))
        std::fprintf(stderr, "velmora: running headless (no window) to the tour's last stop\n");
    else if (headless)
        std::fprintf(stderr, "velmora: running headless (no window); stop it with Ctrl-C\n");
    else
        std::fprintf(stderr,
                     "velmora: running in a window (Escape is the back key); close it or press Ctrl-C to stop\n");
    std::signal(SIGINT, [](int) { gInterrupted = true; });
    // Loaded before any crash: backtrace() may load libgcc on first use.
    void* warm[1];
    ::backtrace(warm, 1);
    for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(crash, printCrash);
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
    const bool touring = headless && (!options.visit.empty() || walk);
    // A tour or walk replays its draws (the update screen's tip, a new role's name
    // and starting hero among them), so its pictures agree from run to run.
    if (touring) runtime::Random::seed(walk ? walk->seed : 0);
    std::shared_ptr<GameLoader> bootEntry = GameLoader::boot(*stage);

    // A picture that cannot be written ends the run with status 1.
    bool pictureFailed = false;
    bool screenshotWritten = false;
    uint64_t lastFrame = 0;
    auto shootFrame = [&](std::shared_ptr<runtime::BitmapData> picture, const std::string& name) {
        if (screens.shoot(std::move(picture), name)) return;
        pictureFailed = true;
        app.exit(1);
    };
    // Made once: the frame's helpers take it by reference, so a frame builds no function.
    const std::function<void(const std::string&)> shoot = [&](const std::string& name) {
        engine::core::Engine* engine = currentEngine();
        if (options.memoryTrace && headless) {
            screens.drain();
            std::fprintf(stderr, "%s\n",
                         app::memoryLine(name, app::MemoryFigures::now(engine::core::Engine::context())).c_str());
        }
        if (engine && writingScreens) shootFrame(drawnFrame(*engine), name);
    };
    bool updateShown = false, gameShown = false, mainShown = false;
    int32_t gameFrames = 0, battleFrames = 0;
    app::ServerPacedWait mainWait;
    ScreenStands gameStands;
    app::HeadlessLogin headlessLogin;
    bool playLogin = headless && options.enterGame;
    app::HeadlessBattle battles;
    battles.setLeaveOpening(!options.visit.empty() && options.visit.front() == app::HeadlessBattle::OPENING_LEAVE_STOP);
    app::HeadlessAlerts alerts;
    app::HeadlessNotices notices;
    app::HeadlessVisit visit(options.visit, walk);
    // On the real clock a frame costs real time: taps and the main screen's picture
    // wait for what they need, not for a number of frames (a counted run keeps its counts).
    const bool realClock = headless && !headlessClock;
    tour::HeadlessTap::setRealClock(realClock);
    app::StillFrames mainStill;
    bool visitBegun = false;
    app.setAfterFrame([&](uint64_t frame) {
        lastFrame = frame;
        if (gInterrupted) app.exit(0);
        if (screens.failed() && !pictureFailed) {
            pictureFailed = true;
            app.exit(1);
        }
        engine::core::Engine* engine = currentEngine();
        if (!engine) return;
        auto update = bootEntry ? bootEntry->updateScreen() : nullptr;
        if (!updateShown && update && update->stage()) {
            updateShown = true;
            shoot("update");
        }
        auto* root = dynamic_cast<Game*>(GameShell::TheOnlyEngine ? GameShell::TheOnlyEngine->root().get() : nullptr);
        // The game's first screen once it stands: the engine made at the hand-over
        // draws empty frames, then fades its first screen in.
        if (!gameShown && root && root->handedOver() && writingScreens) {
            if (auto frame = gameStands.check(*engine, ++gameFrames > 2 * app::HeadlessVisit::PICTURE_FRAMES)) {
                gameShown = true;
                shootFrame(frame, "game");
            }
        }
        // A lost connection is answered whatever else is under way, which waits meanwhile.
        bool held = false;
        if (headless && root && root->handedOver()) {
            alerts.afterFrame(*GameShell::TheOnlyEngine, shoot);
            if (alerts.ended()) app.exit(1);
            held = alerts.showing();
        }
        if (!held && playLogin && root && root->handedOver()) headlessLogin.afterFrame(*GameShell::TheOnlyEngine, shoot);
        // A new role's opening battles, or any battle a stop leads to, are played on.
        if (!held && playLogin && headlessLogin.done()) battles.afterFrame(*GameShell::TheOnlyEngine, shoot);
        // The entry notices of every login are read and closed before the main screen is written.
        if (!held && playLogin && headlessLogin.done() && !battles.playing())
            held = notices.afterFrame(*GameShell::TheOnlyEngine);
        // The main screen is written once its home page has stood a while, before any tour.
        if (!held && playLogin && headlessLogin.done() && !battles.playing() && !mainShown) {
            const bool onPage = tour::pageShown(GameBase::WindowMgr::model::PopKey::UI_MAIN_PAGE);
            // Its pictures are in once no file or picture is being read and nothing is awaited:
            // on a loaded machine the first data's answers come many counted frames late, and
            // the icons, badges and purse they give must be in the picture.
            const bool stood = mainStill.count(!onPage || app::StillFrames::busy() ||
                                                   runtime::EventLoop::instance().backgroundPending() > 0,
                                               runtime::Rectangle(),
                                               realClock ? tour::HeadlessTap::STILL_FRAMES
                                                         : app::HeadlessVisit::PICTURE_FRAMES);
            if (stood && tour::pictureNow()) {
                mainShown = true;
                shoot("main");
            } else if (mainWait.spent(kMainScreenFrames, Socket::CustomSocket::getInstance().isHungry(),
                                      std::chrono::steady_clock::now())) {
                // A tour would wait for ever.
                mainShown = true;
                std::fprintf(stderr, "velmora: the main screen's home page did not come\n");
                if (touring) app.exit(1);
            }
        }
        // A battle that never ends would hold the run for ever.
        battleFrames = battles.playing() ? battleFrames + 1 : 0;
        if (battleFrames > kBattleFrames) {
            battleFrames = 0;
            std::fprintf(stderr, "velmora: a battle did not end within %d frames\n", kBattleFrames);
            app.exit(1);
        }
        if (!held && touring && mainShown && !visitBegun) {
            visitBegun = true;
            const std::string unsuited = visit.begin(headlessLogin.madeRole() || options.newPlayer);
            if (!unsuited.empty()) {
                std::fprintf(stderr, "velmora: %s\n", unsuited.c_str());
                app.exit(1);
            }
        }
        if (!held && touring && mainShown && (!battles.playing() || visit.duringBattle()) && !visit.done() &&
            !visit.failed()) {
            visit.afterFrame(*GameShell::TheOnlyEngine, shoot);
            if (visit.failed()) app.exit(1);
            if (visit.done()) {
                // A tour shows every screen it passes: a text the table lacks is a blank label there.
                const std::string missing = app::HeadlessVisit::missingTexts();
                if (!missing.empty()) std::fprintf(stderr, "%s\n", missing.c_str());
                app.exit(pictureFailed || !missing.empty() ? 1 : 0);
            }
        }
        if (frame == options.frames && !options.screenshot.empty()) {
            if (writePicture(*drawnFrame(*engine), options.screenshot)) {
                screenshotWritten = true;
                std::fprintf(stderr, "velmora: frame %llu -> %s\n", static_cast<unsigned long long>(frame),
                             options.screenshot.c_str());
            } else {
                pictureFailed = true;
            }
        }
    });

    int code = app.run(*backend, options.frames);
    app.setAfterFrame(nullptr);
    if (!screens.finish()) pictureFailed = true;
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
    // A tour whose game quit before its last stop (an exit question answered "leave", say) did not happen.
    if (touring && !visit.failed() && !visit.done()) {
        if (visitBegun)
            std::fprintf(stderr, "velmora: the tour ended after %zu of its %zu stops, before \"%s\"\n", visit.came(),
                         visit.planned(), visit.next().c_str());
        else
            std::fprintf(stderr, "velmora: the tour ended before its first stop\n");
        return 1;
    }
    if (!options.screenshot.empty() && !screenshotWritten && !pictureFailed) {
        std::fprintf(stderr, "velmora: the run ended at frame %llu, before frame %llu: %s not written\n",
                     static_cast<unsigned long long>(lastFrame), static_cast<unsigned long long>(options.frames),
                     options.screenshot.c_str());
        return 1;
    }
    return pictureFailed ? 1 : code;
}
