/*
 * Follows a Stage3D from a context request to the event that announces the context or its failure.
 * A request only queues work on the shared EventLoop; runPending then calls the factory and the
 * listeners. The fixture's factory hands out RecordingContext3D objects and counts them, so the
 * tests need no GPU and can tell how many contexts were made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/lang/Trace.h"

using namespace runtime;

namespace {

class Stage3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop is a singleton shared by the tests, so work left over from one would otherwise
        // run in the next. TearDown clears it again for the same reason.
        EventLoop::instance().reset();
        stage = std::make_shared<Stage3D>();
        stage->setContextFactory([this](const std::string& mode, const std::string& profile) {
            ++made;
            lastProfile = profile;
            return std::make_shared<RecordingContext3D>(profile);
        });
    }
    void TearDown() override { EventLoop::instance().reset(); }

    std::shared_ptr<Stage3D> stage;
    int made = 0;
    std::string lastProfile;
};

}  // namespace

TEST_F(Stage3DTest, ContextArrivesOnALaterTurnEngineListenerFirst) {
    std::string order;
    stage->addEventListener("context3DCreate", [&] { order += "batch "; });
    // Added second but with priority 10, so it runs ahead of the default-priority listener above.
    stage->addEventListener("context3DCreate", [&](Event* e) {
        order += "engine ";
        EXPECT_NE(stage->context3D(), nullptr);
        EXPECT_EQ(e->target(), stage.get());
    }, 10);
    stage->requestContext3D("auto", "baselineConstrained");
    stage->requestContext3D("auto", "baselineConstrained");  // still pending: one context
    // The request returns before any context exists, which leaves callers time to add listeners
    // after it.
    EXPECT_EQ(stage->context3D(), nullptr);
    EXPECT_EQ(order, "");
    EventLoop::instance().runPending();
    EXPECT_EQ(order, "engine batch ");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(lastProfile, "baselineConstrained");
    EXPECT_EQ(stage->context3D()->profile(), "baselineConstrained");
    EXPECT_EQ(stage->context3D()->stage3D(), stage.get());
}

TEST_F(Stage3DTest, SimulatedLossDisposesTheOldContextAndDeliversANewOne) {
    int created = 0;
    stage->addEventListener("context3DCreate", [&] { ++created; });
    stage->requestContext3D();
    EventLoop::instance().runPending();
    // Holding this pointer keeps the old context alive, so it can still be questioned after the
    // loss and compared with its successor.
    auto first = stage->context3D();
    first->configureBackBuffer(4, 4, 0, false);
    auto texture = first->createTexture(4, 4, "bgra", false);

    stage->simulateContextLoss();
    // Disposal takes effect at once and reaches the textures too, while the replacement waits for
    // the next run of the loop.
    EXPECT_EQ(first->driverInfo(), "Disposed");
    EXPECT_TRUE(texture->isDisposed());
    EXPECT_EQ(created, 1);
    EventLoop::instance().runPending();
    EXPECT_EQ(created, 2);
    ASSERT_NE(stage->context3D(), first);
    EXPECT_EQ(stage->context3D()->driverInfo(), "Recording");

    // dispose(false) ends the context for good.
    stage->context3D()->dispose(false);
    EventLoop::instance().runPending();
    EXPECT_EQ(created, 2);
}

TEST_F(Stage3DTest, HigherPriorityListenerCanKeepANewContextFromTheOthers) {
    int low = 0;
    stage->addEventListener("context3DCreate", [&](Event* e) {
        // On the first event low is 0 and the event passes on, raising low to 1. On the second it
        // is stopped here, so low stays 1.
        if (low > 0) e->stopImmediatePropagation();
    }, 10);
    stage->addEventListener("context3DCreate", [&] { ++low; });
    stage->requestContext3D();
    EventLoop::instance().runPending();
    stage->simulateContextLoss();
    EventLoop::instance().runPending();
    EXPECT_EQ(low, 1);
}

TEST_F(Stage3DTest, FailureIsAnErrorEventAndAThrowingListenerIsReported) {
    stage->setContextFactory([](const std::string&, const std::string&) -> std::shared_ptr<Context3D> {
        throw Error("no GPU here");
    });
    std::vector<std::string> reported;
    // The handler is global and captures the local vector by reference, so it must be removed
    // before this test returns.
    runtime::setUncaughtHandler([&](const std::string& line) { reported.push_back(line); });
    int errorID = 0;
    std::string text;
    stage->addEventListener("error", [&](ErrorEvent* e) {
        errorID = e->errorID();
        text = e->text();
    }, 20);
    // Runs after the priority 20 listener, so the error details are already recorded when it
    // throws.
    stage->addEventListener("error", [] { throw Error("listener fault"); }, 10);
    stage->requestContext3D();
    bool later = false;
    // Queued behind the context request to show that a throwing listener does not stop the loop
    // from running later work.
    EventLoop::instance().post([&] { later = true; });
    EventLoop::instance().runPending();
    runtime::setUncaughtHandler(nullptr);
    EXPECT_EQ(errorID, 3702);
    EXPECT_NE(text.find("no GPU here"), std::string::npos);
    EXPECT_EQ(stage->context3D(), nullptr);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("listener fault"), std::string::npos);
    EXPECT_TRUE(later);
}

TEST_F(Stage3DTest, RequestsAreCheckedAndAGoneStageIsLeftAlone) {
    EXPECT_THROW(stage->requestContext3D("hardware"), ArgumentError);
    EXPECT_THROW(stage->requestContext3D("auto", "ultra"), ArgumentError);
    // Lives on the stack with no shared_ptr owning it, and such a stage is refused instead of
    // queueing a request.
    Stage3D unowned;
    EXPECT_THROW(unowned.requestContext3D(), IllegalOperationError);

    stage->requestContext3D();
    stage.reset();
    // The queued turn still runs and is counted, but it does not keep the stage alive: with the
    // last owner gone, the factory is never called.
    EXPECT_EQ(EventLoop::instance().runPending(), 1u);
    EXPECT_EQ(made, 0);
}
