#include <gtest/gtest.h>

#include <string>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "net/Socket/CommandMap.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/ScopedTexts.h"

using namespace Socket;

TEST(GuildWelfareMessages, EveryServerIdHasItsClass) {
    struct Case {
        int32_t id;
        const char* className;
    } named[] = {
        {4001, "WelfareInfo"}, {4201, "SCMD42Activity"}, {1105, "SCMD1105"},  // the handler gets its integer
    };
    CommandMap& map = CommandMap::getInstance();
    for (const Case& c : named) {
        auto m = map.getCMDObject(c.id);
        ASSERT_NE(m, nullptr) << c.id;
        EXPECT_EQ(m->className(), c.className);
    }
    const int32_t ids[] = {601,  602,  1100, 1110, 1120, 1123, 1130, 1131, 1132, 1133, 1134, 1135, 1142, 1143, 1144,
                           1145, 1146, 1147, 1148, 1151, 1152, 1154, 1155, 1156, 1157, 1158, 1159, 1160, 1161, 1163,
                           1164, 1165, 1301, 1302, 1303, 1304, 1305, 1306, 2900, 2901, 2902, 2903, 3902, 3903, 4000,
                           4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011, 4012, 4013, 4014, 4015, 4016,
                           4100, 4101, 4102, 4104, 4105, 4200, 4202, 4203, 4204, 4206, 4207, 4210, 4211};
    for (int32_t id : ids) {
        auto m = map.getCMDObject(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->className(), "SCMD" + std::to_string(id));
    }
    // Requests the server never answers under their own id.
    for (int32_t id : {603, 1121, 1140, 1150, 1162, 1310, 4017, 4103, 4205})
        EXPECT_EQ(map.getCMDObject(id), nullptr) << id;
}

TEST(GuildWelfareMessages, CallForHelpCoolDownText) {
    runtime::ScopedManualClock clock(50'000);
    testsupport::ScopedTexts texts{{1628, "wait "}, {1629, "ready"}, {873, "d"}, {874, "h"}, {875, "m"}, {876, "s"}};
    GameBase::TimeMgr::TimeMgr::resetInstance();
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(2'000'000'000'000.0);
    guildCmd::SCMD1100 state;
    struct Case {
        int32_t callTime;
        const char* text;
    } cases[] = {
        {2'000'000'000, "ready"},  // ends exactly now
        {1'999'999'000, "ready"},
        {2'000'000'065, "wait 01m05s"},
    };
    for (const Case& c : cases) {
        state.h_callTime = c.callTime;
        EXPECT_EQ(state.timeStr(), c.text) << c.callTime;
    }
    GameBase::TimeMgr::TimeMgr::resetInstance();
}

TEST(GuildWelfareMessages, RankingRewardTakenOnlyForOne) {
    rankCmd::SCMD1306 ranking;
    EXPECT_FALSE(ranking.hasGetReward());  // null
    for (int32_t v : {0, 2, -1}) {
        ranking.b_hasGetReward = Int8(v);
        EXPECT_FALSE(ranking.hasGetReward()) << v;
    }
    ranking.b_hasGetReward = Int8(1);
    EXPECT_TRUE(ranking.hasGetReward());
}
