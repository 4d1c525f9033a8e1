/*
 * Drives the request for a 3D context from call to event, with a recording context in place of a
 * GPU. A request only queues work in PendingCalls; the context is made and context3DCreate or
 * error is sent when the test runs that queue. Tests therefore add their listeners, make the
 * request, check that nothing has happened yet where that matters, and then call runPending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Context3D.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/PendingCalls.h"
#include "platform/runtime/RecordingContext3D.h"
#include "platform/runtime/Stage3D.h"
#include "platform/runtime/Texture.h"
#include "platform/runtime/UncaughtError.h"

using namespace runtime;

namespace {

// The queue is static and shared by every test, so it is emptied on both sides of each one. The
// factory captures the fixture to count the contexts made and to note the profile asked for.
class Stage3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        PendingCalls::clear();
        stage = std::make_shared<Stage3D>();
        stage->setContextFactory([this](const std::string& mode, const std::string& profile) {
            ++made;
            lastProfile = profile;
            return std::make_shared<RecordingContext3D>(profile);
        });
    }
    void TearDown() override { PendingCalls::clear(); }

    std::shared_ptr<Stage3D> stage;
    int made = 0;
    std::string lastProfile;
};

}  // namespace

TEST_F(Stage3DTest, ContextArrivesOnALaterTurnEngineListenerFirst) {
    std::string order;
    stage->addEventListener("context3DCreate", [&] { order += "batch "; });
    stage->addEventListener("context3DCreate", [&](Event* e) {
        order += "engine ";
        // The context is already in place when the event goes out, so a listener may use it at
        // once.
        EXPECT_NE(stage->context3D(), nullptr);
        EXPECT_EQ(e->target(), stage.get());
    }, false, 10);
    stage->requestContext3D("auto", "baselineConstrained");
    stage->requestContext3D("auto", "baselineConstrained");  // still pending: one context
    EXPECT_EQ(stage->context3D(), nullptr);
    EXPECT_EQ(order, "");
    PendingCalls::runPending();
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
    PendingCalls::runPending();
    auto first = stage->context3D();
    first->configureBackBuffer(4, 4, 0, false);
    auto texture = first->createTexture(4, 4, "bgra", false);

    stage->simulateContextLoss();
    // Loss disposes the old context and its textures immediately, but the replacement and its
    // event wait for the next turn, which is why created is still 1 here.
    EXPECT_EQ(first->driverInfo(), "Disposed");
    EXPECT_TRUE(texture->isDisposed());
    EXPECT_EQ(created, 1);
    PendingCalls::runPending();
    EXPECT_EQ(created, 2);
    // Holding first keeps the old object alive, so its address cannot be reused and the comparison
    // is meaningful.
    ASSERT_NE(stage->context3D(), first);
    EXPECT_EQ(stage->context3D()->driverInfo(), "Recording");

    // dispose(false) ends the context for good.
    stage->context3D()->dispose(false);
    PendingCalls::runPending();
    EXPECT_EQ(created, 2);
}

TEST_F(Stage3DTest, HigherPriorityListenerCanKeepANewContextFromTheOthers) {
    int low = 0;
    stage->addEventListener("context3DCreate", [&](Event* e) {
        // On the first creation low is 0 and the event passes, raising low to 1. After the loss
        // the condition holds, the event stops here and low stays at 1.
        if (low > 0) e->stopImmediatePropagation();
    }, false, 10);
    stage->addEventListener("context3DCreate", [&] { ++low; });
    stage->requestContext3D();
    PendingCalls::runPending();
    stage->simulateContextLoss();
    PendingCalls::runPending();
    EXPECT_EQ(low, 1);
}

TEST_F(Stage3DTest, FailureIsAnErrorEventAndAThrowingListenerDoesNotStopTheOthers) {
    stage->setContextFactory([](const std::string&, const std::string&) -> std::shared_ptr<Context3D> {
        throw Error("no GPU here");
    });
    std::vector<std::string> reported;
    auto previous = setUncaughtErrorHandler([&](const std::string& line) { reported.push_back(line); });
    int errorID = 0;
    std::string text;
    // Runs first because of its priority, so the next listener can fill in errorID only if
    // dispatch carries on past the throw.
    stage->addEventListener("error", [] { throw Error("listener fault"); }, false, 10);
    stage->addEventListener("error", [&](ErrorEvent* e) {
        errorID = e->errorID();
        text = e->text();
    });
    stage->requestContext3D();
    PendingCalls::runPending();
    setUncaughtErrorHandler(previous);
    EXPECT_EQ(errorID, 3702);
    EXPECT_NE(text.find("no GPU here"), std::string::npos);
    EXPECT_EQ(stage->context3D(), nullptr);
    // Only the listener's throw reaches the handler; the factory's error was turned into the event
    // instead.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(Stage3DTest, RequestsAreCheckedAndAGoneStageIsLeftAlone) {
    EXPECT_THROW(stage->requestContext3D("hardware"), ArgumentError);
    EXPECT_THROW(stage->requestContext3D("auto", "ultra"), ArgumentError);
    // A stage on the stack has no shared_ptr owner, and requestContext3D refuses such a stage.
    Stage3D unowned;
    EXPECT_THROW(unowned.requestContext3D(), IllegalOperationError);

    stage->requestContext3D();
    stage.reset();
    // The queued call still runs and is counted, yet it makes no context: a pending request does
    // not keep the stage alive.
    EXPECT_EQ(PendingCalls::runPending(), 1u);
    EXPECT_EQ(made, 0);
}
