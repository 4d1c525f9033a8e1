#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/runtime/external/ExtensionContext.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/support/LoopWait.h"

using namespace runtime;

namespace {

constexpr const char* kExtension = "test.echo";

struct Heard {
    std::string code, level;
    std::thread::id thread;
    bool operator==(const Heard& o) const { return code == o.code && level == o.level; }
};

class ExtensionContextTest : public testing::Test {
protected:
    void SetUp() override {
        EventLoop::instance().reset();
        NativeExtensions::registerExtension(
            kExtension,
            [this] {
                ++started;
                return NativeExtensions::ContextHandlers{
                    [this](const std::string& type) {
                        contextTypes.push_back(type);
                        return std::vector<ExtensionFunction>{
                            {"echo", [](ExtensionContext&, const Array& args) { return Value::array(args); }},
                            {"raise",
                             [](ExtensionContext& c, const Array& args) {
                                 c.statusChannel()->dispatchStatusEventAsync(args.at(0).toString(),
                                                                             args.at(1).toString());
                                 return Value();
                             }},
                        };
                    },
                    [this](ExtensionContext&) { ++contextsFinished; }};
            },
            [this] { ++finished; });
    }
    void TearDown() override {
        NativeExtensions::unregisterExtension(kExtension);
        EventLoop::instance().reset();
    }

    std::shared_ptr<ExtensionContext> listenedContext() {
        auto context = ExtensionContext::createExtensionContext(kExtension);
        context->addEventListener(StatusEvent::STATUS, Listener([this](StatusEvent* e) {
                                      heard.push_back({e->code(), e->level(), std::this_thread::get_id()});
                                  }));
        return context;
    }

    int started = 0, finished = 0, contextsFinished = 0;
    std::vector<std::string> contextTypes;
    std::vector<Heard> heard;
};

}  // namespace

TEST_F(ExtensionContextTest, ExtensionStartsOnceAndEachContextCallsItsTableByName) {
    EXPECT_EQ(ExtensionContext::createExtensionContext("test.absent"), nullptr);

    auto first = ExtensionContext::createExtensionContext(kExtension, "a");
    auto second = ExtensionContext::createExtensionContext(kExtension);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(contextTypes, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(first->functionNames(), (std::vector<std::string>{"echo", "raise"}));

    Value echoed = first->call("echo", 6.5, "name", true);
    ASSERT_EQ(echoed.length(), 3u);
    EXPECT_EQ(echoed.at(0).toNumber(), 6.5);
    EXPECT_EQ(echoed.at(1).toString(), "name");
    EXPECT_TRUE(echoed.at(2).toBoolean());
    EXPECT_EQ(first->call("echo").length(), 0u);

    try {
        first->call("missing");
        ADD_FAILURE() << "an unknown function was called";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.errorID(), 3500);
    }

    first->dispose();
    first->dispose();
    EXPECT_EQ(contextsFinished, 1);
    EXPECT_THROW(first->call("echo"), IllegalOperationError);
    EXPECT_EQ(second->call("echo", 1).length(), 1u);

    NativeExtensions::unregisterExtension(kExtension);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(NativeExtensions::isRegistered(kExtension));
}

TEST_F(ExtensionContextTest, StatusRaisedInACallArrivesAtTheNextTurnNotInsideTheCall) {
    auto context = listenedContext();
    context->call("raise", "done", "pay");
    EXPECT_TRUE(heard.empty());
    EventLoop::instance().runPending();
    EXPECT_EQ(heard, (std::vector<Heard>{{"done", "pay", {}}}));
}

TEST_F(ExtensionContextTest, StatusFromAnotherThreadArrivesOnTheMainThread) {
    auto context = listenedContext();
    std::thread worker([channel = context->statusChannel()] {
        channel->dispatchStatusEventAsync("first", "login");
        channel->dispatchStatusEventAsync("second", "logout");
    });
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return heard.size() == 2; }));
    worker.join();
    EventLoop::instance().runUntilIdle();
    EXPECT_EQ(heard, (std::vector<Heard>{{"first", "login", {}}, {"second", "logout", {}}}));
    for (const Heard& h : heard) EXPECT_EQ(h.thread, std::this_thread::get_id());
}

TEST_F(ExtensionContextTest, QueueIsBoundedAndADisposedContextDropsItsStatus) {
    auto context = listenedContext();
    auto channel = context->statusChannel();
    for (size_t i = 0; i < ExtensionStatusChannel::MAX_QUEUED; ++i)
        EXPECT_TRUE(channel->dispatchStatusEventAsync("code", std::to_string(i)));
    EXPECT_FALSE(channel->dispatchStatusEventAsync("code", "over"));
    EventLoop::instance().runPending();
    ASSERT_EQ(heard.size(), ExtensionStatusChannel::MAX_QUEUED);
    EXPECT_EQ(heard.back().level, std::to_string(ExtensionStatusChannel::MAX_QUEUED - 1));

    heard.clear();
    EXPECT_TRUE(channel->dispatchStatusEventAsync("queued", "before"));
    context->dispose();
    EXPECT_FALSE(channel->dispatchStatusEventAsync("late", "after"));
    EventLoop::instance().runUntilIdle();
    EXPECT_TRUE(heard.empty());

    // The native side may keep the channel after the context is gone.
    context.reset();
    EXPECT_FALSE(channel->dispatchStatusEventAsync("gone", "after"));
}
