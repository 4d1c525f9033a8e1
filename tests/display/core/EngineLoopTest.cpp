/*
 * Runs an Engine against a headless native platform and checks how native frames, context events
 * and input reach its juggler, display tree and render context. The base fixture steers time by a
 * manual clock and collects the recording contexts its factory makes; a test builds the engine,
 * pumps the event loop so that context and root arrive, starts it, then sends frames. The derived
 * input fixture runs whole turns of the native application instead, fed by a backend that queues
 * input. Several settings are static, so they are set before construction and reset after
 * disposal.
 */
#include "display/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/animation/Juggler.h"
#include "display/core/RenderSupport.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/KeyboardEvent.h"
#include "display/events/ResizeEvent.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchMarker.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/lang/Trace.h"

namespace {

using engine::core::Engine;
using engine::display::Quad;
using engine::display::Sprite;
using engine::events::EventListener;
using engine::events::TouchEvent;
using LoopLog = std::vector<std::string>;

// A minimal program pair: the vertex part copies attribute 0 to the output position untransformed
// and passes attribute 1 through v0, which the fragment part writes out as the colour.
const char* const kVertex = "mov op, va0\nmov v0, va1";
const char* const kFragment = "mov oc, v0";

// Records every step the juggler gives it.
struct StepRecorder : engine::animation::IAnimatable {
    // Passed time in seconds, one entry per call in call order; a 250 ms frame appears as about
    // 0.25.
    std::vector<double> steps;
    void advanceTime(double time) override { steps.push_back(time); }
};

class EngineLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be installed before make(), because the engine already requests its context while
        // it is constructed. The shared pointer goes to the caller; the fixture keeps only a raw
        // pointer for looking at the records.
        stage3D->setContextFactory([this](const std::string&, const std::string& profile) {
            auto context = std::make_shared<runtime::RecordingContext3D>(profile);
            contexts.push_back(context.get());
            return context;
        });
        // Errors thrown by listeners during a frame end up here as text, so a test can count them
        // while the frame carries on.
        runtime::setUncaughtHandler([this](const std::string& text) { errors.push_back(text); });
    }

    void TearDown() override {
        // The engine goes first: while it is current, the static setter at the end of this method
        // would throw.
        if (engine) engine->dispose();
        engine.reset();
        runtime::EventLoop::instance().reset();
        // The handler captures this fixture, which is destroyed after the test, so it must not
        // stay installed.
        runtime::setUncaughtHandler(nullptr);
        runtime::NativeApplication::instance().reset();
        runtime::Multitouch::setInputMode(runtime::Multitouch::GESTURE);
        Engine::setHandleLostContext(false);
    }

    // Constructs without pumping. Context and root are still null on return, which lets a test add
    // listeners before they arrive.
    void make(std::optional<runtime::Rectangle> viewPort = std::nullopt, const std::string& profile = "baseline") {
        engine = std::make_unique<Engine>(Engine::RootClass::of<Sprite>("Sprite"), nativeStage, viewPort, stage3D,
                                          "auto", profile);
    }
    // Makes the engine, lets the context arrive and starts it.
    void makeStarted(std::optional<runtime::Rectangle> viewPort = std::nullopt) {
        make(viewPort);
        pump();
        engine->start();
    }
    // Runs what is already due in the event loop. Work waiting on a timer also needs the manual
    // clock to be advanced first.
    void pump() { runtime::EventLoop::instance().runUntilIdle(); }
    // One native frame after `ms` milliseconds.
    void frame(double ms = 100) {
        // Time moves before the event is sent, so the engine sees `ms` as the time passed in this
        // very frame.
        clock->advance(ms);
        runtime::Event e(runtime::Event::ENTER_FRAME);
        nativeStage->dispatchEvent(e);
    }
    // The newest context, which after a handled loss is the replacement. Needs at least one
    // context to have been made, since back() on an empty vector is undefined.
    runtime::RecordingContext3D& recording() { return *contexts.back(); }
    // The unchecked cast holds because make() passes Sprite as the root class. The root must
    // exist, so call this only after the context has arrived.
    Sprite& root() { return static_cast<Sprite&>(*engine->root()); }

    // Declared first and therefore destroyed last: the engine and the stages below still have the
    // manual clock while they are torn down.
    runtime::ScopedManualClock clock{5000};
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(480, 320);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    // Non-owning, in order of creation. An entry does not keep its context alive.
    std::vector<runtime::RecordingContext3D*> contexts;
    std::unique_ptr<Engine> engine;
    LoopLog errors;
};

TEST_F(EngineLoopTest, ConstructionRefusesMissingStageBeforeMissingRootClass) {
    try {
        // Both arguments are missing here, so the message tells which check runs first: the one
        // for the stage.
        Engine e(Engine::RootClass{}, nullptr);
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Stage must not be null");
    }
    try {
        Engine e(Engine::RootClass{}, nativeStage);
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Root class must not be null");
    }
}

TEST_F(EngineLoopTest, RootIsCreatedWhenTheContextArrivesEvenBeforeStart) {
    // With no engine current the static accessors give null, and the scale factor falls back to 1.
    EXPECT_EQ(Engine::context(), nullptr);
    EXPECT_EQ(Engine::juggler(), nullptr);
    EXPECT_EQ(Engine::contentScaleFactor(), 1.0);

    make();
    LoopLog events;
    engine->addEventListener(engine::events::Event::CONTEXT3D_CREATE,
                             EventListener([&] { events.push_back("context3DCreate"); }));
    engine->addEventListener(engine::events::Event::ROOT_CREATED, EventListener([&](engine::events::Event* e) {
                                 events.push_back("rootCreated");
                                 EXPECT_EQ(e->data().as<Sprite>().get(), engine->root().get());
                             }));
    EXPECT_EQ(engine->root(), nullptr);
    StepRecorder steps;
    // The recorder lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete a local variable.
    auto recorder = std::shared_ptr<StepRecorder>(&steps, [](StepRecorder*) {});
    engine->getJuggler()->add(recorder);

    pump();
    EXPECT_EQ(events, (LoopLog{"context3DCreate", "rootCreated"}));
    ASSERT_NE(engine->root(), nullptr);
    // The root is attached as the first child of the stage by the time the pump returns, although
    // the engine has not been started.
    EXPECT_EQ(engine->stage()->getChildAt(0), engine->root().get());
    EXPECT_FALSE(engine->isStarted());
    EXPECT_EQ(Engine::context(), engine->getContext());

    // Idle until started: no time, no drawing.
    frame();
    EXPECT_TRUE(steps.steps.empty());
    EXPECT_EQ(recording().presentCount(), 0);

    // Starting takes a new time base. The 100 ms of the idle frame above are not made up for: the
    // next step is 0.25 s, not 0.35 s.
    engine->start();
    frame(250);
    ASSERT_EQ(steps.steps.size(), 1u);
    EXPECT_NEAR(steps.steps[0], 0.25, 1e-3);
    EXPECT_EQ(recording().presentCount(), 1);

    // The engine belongs to the fixture and outlives this function's locals, so the recorder must
    // leave the juggler before it goes out of scope.
    engine->getJuggler()->remove(recorder.get());
    engine->dispose();
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(Engine::context(), nullptr);
    EXPECT_EQ(Engine::contentScaleFactor(), 1.0);
}

TEST_F(EngineLoopTest, PassedTimeIsNotLimitedAndStopFreezesTimeButKeepsDrawing) {
    makeStarted();
    auto steps = std::make_shared<StepRecorder>();
    engine->getJuggler()->add(steps);

    // A long gap is passed on whole: 3000 ms arrive as a single step of 3.0 s, neither capped nor
    // split up.
    frame(3000);
    ASSERT_EQ(steps->steps.size(), 1u);
    EXPECT_NEAR(steps->steps.back(), 3.0, 1e-3);

    engine->stop();
    // A plain stop() freezes time only. The two frames below add two presents but no step.
    int presents = recording().presentCount();
    frame();
    frame();
    EXPECT_EQ(steps->steps.size(), 1u);
    EXPECT_EQ(recording().presentCount(), presents + 2);

    // These 5 s and the two frames while stopped must not reach the juggler. The step after
    // start() is 0.1 s, not the 5.3 s that have gone by since the last one.
    clock->advance(5000);
    engine->start();
    frame(100);
    EXPECT_NEAR(steps->steps.back(), 0.1, 1e-3);

    // With true, stop() suspends rendering as well, so the present count stays where it is.
    engine->stop(true);
    presents = recording().presentCount();
    frame();
    EXPECT_EQ(recording().presentCount(), presents);
}

TEST_F(EngineLoopTest, AnErrorInOneFrameStepIsReportedAndTheFrameGoesOn) {
    makeStarted();
    auto steps = std::make_shared<StepRecorder>();
    engine->getJuggler()->add(steps);
    bool fail = true;
    // The listener reads `fail` by reference, so the second frame runs the same listener without
    // the throw.
    root().addEventListener(engine::events::Event::ENTER_FRAME, EventListener([&] {
                                if (fail) throw std::runtime_error("listener failed");
                            }));

    frame();
    // The exception ends only the step it came from: it is reported once, and the same frame still
    // advances the juggler and presents.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("listener failed"), std::string::npos);
    EXPECT_EQ(steps->steps.size(), 1u);
    EXPECT_EQ(recording().presentCount(), 1);

    fail = false;
    frame();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(recording().presentCount(), 2);
}

TEST_F(EngineLoopTest, LostContextWithoutHandlingStopsAndShowsTheFatalMessage) {
    makeStarted();
    bool lowerPriorityCalled = false;
    // Added after the engine's own listener. It would run for the new context if the engine let
    // the event travel on, so the flag shows that the engine stops it.
    stage3D->addEventListener(runtime::Event::CONTEXT3D_CREATE,
                              runtime::Listener([&](runtime::Event*) { lowerPriorityCalled = true; }));
    stage3D->simulateContextLoss();
    pump();

    EXPECT_FALSE(engine->isStarted());
    EXPECT_FALSE(lowerPriorityCalled);
    EXPECT_EQ(engine->fatalError(), Engine::FATAL_CONTEXT_LOST);
    // The message is a native text field in the overlay, so it can be shown although there is no
    // context left to draw with.
    ASSERT_EQ(engine->nativeOverlay()->numChildren(), 1u);
    auto text = std::dynamic_pointer_cast<runtime::TextField>(engine->nativeOverlay()->getChildAt(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), Engine::FATAL_CONTEXT_LOST);
    EXPECT_TRUE(text->background());
    EXPECT_EQ(text->backgroundColor(), 0x440000u);
    // The box is centred on the 480 wide native stage: its middle lies at 480 / 2 = 240, give or
    // take a pixel.
    EXPECT_NEAR(text->x() + text->boxWidth() / 2, 240, 1);
}

TEST_F(EngineLoopTest, LostContextWithHandlingRebuildsWithoutANewRoot) {
    // Has to precede makeStarted(), because the setter throws once an engine is current, as the
    // last line of this test confirms.
    Engine::setHandleLostContext(true);
    makeStarted();
    engine->registerProgramFromSource("test", kVertex, kFragment);
    ASSERT_TRUE(engine->hasProgram("test"));
    auto rootBefore = engine->root();
    LoopLog events;
    engine->addEventListener(engine::events::Event::CONTEXT3D_CREATE, EventListener([&] { events.push_back("context"); }));
    engine->addEventListener(engine::events::Event::ROOT_CREATED, EventListener([&] { events.push_back("root"); }));

    stage3D->simulateContextLoss();
    pump();
    // Only the context is announced again. The root object survives the loss, so its creation
    // event must not fire a second time.
    EXPECT_EQ(events, (LoopLog{"context"}));
    // Programs belong to the lost context, so the registry starts out empty on the new one and
    // users have to register theirs again.
    EXPECT_FALSE(engine->hasProgram("test"));
    EXPECT_EQ(engine->root(), rootBefore);
    EXPECT_TRUE(engine->isStarted());
    EXPECT_EQ(contexts.size(), 2u);
    EXPECT_THROW(Engine::setHandleLostContext(false), runtime::IllegalOperationError);
}

TEST_F(EngineLoopTest, StaticSettersRefuseOnceAnInstanceIsCurrent) {
    Engine::setMultitouchEnabled(true);
    EXPECT_TRUE(Engine::multitouchEnabled());
    make();
    try {
        Engine::setMultitouchEnabled(false);
        FAIL();
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "'multitouchEnabled' must be set before Engine instance is created");
    }
    // The refused call must leave the earlier value in place, not merely throw.
    EXPECT_TRUE(Engine::multitouchEnabled());
}

TEST_F(EngineLoopTest, ASharedContextIsInitialisedOnATimerAndNeverPresented) {
    // The context exists before the engine does. The engine finds it on the stage3D and therefore
    // turns sharing on by itself.
    stage3D->requestContext3D("auto", "baseline");
    pump();
    ASSERT_EQ(contexts.size(), 1u);
    make();
    EXPECT_TRUE(engine->shareContext());
    EXPECT_EQ(engine->getContext(), nullptr);
    // Initialisation is put on a timer, so the clock has to move before the pump can run it.
    clock->advance(1);
    pump();
    EXPECT_EQ(contexts.size(), 1u);
    EXPECT_EQ(engine->getContext(), contexts[0]);
    ASSERT_NE(engine->root(), nullptr);

    engine->start();
    frame();
    EXPECT_EQ(recording().presentCount(), 0);
    // Neither the frame loop nor an explicit nextFrame() presents: with a shared context that is
    // left to its owner.
    engine->nextFrame();
    EXPECT_EQ(recording().presentCount(), 0);
}

TEST_F(EngineLoopTest, ContextFailuresShowTheirMessages) {
    struct Case {
        const char* name;
        std::function<void()> provoke;
        std::string message;
    };
    // The cases run in order on the same stage3D, so what one installs is still there for the
    // next.
    std::vector<Case> cases = {
        {"request throws", [&] { make(std::nullopt, "no such profile"); },
         "Context3D error: Invalid profile \"no such profile\""},
        {"no device", [&] {
             // This factory stays in place for the next case. That one does not pump, so its
             // dispatched error is handled before any null context could be.
             stage3D->setContextFactory([](const std::string&, const std::string&) { return nullptr; });
             make();
             pump();
         },
         "Context3D not available! Possible reasons: wrong renderMode or missing device support."},
        {"other error", [&] {
             make();
             runtime::ErrorEvent error(runtime::ErrorEvent::ERROR, "driver crashed", 1234);
             stage3D->dispatchEvent(error);
         },
         "Stage3D error: driver crashed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.provoke();
        EXPECT_EQ(engine->fatalError(), c.message);
        EXPECT_EQ(engine->nativeOverlay()->numChildren(), 1u);
        // make() constructs the new engine before its assignment destroys the old one, so the old
        // engine has to be gone by then.
        engine->dispose();
        engine.reset();
    }
}

TEST_F(EngineLoopTest, ProgramRegistryReplacesAndDeletesByName) {
    makeStarted();
    auto first = engine->registerProgramFromSource("p", kVertex, kFragment);
    auto second = engine->registerProgramFromSource("p", kVertex, kFragment);
    // Registering under a taken name does not return the existing program; the registry holds the
    // newer one from then on.
    EXPECT_NE(first, second);
    EXPECT_EQ(engine->getProgram("p"), second);
    // Deleting an unknown name is allowed and does nothing.
    engine->deleteProgram("absent");
    engine->deleteProgram("p");
    EXPECT_FALSE(engine->hasProgram("p"));
    EXPECT_EQ(engine->getProgram("p"), nullptr);
}

// Viewport and back buffer.

TEST_F(EngineLoopTest, ViewportReachingBeyondTheNativeStageIsClipped) {
    nativeStage = std::make_shared<runtime::Stage>(1024, 768);
    // Spans x from -100 to -100 + 1224 = 1124. Cut to the native stage this leaves 0 to 1024,
    // which is also the size of the back buffer.
    makeStarted(runtime::Rectangle(-100, 0, 1224, 768));
    // Differs from the viewport's width of 1224, so the overlay needs a scale other than 1.
    engine->stage()->setStageWidth(1024);
    frame();
    EXPECT_EQ(engine->clippedViewPort(), runtime::Rectangle(0, 0, 1024, 768));
    EXPECT_EQ(stage3D->x(), 0);
    EXPECT_EQ(engine->backBufferWidth(), 1024);
    EXPECT_EQ(engine->backBufferHeight(), 768);
    // The overlay follows the viewport.
    EXPECT_EQ(engine->nativeOverlay()->x(), -100);
    EXPECT_DOUBLE_EQ(engine->nativeOverlay()->scaleX(), 1224.0 / 1024);
}

TEST_F(EngineLoopTest, BackBufferIsReconfiguredOnlyWhenTheViewportChanges) {
    struct Case {
        const char* profile;
        std::vector<std::pair<int, int>> configurations;  // after an in-place change of x
    };
    // The constrained profile passes through a 32 x 32 buffer before it takes the real size, hence
    // two configurations for one change; the baseline profile needs one.
    for (const Case& c : {Case{"baseline", {{200, 320}}}, Case{"baselineConstrained", {{32, 32}, {200, 320}}}}) {
        SCOPED_TRACE(c.profile);
        make(runtime::Rectangle(0, 0, 480, 320), c.profile);
        pump();
        engine->start();
        frame();
        // Drops the configuration made by the first frame, so anything found after the next two
        // would be an unneeded one.
        recording().clearRecords();
        frame();
        frame();
        auto configured = [&] {
            std::vector<std::pair<int, int>> sizes;
            // For this kind of call the record holds the width in `first` and the height in
            // `count`.
            for (const auto& call : recording().calls())
                if (call.call == runtime::Context3D::Call::ConfigureBackBuffer) sizes.emplace_back(call.first, call.count);
            return sizes;
        };
        EXPECT_TRUE(configured().empty());

        // The viewport now spans 280 to 760. Clipped at the stage's right edge of 480 it is 480 -
        // 280 = 200 wide, with the height still 320.
        engine->viewPort().x = 280;  // in place: seen at the next frame
        frame();
        EXPECT_EQ(configured(), c.configurations);
        EXPECT_EQ(stage3D->x(), 280);

        // A copy is stored: changing the caller's rectangle afterwards does nothing.
        runtime::Rectangle mine(0, 0, 480, 320);
        engine->setViewPort(mine);
        mine.width = 10;
        frame();
        EXPECT_EQ(engine->backBufferWidth(), 480);
        engine->dispose();
        engine.reset();
        contexts.clear();
    }
}

TEST_F(EngineLoopTest, HighResolutionsFollowTheNativeDensity) {
    nativeStage->setContentsScaleFactor(2);
    makeStarted();
    // A density of 2 is ignored until high resolutions are switched on. The switch takes effect at
    // once, without waiting for a frame.
    EXPECT_EQ(engine->getContentScaleFactor(), 1.0);
    engine->setSupportHighResolutions(true);
    EXPECT_EQ(engine->getContentScaleFactor(), 2.0);
    EXPECT_EQ(Engine::contentScaleFactor(), 2.0);
}

// Native input.

class EngineInputTest : public EngineLoopTest {
protected:
    void SetUp() override {
        EngineLoopTest::SetUp();
        app.setStage(nativeStage);
        // When the backend is asked to wait, the manual clock moves on by that time, so no real
        // time has to pass.
        backend.setWaitHook([this](double ms) { clock->advance(ms); });
    }

    // Two quads in the root: A at (0, 0) and B at (200, 0), 100 x 100 each. The root
    // logs, for every touch event that bubbles up to it, the touches on it as
    // target:id:phase:tapCount.
    void buildScene() {
        // Needs the root, so makeStarted() must have run before this.
        for (auto [name, x] : {std::pair<const char*, double>{"A", 0}, {"B", 200}}) {
            auto quad = std::make_shared<Quad>(100, 100);
            quad->setName(name);
            quad->setX(x);
            root().addChild(quad);
        }
        root().addEventListener(TouchEvent::TOUCH, EventListener([this](TouchEvent* e) {
                                    for (const auto& t : e->getTouches(&root())) {
                                        log.push_back(t->target()->name() + ":" + std::to_string(t->id()) + ":" +
                                                      t->phase() + ":" + std::to_string(t->tapCount()));
                                    }
                                }));
    }

    // One turn of the main loop with a frame in it.
    void turn() {
        // One millisecond more than a frame interval, so that a frame is surely due in this turn;
        // at 50 frames per second that makes 21 ms.
        clock->advance(1000.0 / nativeStage->frameRate() + 1);
        app.turn(backend);
    }

    runtime::NativeApplication& app = runtime::NativeApplication::instance();
    runtime::HeadlessBackend backend;
    LoopLog log;
};

TEST_F(EngineInputTest, MouseClicksBecomeTouchesWithPhasesAndTapCounts) {
    makeStarted();
    buildScene();

    backend.mouseMove(250, 50);
    turn();
    // Press, move and release are queued within one turn, yet none is merged away: the log shows
    // one phase for each.
    backend.mouseDown(50, 50);
    backend.mouseMove(55, 50);
    backend.mouseUp(55, 50);
    turn();
    // Five pixels right of the last release, two below it and one turn later: close enough in
    // place and time to count as the second tap.
    backend.mouseDown(60, 52);
    backend.mouseUp(60, 52);
    turn();
    EXPECT_EQ(log, (LoopLog{"B:0:hover:0",
                        // pressed on A: the hover over B ends with the press
                        "A:0:began:1", "A:0:moved:1", "A:0:ended:1", "A:0:hover:0",
                        // the pointer hovers on as a new touch; a second click nearby soon after is a double tap
                        "A:0:began:2", "A:0:ended:2", "A:0:hover:0"}));
}

TEST_F(EngineInputTest, TouchPointsBesideThePointerKeepTheirIds) {
    Engine::setMultitouchEnabled(true);
    makeStarted();
    buildScene();

    // No mouse events are sent for this point, so finger 7 leaves nothing in the log, while finger
    // 8 is reported under its own id.
    backend.touchBegin(7, 50, 50);    // primary: the pointer's mouse events stand for it
    backend.touchBegin(8, 250, 50);
    backend.touchMove(8, 260, 60);
    backend.touchEnd(8, 260, 60);
    turn();
    EXPECT_EQ(log, (LoopLog{"B:8:began:1", "B:8:moved:1", "B:8:ended:1"}));
}

TEST_F(EngineInputTest, NativePositionsMapFromTheViewportToStageCoordinates) {
    // The viewport is half the stage's size in both directions, so a native position maps by
    // taking off the viewport's origin and doubling.
    makeStarted(runtime::Rectangle(10, 20, 240, 160));
    engine->stage()->setStageWidth(480);
    engine->stage()->setStageHeight(320);
    std::vector<std::pair<double, double>> seen;
    engine->stage()->addEventListener(TouchEvent::TOUCH, EventListener([&](TouchEvent* e) {
                                          for (const auto& t : e->touches())
                                              if (t->phase() == std::string("began"))
                                                  seen.emplace_back(t->globalX(), t->globalY());
                                      }));
    backend.mouseDown(10 + 240, 20 + 160);
    // Native (70, 60) becomes ((70 - 10) * 2, (60 - 20) * 2) = (120, 80). The press before it hits
    // the far corner and gives (480, 320).
    backend.mouseDown(10 + 60, 20 + 40);
    turn();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(480.0, 320.0));
    EXPECT_EQ(seen[1], std::make_pair(120.0, 80.0));
}

TEST_F(EngineInputTest, InputWhileStoppedIsDroppedButResizeAndLeavingStillArrive) {
    makeStarted();
    buildScene();
    LoopLog keys;
    root().addEventListener(engine::events::KeyboardEvent::KEY_DOWN, EventListener([&](engine::events::KeyboardEvent* e) {
                                keys.push_back(std::to_string(e->keyCode()));
                                // The veto is carried back to the native event, which is checked
                                // below; a key that arrives while stopped keeps its default.
                                e->preventDefault();
                            }));
    std::vector<std::pair<int, int>> sizes;
    engine->stage()->addEventListener(engine::events::Event::RESIZE,
                                      EventListener([&](engine::events::ResizeEvent* e) {
                                          sizes.emplace_back(e->width(), e->height());
                                      }));

    runtime::KeyboardEvent key(runtime::KeyboardEvent::KEY_DOWN, 'a', 65);
    nativeStage->dispatchEvent(key);
    EXPECT_EQ(keys, (LoopLog{"65"}));
    EXPECT_TRUE(key.isDefaultPrevented());

    engine->stop();
    runtime::KeyboardEvent ignored(runtime::KeyboardEvent::KEY_DOWN, 'b', 66);
    nativeStage->dispatchEvent(ignored);
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_FALSE(ignored.isDefaultPrevented());
    // Dropped, not kept for later: the log is still empty after the engine has been started again
    // and has run another turn.
    backend.mouseDown(50, 50);
    backend.resize(600, 400);
    turn();
    engine->start();
    turn();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{600, 400}}));
    // A resize is only announced. The stage keeps its logical width of 480 unless a listener
    // changes it.
    EXPECT_EQ(engine->stage()->stageWidth(), 480);
}

TEST_F(EngineInputTest, SimulatedMultitouchShowsItsMarkerAndMirrorsTheMouse) {
    makeStarted();
    engine->setSimulateMultitouch(true);
    buildScene();
    auto* marker = engine->touchProcessor()->touchMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parent(), engine->stage().get());
    // The marker is on the stage as soon as simulation is on, but stays hidden until Control is
    // held.
    EXPECT_FALSE(marker->visible());

    backend.mouseMove(90, 50);
    turn();
    backend.keyDown(runtime::Keyboard::CONTROL);
    turn();
    EXPECT_TRUE(marker->visible());
    EXPECT_EQ(marker->realX(), 90);
    // The second finger is the first one mirrored through the stage's centre at (240, 160): 480 -
    // 90 = 390 and 320 - 50 = 270.
    EXPECT_EQ(marker->mockX(), 390);
    EXPECT_EQ(marker->mockY(), 270);

    log.clear();
    backend.mouseDown(90, 50);
    turn();
    // The mirrored finger lands outside both quads, on the stage: only A's press bubbles to the root.
    EXPECT_EQ(log, (LoopLog{"A:0:began:1"}));

    backend.keyUp(runtime::Keyboard::CONTROL);
    turn();
    EXPECT_FALSE(marker->visible());

    // Switching the simulation off removes the marker altogether instead of hiding it.
    engine->setSimulateMultitouch(false);
    EXPECT_EQ(engine->touchProcessor()->touchMarker(), nullptr);
}

}  // namespace
