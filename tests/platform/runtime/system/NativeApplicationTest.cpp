#include <gtest/gtest.h>

#include <SDL.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/system/SdlBackend.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/net/URLLoader.h"
#include "tests/support/LoopWait.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace runtime;

class NativeApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        NativeApplication::instance().reset();
        EventLoop::instance().reset();
    }
    void TearDown() override { NativeApplication::instance().reset(); }
    ScopedManualClock clock{0};
};

TEST_F(NativeApplicationTest, FramesAtTheStageRateWithoutBursts) {
    auto& app = NativeApplication::instance();
    HeadlessBackend backend;
    int frames = 0;
    app.stage().addEventListener(Event::ENTER_FRAME, Listener([&](Event*) { ++frames; }));
    app.turn(backend);  // the first turn runs a frame at once
    EXPECT_EQ(frames, 1);
    clock->advance(20);
    app.turn(backend);
    EXPECT_EQ(frames, 1);
    clock->advance(14);  // 34 ms: one 30 fps frame is due
    app.turn(backend);
    EXPECT_EQ(frames, 2);
    clock->advance(500);  // far behind: one frame, not fifteen
    app.turn(backend);
    app.turn(backend);
    EXPECT_EQ(frames, 3);
}

// A chain of 1 ms timeouts (the asset queue's steps) runs between frames instead
// of one step a frame; posted work ends the sleep at once.
TEST_F(NativeApplicationTest, TheLoopSleepsOnlyUntilTheNextTimerOrPost) {
    auto& app = NativeApplication::instance();
    HeadlessBackend backend;
    int frames = 0;
    int steps = 0;
    app.stage().addEventListener(Event::ENTER_FRAME, Listener([&](Event*) { ++frames; }));
    std::function<void()> step = [&] {
        if (++steps < 10) setTimeout(step, 1);
    };
    EXPECT_NEAR(app.turn(backend), 1000.0 / 30, 1e-6);  // nothing set: the frame's wait
    setTimeout(step, 1);
    backend.setWaitHook([&](double ms) { clock->advance(ms); });
    app.setAfterFrame([&](uint64_t n) { if (n == 2) app.exit(); });
    app.run(backend);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(frames, 2);

    // Work posted during a turn (as a finished file read is) runs on the next, without a sleep.
    EventLoop::instance().post([] { EventLoop::instance().post([] {}); });
    EXPECT_EQ(app.turn(backend), 0.0);
    EXPECT_GT(app.turn(backend), 0.0);

    // A stepped-clock run keeps timers on frames.
    app.setWakeForTimers(false);
    setTimeout([] {}, 1);
    EXPECT_GT(app.turn(backend), 1.0);
}

// On the real clock the sleep between frames ends when the server's answer
// arrives (a socket's bytes, a web answer) or work is posted, not at the next
// frame: each round trip of the login waited a frame. The same for the headless
// backend and the window's (SDL's event wait), which sockets and web transfers
// did not wake. The bound only guards against the sleep running its whole course.
TEST_F(NativeApplicationTest, TheRealClockSleepEndsWhenASocketHasDataAWebAnswerComesOrWorkIsPosted) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    runtime::Socket client;
    client.connect("127.0.0.1", ntohs(address.sin_port));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return client.connected(); }));
    const int peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    testsupport::LoopbackHttpServer web;
    web.route("/answer", "web answer");

    // Without a display the window opens on SDL's off-screen driver.
    if (!SdlBackend::displayAvailable()) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<SdlBackend> window;
    std::string noWindow;
    try {
        window = std::make_unique<SdlBackend>(64, 96);
    } catch (const std::exception& e) {
        noWindow = e.what();
    }
    HeadlessBackend headless;
    struct Case {
        const char* name;
        Backend* backend;
    };
    for (const Case& c : {Case{"headless", &headless}, Case{"window", window.get()}}) {
        SCOPED_TRACE(c.name);
        if (!c.backend) {
            std::printf("no window for the window backend's sleep: %s\n", noWindow.c_str());
            continue;
        }
        const auto sleptMs = [&](double ms) {
            const auto start = std::chrono::steady_clock::now();
            c.backend->waitFor(ms);
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        // What a turn of the loop would take first (the window's own events).
        Stage stage(64, 96);
        c.backend->poll(stage);
        EventLoop::instance().runPending();

        const uint8_t answer[] = {1, 2, 3};
        ASSERT_EQ(::send(peer, answer, sizeof answer, 0), static_cast<ssize_t>(sizeof answer));
        EXPECT_LT(sleptMs(20000), 10000) << "the socket's bytes waited for the end of the sleep";
        c.backend->poll(stage);
        EventLoop::instance().runPending();
        std::vector<uint8_t> read;
        client.readAll(read);
        EXPECT_EQ(read.size(), sizeof answer);

        // A web answer takes a few turns (connect, request, answer), each after a sleep.
        URLLoader loader;
        bool answered = false;
        loader.addEventListener(Event::COMPLETE, Delegate<Event*>([&answered](Event*) { answered = true; }));
        loader.load(URLRequest(web.url("/answer")));
        double webMs = 0;
        for (int turn = 0; turn < 50 && !answered && webMs < 10000; ++turn) {
            c.backend->poll(stage);
            EventLoop::instance().runPending();
            if (!answered) webMs += sleptMs(20000);
        }
        EXPECT_TRUE(answered);
        EXPECT_LT(webMs, 10000) << "the web answer waited for the end of a sleep";

        c.backend->poll(stage);
        EventLoop::instance().runPending();
        std::thread poster([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EventLoop::instance().post([] {});
        });
        EXPECT_LT(sleptMs(20000), 10000) << "posted work waited for the end of the sleep";
        poster.join();
        c.backend->poll(stage);
        EventLoop::instance().runPending();
    }
    window.reset();
    client.close();
    ::close(peer);
    ::close(listener);
}

TEST_F(NativeApplicationTest, InjectedInputArrivesBeforeTheFrameAndErrorsDoNotStopTheLoop) {
    auto& app = NativeApplication::instance();
    HeadlessBackend backend;
    std::vector<std::string> seen;
    app.stage().addEventListener(MouseEvent::MOUSE_DOWN, Listener([&](MouseEvent* e) {
        seen.push_back("down@" + std::to_string(int(e->stageX())));
        throw Error("handler failed");
    }));
    app.stage().addEventListener(Event::ENTER_FRAME, Listener([&](Event*) { seen.push_back("frame"); }));
    backend.mouseDown(12, 34);
    app.turn(backend);
    EXPECT_EQ(seen, (std::vector<std::string>{"down@12", "frame"}));
    backend.setWaitHook([&](double ms) { clock->advance(ms); });
    app.setAfterFrame([&](uint64_t n) { if (n == 3) app.exit(); });
    EXPECT_EQ(app.run(backend), 0);
    EXPECT_EQ(app.frameCount(), 3u);
}

TEST_F(NativeApplicationTest, SdlEventsBecomeRuntimeEvents) {
    auto& app = NativeApplication::instance();
    Stage& stage = app.stage();
    std::vector<std::string> seen;
    auto record = Listener([&](Event* e) { seen.push_back(e->type()); });
    for (const char* t : {"mouseDown", "touchBegin", "keyDown", "resize", "mouseLeave"}) stage.addEventListener(t, record);
    uint32_t key = 0;
    stage.addEventListener(KeyboardEvent::KEY_DOWN, Listener([&](KeyboardEvent* e) { key = e->keyCode(); }));
    app.addEventListener(Event::DEACTIVATE, record);
    app.addEventListener(Event::ACTIVATE, record);
    int64_t primary = -1;

    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = 5;
    SdlBackend::translate(ev, stage, app, primary);
    ev = {};
    ev.type = SDL_FINGERDOWN;
    ev.tfinger.fingerId = 7;
    SdlBackend::translate(ev, stage, app, primary);
    EXPECT_EQ(primary, 7);
    ev = {};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_a;
    SdlBackend::translate(ev, stage, app, primary);
    EXPECT_EQ(key, 65u);
    ev.key.keysym.sym = SDLK_ESCAPE;  // the window's back key
    SdlBackend::translate(ev, stage, app, primary);
    EXPECT_EQ(key, Keyboard::BACK);
    ev = {};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    ev.window.data1 = 800;
    ev.window.data2 = 600;
    SdlBackend::translate(ev, stage, app, primary);
    EXPECT_EQ(stage.stageWidth(), 800);
    ev.window.event = SDL_WINDOWEVENT_FOCUS_LOST;  // losing focus is not going to the background
    SdlBackend::translate(ev, stage, app, primary);
    ev.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SdlBackend::translate(ev, stage, app, primary);
    ev.window.event = SDL_WINDOWEVENT_RESTORED;
    SdlBackend::translate(ev, stage, app, primary);
    ev.window.event = SDL_WINDOWEVENT_LEAVE;
    SdlBackend::translate(ev, stage, app, primary);
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown", "touchBegin", "keyDown", "keyDown", "resize", "deactivate",
                                              "activate", "mouseLeave"}));
}

// A held key repeats its key-down: the back key counts once however long it is
// held (each press asks to leave the game), other keys keep their repeats.
TEST_F(NativeApplicationTest, AHeldBackKeyIsOnePress) {
    auto& app = NativeApplication::instance();
    Stage& stage = app.stage();
    std::vector<uint32_t> keys;
    stage.addEventListener(KeyboardEvent::KEY_DOWN, Listener([&](KeyboardEvent* e) { keys.push_back(e->keyCode()); }));
    int64_t primary = -1;
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_BACKSPACE}) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = sym;
        for (int repeat : {0, 1, 1, 1}) {
            ev.key.repeat = static_cast<Uint8>(repeat);
            SdlBackend::translate(ev, stage, app, primary);
        }
    }
    const uint32_t backspace = SdlBackend::keyCodeFor(SDLK_BACKSPACE);
    EXPECT_EQ(keys, (std::vector<uint32_t>{Keyboard::BACK, Keyboard::BACK, backspace, backspace, backspace,
                                           backspace}));
}

// What SDL hands over after a modal alert: the alert forgot the keys held when it
// opened (a key-up), then the platform's queue of the time it was up.
TEST_F(NativeApplicationTest, AKeyHeldThroughAnAlertIsStillOnePress) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    auto& app = NativeApplication::instance();
    Stage& stage = app.stage();
    std::vector<std::string> seen;
    stage.addEventListener(KeyboardEvent::KEY_DOWN, Listener([&](KeyboardEvent*) { seen.push_back("down"); }));
    stage.addEventListener(KeyboardEvent::KEY_UP, Listener([&](KeyboardEvent*) { seen.push_back("up"); }));
    auto key = [](Uint32 type, int repeat) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.keysym.sym = SDLK_ESCAPE;
        ev.key.repeat = static_cast<Uint8>(repeat);
        return ev;
    };
    const SDL_Event up = key(SDL_KEYUP, 0), down = key(SDL_KEYDOWN, 0), repeat = key(SDL_KEYDOWN, 1);
    struct Case {
        const char* name;
        std::vector<SDL_Event> duringAlert;
        std::vector<SDL_Event> after;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        // The first repeat after the answer comes as a fresh press: the alert forgot the key.
        {"held on after the answer", {up, down, repeat, repeat}, {down, repeat, up, down}, {"up", "down"}},
        {"released while the alert was up", {up, down, repeat, up}, {down, up}, {"down", "up"}},
        {"pressed while the alert was up", {down, up}, {down}, {"down"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (SDL_Event ev : c.duringAlert) SDL_PushEvent(&ev);
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&exposed);
        SdlBackend::settleKeysAfterAlert();
        EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYUP), 0) << c.name;
        EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 1)
            << c.name << ": only the keys were the alert's";
        int64_t primary = -1;
        for (const SDL_Event& ev : c.after) SdlBackend::translate(ev, stage, app, primary);
        EXPECT_EQ(seen, c.seen) << c.name;
        SdlBackend::forgetHeldKeys();
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(NativeApplicationTest, SdlTextAndCompositionReachTheFocusedField) {
    auto previous = FontEngine::setCurrent(std::make_shared<FixedMetricsFontEngine>());
    auto& app = NativeApplication::instance();
    Stage& stage = app.stage();
    auto field = std::make_shared<TextField>();
    field->setType(TextField::TYPE_INPUT);
    stage.addChild(field);
    stage.setFocus(field.get());
    int64_t primary = -1;

    SDL_Event ev{};
    ev.type = SDL_TEXTEDITING;
    std::strcpy(ev.edit.text, "ni");
    ev.edit.start = 2;
    SdlBackend::translate(ev, stage, app, primary);
    EXPECT_EQ(field->composition(), "ni");
    ev = {};
    ev.type = SDL_TEXTINPUT;
    std::strcpy(ev.text.text, "你");
    SdlBackend::translate(ev, stage, app, primary);
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(field->text(), "你");
    ev = {};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_BACKSPACE;
    SdlBackend::translate(ev, stage, app, primary);
    EXPECT_EQ(field->text(), "");

    stage.setFocus(nullptr);
    stage.removeChild(field);
    FontEngine::setCurrent(previous);
}
