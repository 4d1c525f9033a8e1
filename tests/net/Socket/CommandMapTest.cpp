#include <gtest/gtest.h>

#include "net/Socket/CommandMap.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/sysCmd/SCMD9002.h"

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
