#include <gtest/gtest.h>

#include "net/Socket/CommandMap.h"
#include "net/Socket/RequestClasses.h"
#include "net/Socket/arena/CCMD5101.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/minorFightCmd/CCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"

using namespace Socket;

TEST(CommandMap, GivesAFreshObjectOfTheRegisteredClass) {
    CommandMap& map = CommandMap::getInstance();
    EXPECT_EQ(map.getCMDObject(106), nullptr);    // the check message has no class
    EXPECT_EQ(map.getCMDObject(12002), nullptr);  // compressed, no class
    EXPECT_EQ(map.getCMDObject(9006), nullptr);   // client-only id
    auto a = map.getCMDObject(9002);
    auto b = map.getCMDObject(9002);
    ASSERT_NE(std::dynamic_pointer_cast<sysCmd::SCMD9002>(a), nullptr);
    EXPECT_NE(a, b);
    // Its constructor ran: the array holds its template element.
    auto invite = std::dynamic_pointer_cast<loginCmd::SCMD107>(map.getCMDObject(107));
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->k_awardList.size(), 1u);
    for (int32_t id : {100, 101, 102, 103, 105, 107, 112, 114, 4300, 4301, 9002, 9003, 9004, 9005, 9011}) {
        auto m = map.getCMDObject(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->className(), "SCMD" + std::to_string(id));
    }
}

TEST(CommandMap, FlagsTheCompressedIds) {
    CommandMap& map = CommandMap::getInstance();
    for (int32_t id : {12002, 15010, 15017, 30000}) EXPECT_TRUE(map.isNeedUnCompress(id)) << id;
    EXPECT_FALSE(map.isNeedUnCompress(2000));
    EXPECT_FALSE(map.isNeedUnCompress(9002));
}

// A class that names its id is entered under it, in the table of its direction;
// records and the other direction stay out.
TEST(CommandMap, MessageClassesEnterUnderTheIdTheyDeclare) {
    struct Row {
        int32_t id;
        const ClassInfo* server;   // in the command map, or null
        const ClassInfo* request;  // in the request classes, or null
    };
    const Row rows[] = {
        {5101, &arena::SCMD5101::describe(), &arena::CCMD5101::describe()},  // the same id each way
        {4001, &welfareCmd::WelfareInfo::describe(), nullptr},  // named apart from its id
        {1907, &pvpCmd::SCMD1904Node::describe(), nullptr},     // also the element of 1904
        {1801, &friendCmd::SCMDFriendInfo::describe(), nullptr},
        {2000, &minorFightCmd::SCMD20000::describe(), &minorFightCmd::CCMD20000::describe()},  // the walk
        {1515, nullptr, &yinglingCmd::CCMD1515::describe()},
    };
    const CommandMap& map = CommandMap::getInstance();
    const RequestClasses& requests = RequestClasses::getInstance();
    for (const Row& row : rows) {
        EXPECT_EQ(map.classOf(row.id), row.server) << row.id;
        EXPECT_EQ(requests.classOf(row.id), row.request) << row.id;
    }
    EXPECT_EQ(requests.classOf(9002), nullptr);  // the server's error is no request
    for (const auto& [id, info] : requests.all()) EXPECT_EQ(std::string(info->name()).rfind("CCMD", 0), 0u) << id;
    static_assert(arena::SCMD5101::CMD == 5101 && minorFightCmd::CCMD20000::CMD == 2000);
}
