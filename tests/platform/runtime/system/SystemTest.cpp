#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/runtime/system/BackgroundWork.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/System.h"

using runtime::BackgroundWork;
using runtime::EventLoop;
using runtime::System;

namespace {

class SystemTest : public testing::Test {
protected:
    void SetUp() override { EventLoop::instance().reset(); }
    void TearDown() override { EventLoop::instance().reset(); }
};

// Windows closing together (a close of all) give freed memory back in one pass, on a
// later turn, and a later close in another.
TEST_F(SystemTest, FreedMemoryIsReturnedOncePerTurnAfterCloses) {
    auto& loop = EventLoop::instance();
    const uint64_t before = System::freedMemoryPasses();
    System::returnFreedMemorySoon();
    System::returnFreedMemorySoon();
    System::returnFreedMemorySoon();
    EXPECT_EQ(System::freedMemoryPasses(), before);
    loop.runPending();
    EXPECT_EQ(System::freedMemoryPasses(), before + 1);
    loop.runPending();
    EXPECT_EQ(System::freedMemoryPasses(), before + 1);
    System::returnFreedMemorySoon();
    loop.runPending();
    EXPECT_EQ(System::freedMemoryPasses(), before + 2);
}

TEST_F(SystemTest, APassDroppedWithTheLoopsWorkIsPostedAgain) {
    auto& loop = EventLoop::instance();
    const uint64_t before = System::freedMemoryPasses();
    System::returnFreedMemorySoon();
    loop.reset();
    System::returnFreedMemorySoon();
    loop.runPending();
    EXPECT_EQ(System::freedMemoryPasses(), before + 1);
}

// The heap walk costs the game thread nothing: the pass runs as a job of the worker.
TEST_F(SystemTest, FreedMemoryIsReturnedOffTheGameThread) {
    auto& loop = EventLoop::instance();
    // Jobs run in order: once this one is done, passes of earlier tests are too.
    bool drained = false;
    BackgroundWork::run([] {}, [&] { drained = true; });
    loop.runUntilIdle();
    ASSERT_TRUE(drained);
    std::atomic<int> offThread{0}, onThread{0};
    const std::thread::id game = std::this_thread::get_id();
    BackgroundWork::setJobObserver([&] { ++(std::this_thread::get_id() == game ? onThread : offThread); });
    System::returnFreedMemorySoon();
    EXPECT_EQ(offThread.load(), 0) << "not inside the close";
    loop.runUntilIdle();
    BackgroundWork::setJobObserver(nullptr);
    EXPECT_EQ(offThread.load(), 1);
    EXPECT_EQ(onThread.load(), 0);
}

}  // namespace
