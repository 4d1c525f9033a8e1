/*
 * Supplies the summon tests with a table of summon kinds and with ready-made server messages. The
 * three message builders work alike: make a message, empty its list, then add one info record per
 * entry in the order given. They hand the message back without sending it, so the test decides
 * where it goes.
 */
#include "tests/features/hero/support/SummonFixtures.h"

#include "core/Config/ConfigManager.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1526Info.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "net/Socket/yinglingCmd/SCMD1528Info.h"
#include "tests/support/TempDir.h"

namespace herotest {

namespace msg = Socket::yinglingCmd;

// Kinds 1 and 2 have a price, 3 and 10 a freeStartTime instead, and 10 alone a times limit. Some
// descriptions carry a #...# prefix and others are plain, so both forms get read.
void writeSummonKinds(testsupport::TempDir& bundle) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "yl_zh.xml", R"(<root>
  <item id="1" gold="1000" des="#20x00ff00#Gold call" des2="one hero"/>
  <item id="2" zuanshi="280" des="#22xff00ff#Diamond call" des2="#18xffffff#better heroes"/>
  <item id="3" freeStartTime="1" des="Free call" des2="every day"/>
  <item id="10" freeStartTime="1" times="3" des="Daily call" des2="three a day"/>
</root>)");
}

std::shared_ptr<msg::SCMD1526> freeMoments(std::initializer_list<std::pair<int32_t, int32_t>> kinds) {
    auto message = std::make_shared<msg::SCMD1526>();
    // Emptied first, so the message holds exactly the entries given, and an empty argument gives
    // an empty list.
    message->a_List.clear();
    for (auto [kind, moment] : kinds) {
        auto info = std::make_shared<msg::SCMD1526Info>();
        info->a_Id = Socket::Int16(kind);
        info->b_RemainSeconds = Socket::Int32(moment);
        message->a_List.push_back(info);
    }
    return message;
}

std::shared_ptr<msg::SCMD1528> freeUses(std::initializer_list<std::pair<int32_t, int32_t>> kinds) {
    auto message = std::make_shared<msg::SCMD1528>();
    message->a_arr.clear();
    for (auto [kind, times] : kinds) {
        auto info = std::make_shared<msg::SCMD1528Info>();
        info->a_type = Socket::Int8(kind);
        info->b_times = Socket::Int32(times);
        message->a_arr.push_back(info);
    }
    return message;
}

// The numbers of an entry are type, definition id, count and flag, all plain int32_t, so a swapped
// pair still compiles. Type and flag must fit in 8 bits and the definition id in 16.
std::shared_ptr<msg::SCMD1514> drawOf(std::initializer_list<std::tuple<int32_t, int32_t, int32_t, int32_t>> entries) {
    auto message = std::make_shared<msg::SCMD1514>();
    message->a_mercList.clear();
    for (auto [type, cfg, count, flag] : entries) {
        auto info = std::make_shared<msg::SCMD1514Info>();
        info->a_type = Socket::Int8(type);
        info->b_cfgId = Socket::Int16(cfg);
        info->c_num = count;
        info->d_flag = Socket::Int8(flag);
        message->a_mercList.push_back(info);
    }
    return message;
}

}  // namespace herotest
