#include <gtest/gtest.h>

#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/System.h"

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

}  // namespace
