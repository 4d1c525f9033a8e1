// The local server's task line over a small script: what a hand-in sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "platform/runtime/lang/JSON.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"
#include "server/game/Tasks.h"

namespace {

namespace task = Socket::taskCmd;
using server::game::frameOf;

// A push whose body reads the clock goes out as the clock reads at the hand-in.
TEST(TasksTest, AHandInSendsTheScriptsTimedPushesAsTheClockReads) {
    auto done = std::make_shared<task::SCMD1701>();
    done->a_taskId = Socket::Int16(2);
    server::game::ReplyFrames script(2);
    script[0].id = task::SCMD1701::CMD;
    script[0].message = done;
    script[0].bytes = frameOf(done);
    script[1].id = Socket::economyCmd::SCMD2500::CMD;
    script[1].timedBody = runtime::JSON::parse(R"({"b_gold": "now+5"})");

    task::SCMD1703 list;  // a message's arrays start with one blank record
    list.a_received.clear();
    list.b_can.clear();
    auto received = std::make_shared<task::SCMD1703Recd>();
    received->a_taskId = Socket::Int16(2);
    list.a_received.push_back(received);

    server::game::Tasks tasks(&list, &script);
    std::string refused;
    const auto frames = tasks.handIn(2, 1000, refused);
    ASSERT_EQ(frames.size(), 2u) << refused;
    EXPECT_EQ(frames[0], script[0].bytes);
    auto gold = std::make_shared<Socket::economyCmd::SCMD2500>();
    gold->b_gold = 1005u;
    EXPECT_EQ(frames[1], frameOf(gold));
    EXPECT_TRUE(tasks.received().empty());
}

}  // namespace
