// The protocol's bodies written out by hand, byte by byte, from the field tables
// of the messages (names sorted by character code, each value in its declared
// width), one message or more of every package. The local server decodes with
// these same classes, so a width declared wrong would agree with itself on a
// loopback connection; here each row is read with the class and compared with
// the values it carries, and an object holding those values must code to the
// same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "net/Socket/MessageCodec.h"
#include "net/Socket/activeReward/CCMD603.h"
#include "net/Socket/activeReward/SCMD602.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/arena/CCMD5105.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/caveCmd/CCMD5202.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/chatCmd/CCMD4402.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chongbangCmd/CCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/copyCmd/SCMD204.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/fairyCmd/CCMD4502.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "net/Socket/falseBattleCmd/SCMD110.h"
#include "net/Socket/fightCmd/SCMD301.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/gemcopyCmd/CCMD2301.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gmCmd/CCMD2801.h"
#include "net/Socket/guildBossCmd/CCMD1163.h"
#include "net/Socket/guildBossCmd/SCMD1160.h"
#include "net/Socket/guildCmd/CCMD1124.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/hzcopyCmd/CCMD2802.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "net/Socket/investPlan/CCMD4702.h"
#include "net/Socket/investPlan/SCMD4703.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/SCMD1213.h"
#include "net/Socket/lianji/SCMD2701.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/mailCmd/CCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/rankCmd/CCMD1301.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "net/Socket/storyCmd/SCMD3301.h"
#include "net/Socket/sysCmd/CCMD9010.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/taskCmd/CCMD1703.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/title/SCMD4803.h"
#include "net/Socket/tradeCmd/CCMD2600.h"
#include "net/Socket/tradeCmd/SCMD2600.h"
#include "net/Socket/tujian/SCMD3000.h"
#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/vipCmd/CCMD503.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vocationAwake/CCMD1559.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/welfareCmd/CCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/yinglingCmd/CCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "net/Socket/ylexchange/CCMD1550.h"
#include "net/Socket/ylexchange/SCMD1549.h"
#include "net/Socket/ylhouse/CCMD4902.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "tests/support/MessageTables.h"

using namespace Socket;

namespace {

using Bytes = std::vector<uint8_t>;

// One case of the table: a class, the bytes of one body and a way to build the object those bytes
// stand for. The test reads `body` and compares the result with the object from `make`, then codes
// that object and compares the bytes, so bytes and values in a row have to be changed together.
struct WireRow {
    // Becomes the last part of the test's name. GoogleTest accepts only letters, digits and
    // underscores there and refuses duplicates, so a second row for the same class of the same
    // package would need another name.
    std::string name;  // package_Class
    // The address of the class's static describe(). The test calls it to tell the decoder which
    // class to build, without knowing the type T that the row was made from.
    const ClassInfo& (*info)();
    // The bytes as they are read: the fields alone, in wire order. No message id or length stands
    // in front of them.
    Bytes body;
    // A factory rather than a finished object, so the table holds no message and each call builds
    // a new one. Rows can then be copied by GoogleTest without sharing an object between the
    // copies.
    std::function<std::shared_ptr<Message>()> make;  // an object holding the values the body carries
    // Empty means that reading and writing use the same bytes, which holds for nearly the whole
    // table. The row of taskCmd::SCMD1704 sets it: its two elements are read from 8 bytes each, 18
    // with the count, but written in 2 bytes each, 6 with the count.
    Bytes written;                                   // what that object codes to, when not `body`
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// WireRow. Without it a failure would show the parameter as a dump of the struct's raw bytes
// instead of, say, arena_CCMD5105.
void PrintTo(const WireRow& row, std::ostream* os) { *os << row.name; }

// T is named explicitly, so `fill` may be a lambda.
template <class T>
WireRow wire(const char* package, Bytes body, void (*fill)(T&), Bytes written = {}) {
    // Everything that depends on T is settled here, so rows of different classes fit in one
    // vector. The package is passed as text and has to match the namespace by hand. `fill` is a
    // plain function pointer, which only a lambda without captures converts to, so a row writes
    // its values as literals.
    return {std::string(package) + "_" + T::describe().name(), &T::describe, std::move(body),
            [fill] {
                // The object starts as T's constructor leaves it and `fill` changes only what it
                // names. A field that a row forgets therefore keeps its default and is compared
                // and coded with it; the row of loginCmd::CCMD101 relies on this with an empty
                // `fill`.
                auto m = std::make_shared<T>();
                fill(*m);
                // Shares ownership with `m` under the base type, so the test can handle each class
                // through Message alone.
                return std::shared_ptr<Message>(m);
            },
            std::move(written)};
}

// One array element; the record's own arrays are set by `fill` too.
template <class R>
std::shared_ptr<R> rec(void (*fill)(R&)) {
    // Builds a record in place, so that it can stand inside the braces of a list. Records nest by
    // calling rec again inside `fill`, as the caveCmd and ylhouse rows do. R has to be named
    // because a lambda gives the compiler nothing to deduce it from.
    auto r = std::make_shared<R>();
    fill(*r);
    return r;
}

// A number into a field of whatever integer type the class declares, so that a
// width declared wrong fails its row by its bytes rather than the build.
template <class B>
void set(runtime::Nullable<B>& field, int64_t v) {
    // The value passes through 32 bits before it reaches the field's own type. 4026531840 does not
    // fit in int32_t and becomes -268435456, which has the same bits, F0 00 00 00, so an unsigned
    // field still gets the number meant. Values that need more than 32 bits cannot be given to a
    // row this way.
    field = B(static_cast<int32_t>(v));
}
// For fields that are plain integers and cannot be null. A non-const reference binds only to its
// exact type, so the declared type of the field picks the overload and the rows can call set
// without caring which kind they have.
void set(int32_t& field, int64_t v) { field = static_cast<int32_t>(v); }
// Keeps numbers above 2147483647 as they are: 2147483649 stays itself and is 80 00 00 01 on the
// wire. A negative number wraps round, so -1 would be stored as 4294967295.
void set(uint32_t& field, int64_t v) { field = static_cast<uint32_t>(v); }

// Turns bytes into text such as "00 0C 00 04", so that a failed comparison shows both bodies in
// the notation of the rows and the first differing byte can be looked up there. No bytes give an
// empty string.
std::string hex(const Bytes& bytes) {
    std::string out;
    // Room for the longest piece: a space, two digits and the closing zero. A uint8_t is at most
    // FF, so two digits are enough.
    char b[4];
    for (uint8_t v : bytes) {
        // `out` is empty only before the first byte, which is how that byte alone goes without a
        // leading space. The 02 keeps the zero of small values, so 5 is "05" and the columns stay
        // aligned.
        std::snprintf(b, sizeof b, out.empty() ? "%02X" : " %02X", v);
        out += b;
    }
    return out;
}

// clang-format off
std::vector<WireRow> rows() {
    // Numbers stand high byte first: 0x02, 0x03 is 2 * 256 + 3 = 515. A list starts with a 16-bit
    // count and a text with a 16-bit length in bytes, and deeper indentation in the notes marks
    // the fields of a list element. The order of the set calls has no influence on the bytes; that
    // order comes from the class.
    return {
        // ---- activeReward
        wire<activeReward::SCMD602>("activeReward", {
            0x00, 0x02,                          // bagList: 2
            0x3C, 0x02, 0x03, 0x03, 0x01,        //   a_needPoints 60, b_bagId 515, b_goodsNum 3, c_bagStatus 1
            0x5A, 0x10, 0x01, 0x01, 0x00,        //   90, 4097, 1, 0
        }, [](activeReward::SCMD602& m) {
            // Each element takes 1 + 2 + 1 + 1 = 5 bytes, so the body is 2 + 5 + 5 = 12. The bag
            // ids need both their bytes: 515 is 02 03 and 4097 is 10 01. Read as one byte, b_bagId
            // would be 2 and every later field would shift.
            m.bagList = {rec<activeReward::SCMD602Info>([](activeReward::SCMD602Info& e) {
                             set(e.a_needPoints, 60); set(e.b_bagId, 515); set(e.b_goodsNum, 3); set(e.c_bagStatus, 1);
                         }),
                         rec<activeReward::SCMD602Info>([](activeReward::SCMD602Info& e) {
                             set(e.a_needPoints, 90); set(e.b_bagId, 4097); set(e.b_goodsNum, 1); set(e.c_bagStatus, 0);
                         })};
        }),
        wire<activeReward::CCMD603>("activeReward", {0x78}, [](activeReward::CCMD603& m) { set(m.a_needPoints, 120); }),

        // ---- airbossCmd
        wire<airbossCmd::SCMD2404>("airbossCmd", {
            0x00, 0x01, 0x86, 0xA0,              // a_gongxun 100000
            0x00, 0x00, 0x00, 0x03,              // b_rank 3
            0x00, 0x01,                          // c_rankGets: 1
            0x00, 0x00, 0x27, 0x11, 0x00, 0x00, 0x00, 0x02,  // a_id 10001, b_num 2
            0x00, 0x00,                          // d_killGets: none
        }, [](airbossCmd::SCMD2404& m) {
            set(m.a_gongxun, 100000);
            set(m.b_rank, 3);
            // Both fields of the element are 32 bits wide, 8 bytes in all. 10001 is 0x2711, so it
            // would also fit in two bytes; the two leading zeros are what fixes the width.
            m.c_rankGets = {rec<airbossCmd::SCMD2404Get>([](airbossCmd::SCMD2404Get& e) { set(e.a_id, 10001); set(e.b_num, 2); })};
            // An empty list still takes two bytes, its count of 0. It is assigned here so that the
            // row states the value itself and does not depend on what the constructor leaves in
            // the field.
            m.d_killGets = {};
        }),

        // ---- arena
        wire<arena::SCMD5101>("arena", {
            0x00, 0x01,                          // a_infoList: 1
            0x00, 0x00, 0x00, 0x07,              //   a_rank 7
            0x00, 0xBC, 0x61, 0x4E,              //   b_playerID 12345678
            0x00, 0x03, 'A', 'n', 'n',           //   c_playerName
            0x01, 0x31,                          //   d_ylCfgID 305
            0x00, 0x00, 0xD4, 0x31,              //   e_battle_point 54321
            0x00, 0x32,                          //   f_level 50
            0x00, 0x09,                          //   g_serverID 9
        }, [](arena::SCMD5101& m) {
            // The record mixes widths around a text: 4 + 4 + 5 + 2 + 4 + 2 + 2 = 23 bytes, 25 with
            // the count. 305 is 0x0131, so d_ylCfgID cut to one byte would come out as 49. Texts
            // are assigned directly, since set takes only numbers.
            m.a_infoList = {rec<arena::SCMD5101Node>([](arena::SCMD5101Node& e) {
                set(e.a_rank, 7); set(e.b_playerID, 12345678); e.c_playerName = "Ann"; set(e.d_ylCfgID, 305);
                set(e.e_battle_point, 54321); set(e.f_level, 50); set(e.g_serverID, 9);
            })};
        }),
        wire<arena::CCMD5105>("arena", {
            0x00, 0x00, 0x00, 0x0F,              // a_rank 15
            0x01,                                // b_isUseDiamond 1
        }, [](arena::CCMD5105& m) { set(m.a_rank, 15); set(m.b_isUseDiamond, 1); }),

        // ---- bossAttackCmd
        wire<bossAttackCmd::SCMD2207>("bossAttackCmd", {
            0x00, 0x01,                          // a_recordList: 1
            0x00, 0x00, 0x00, 0x65,              //   a_bossId 101
            0x00, 0x00, 0x23, 0x29,              //   b_mgId 9001
            0x00, 0x00, 0x03, 0xE8,              //   c_power 1000
            0x00, 0x00, 0x0F, 0xA0,              //   d_totalPower 4000
            0x5F, 0x5E, 0x10, 0x00,              //   e_time 1600000000
            0x00, 0x03,                          //   f_round 3
            0x00, 0x02, 'B', 'o',                //   g_discoverName
            0x00, 0x0C,                          //   h_icon 12
            0x00, 0x00,                          //   i_ksName empty
            0x02,                                //   j_bosstype 2
        }, [](bossAttackCmd::SCMD2207& m) {
            // The empty i_ksName is written as a length of 0 and no characters. Its two bytes have
            // to be there, or j_bosstype would be taken as part of the length. The record is 20
            // bytes for the first five fields, then 2 + 4 + 2 + 2 + 1, so 31.
            m.a_recordList = {rec<bossAttackCmd::SCMD2207Node>([](bossAttackCmd::SCMD2207Node& e) {
                set(e.a_bossId, 101); set(e.b_mgId, 9001); set(e.c_power, 1000); set(e.d_totalPower, 4000); set(e.e_time, 1600000000);
                set(e.f_round, 3); e.g_discoverName = "Bo"; set(e.h_icon, 12); e.i_ksName = ""; set(e.j_bosstype, 2);
            })};
        }),

        // ---- bosstest
        wire<bosstest::SCMD2005>("bosstest", {
            0x00, 0x00, 0x00, 0x02,              // a_times 2
            0xFF, 0xFF, 0xFF, 0xFF,              // b_totalTimes -1
            0x00, 0x00, 0x00, 0x01,              // c_freeTimes 1
            0x00, 0x00, 0x00, 0x32,              // d_consume 50
            0x00, 0x02, 0x00, 0x03, 0x01, 0x04,  // e_bossList: bosses 3 and 260
            0x00, 0x00, 0x00, 0x78,              // f_tiLi 120
        }, [](bosstest::SCMD2005& m) {
            set(m.a_times, 2); set(m.b_totalTimes, -1); set(m.c_freeTimes, 1); set(m.d_consume, 50);
            // An element has one 16-bit field, so the list is just its count and two numbers: 00
            // 02, 00 03, 01 04. The second id, 260, is 0x0104 and could not be held in one byte.
            // f_tiLi follows the list and would be misread if the elements had another width.
            m.e_bossList = {rec<bosstest::SCMD2006>([](bosstest::SCMD2006& e) { set(e.a_bossId, 3); }),
                            rec<bosstest::SCMD2006>([](bosstest::SCMD2006& e) { set(e.a_bossId, 260); })};
            set(m.f_tiLi, 120);
        }),
        wire<bosstest::CCMD2009>("bosstest", {
            0x02, 0x03,                          // a_sceneId 515
            0x00,                                // b_groupId 0
            0x0A,                                // c_times 10
        }, [](bosstest::CCMD2009& m) { set(m.a_sceneId, 515); set(m.b_groupId, 0); set(m.c_times, 10); }),

        // ---- caveCmd
        wire<caveCmd::SCMD5201>("caveCmd", {
            0x00, 0x01,                          // a_list: 1
            0x00, 0x1E,                          //   a_id 30
            0x01,                                //   b_state 1
            0x00, 0x01,                          //   c_events: 1
            0x00, 0x07, 0x00, 0x00, 0x00, 0x01,  //     a_id 7, b_arg1 1
            0x00, 0x65, 0x00, 0x32,              //     c_arg2 101, d_arg3 50
            0x00, 0x04,                          //   d_lv 4
        }, [](caveCmd::SCMD5201& m) {
            // A list inside a list element. d_lv comes after the inner list, so the place of its
            // two bytes depends on how much c_events took: 2 + 1 + (2 + 10) + 2 makes 17 bytes for
            // the record and 19 for the body.
            m.a_list = {rec<caveCmd::SCMD5201Info>([](caveCmd::SCMD5201Info& e) {
                set(e.a_id, 30);
                set(e.b_state, 1);
                // The four numbers do not share a width: a_id has 2 bytes, b_arg1 has 4, c_arg2
                // and d_arg3 have 2 each, which makes 10. The parameter is called `v` to keep it
                // apart from the `e` of the enclosing record.
                e.c_events = {rec<caveCmd::SCMD5201Event>([](caveCmd::SCMD5201Event& v) {
                    set(v.a_id, 7); set(v.b_arg1, 1); set(v.c_arg2, 101); set(v.d_arg3, 50);
                })};
                set(e.d_lv, 4);
            })};
        }),
        wire<caveCmd::CCMD5202>("caveCmd", {0x00, 0x0C, 0x00, 0x04},  // a_id 12, b_lv 4
            [](caveCmd::CCMD5202& m) { set(m.a_id, 12); set(m.b_lv, 4); }),

        // ---- chatCmd
        wire<chatCmd::SCMD4401>("chatCmd", {
            0x00, 0x0F, 0x42, 0x40,              // a_id 1000000
            0x00, 0x06, 0xE5, 0x8B, 0x87, 0xE8, 0x80, 0x85,  // b_name, 6 bytes of UTF-8
            0x00, 0x02, 'h', 'i',                // c_content
            0xF0, 0x00, 0x00, 0x00,              // d_time 4026531840 (unsigned)
            0x00, 0x11,                          // e_icon 17
            0x00, 0x28,                          // f_lv 40
            0x0C,                                // g_vip 12
            0x00,                                // h_type 0
            0x01, 0xF4,                          // i_familyId 500
        }, [](chatCmd::SCMD4401& m) {
            set(m.a_id, 1000000); m.b_name = "\xE5\x8B\x87\xE8\x80\x85"; m.c_content = "hi"; set(m.d_time, 4026531840);
            set(m.e_icon, 17); set(m.f_lv, 40); set(m.g_vip, 12); set(m.h_type, 0); set(m.i_familyId, 500);
        }),
        wire<chatCmd::CCMD4402>("chatCmd", {
            0x00,                                // a_type 0
            0x00, 0x05, 'h', 'e', 'l', 'l', 'o', // b_content
        }, [](chatCmd::CCMD4402& m) { set(m.a_type, 0); m.b_content = "hello"; }),

        // ---- chengjiu
        wire<chengjiu::SCMD2900>("chengjiu", {
            0x00, 0x40,                          // a_totalCount 64
            0x00, 0x03,                          // b_currCount 3
            0x00, 0x01,                          // c_list: 1
            0x05, 0x02,                          //   a_id 5, b_index 2
            0x00, 0x00, 0x00, 0x64,              //   c_currNum 100
            0x00, 0x00, 0x00, 0xC8,              //   d_totalNum 200
            0x00,                                //   e_state 0
        }, [](chengjiu::SCMD2900& m) {
            set(m.a_totalCount, 64);
            set(m.b_currCount, 3);
            // An element is 11 bytes: one each for a_id and b_index, four each for the two counts
            // and one for e_state. The two header counts before the list have 16 bits, so 64 is 00
            // 40 there while 100 is 00 00 00 64 here.
            m.c_list = {rec<chengjiu::SCMD2902>([](chengjiu::SCMD2902& e) {
                set(e.a_id, 5); set(e.b_index, 2); set(e.c_currNum, 100); set(e.d_totalNum, 200); set(e.e_state, 0);
            })};
        }),

        // ---- chongbangCmd
        wire<chongbangCmd::SCMD4600>("chongbangCmd", {
            0x03,                                // a_biaoQianId 3
            0x00, 0x01,                          // b_list: 1
            0x00, 0x00, 0x0B, 0xB9,              //   a_id 3001
            0x01,                                //   b_prizeState 1
            0x00, 0x01, 'Z',                     //   c_playerName
            0x00, 0x01, 0xE2, 0x40,              //   d_itegration 123456
        }, [](chongbangCmd::SCMD4600& m) {
            set(m.a_biaoQianId, 3);
            // a_id is 32 bits wide in this record but 16 in the request CCMD4602 below. The same
            // 3001 is therefore 00 00 0B B9 here and 0B B9 there; the width belongs to the class
            // and cannot be taken over from a field of the same name.
            m.b_list = {rec<chongbangCmd::SCMD4602>([](chongbangCmd::SCMD4602& e) {
                set(e.a_id, 3001); set(e.b_prizeState, 1); e.c_playerName = "Z"; set(e.d_itegration, 123456);
            })};
        }),
        wire<chongbangCmd::CCMD4602>("chongbangCmd", {0x0B, 0xB9},  // a_id 3001
            [](chongbangCmd::CCMD4602& m) { set(m.a_id, 3001); }),

        // ---- continueLoginReward
        wire<continueLoginReward::SCMD3902>("continueLoginReward", {
            0x02,                                // a_currentTurn 2
            0x01,                                // b_nowGetNum 1
            0x00, 0x02, 0x04, 0x07,              // c_hasGetList: goods 4 and 7
        }, [](continueLoginReward::SCMD3902& m) {
            set(m.a_currentTurn, 2);
            set(m.b_nowGetNum, 1);
            // One-byte elements after a two-byte count: 00 02 04 07 is the whole list. With 16-bit
            // elements the same bytes would hold one number, 0x0407 or 1031, and end before the
            // second.
            m.c_hasGetList = {
                rec<continueLoginReward::SCMD3902Info>([](continueLoginReward::SCMD3902Info& e) { set(e.a_hasGetGoodsId, 4); }),
                rec<continueLoginReward::SCMD3902Info>([](continueLoginReward::SCMD3902Info& e) { set(e.a_hasGetGoodsId, 7); })};
        }),

        // ---- copyCmd
        wire<copyCmd::SCMD204>("copyCmd", {
            0x03,                                // a_totalPage 3
            0x01,                                // b_currentPage 1
            0x00, 0x01,                          // c_hideList: 1
            0x01, 0x02, 0x02,                    //   a_id 258, b_state 2
            0x00, 0x02, 'A', 'l',                //   c_discover
        }, [](copyCmd::SCMD204& m) {
            set(m.a_totalPage, 3);
            set(m.b_currentPage, 1);
            // The text closes the record, and c_hideList is the last field, so the body ends with
            // the "l" of "Al". 258 is 0x0102: its two bytes differ, which makes a wrong byte order
            // visible, as it would then read 513.
            m.c_hideList = {rec<copyCmd::SCMD204Hide>([](copyCmd::SCMD204Hide& e) {
                set(e.a_id, 258); set(e.b_state, 2); e.c_discover = "Al";
            })};
        }),

        // ---- dailyawardCmd
        wire<dailyawardCmd::SCMD3900>("dailyawardCmd", {
            0x05,                                // a_activeDay 5
            0x00, 0x02, 0x04, 0x05,              // b_canGet: days 4 and 5
            0x02,                                // c_turn 2
        }, [](dailyawardCmd::SCMD3900& m) {
            set(m.a_activeDay, 5);
            // The days are one byte each and stand between a_activeDay and c_turn, both one byte
            // too. Nothing in the bytes marks where the list ends; only the count of 2 tells that
            // the 02 after 04 05 is c_turn and not a third day.
            m.b_canGet = {rec<dailyawardCmd::SCMD3900Get>([](dailyawardCmd::SCMD3900Get& e) { set(e.a_day, 4); }),
                          rec<dailyawardCmd::SCMD3900Get>([](dailyawardCmd::SCMD3900Get& e) { set(e.a_day, 5); })};
            set(m.c_turn, 2);
        }),

        // ---- economyCmd
        wire<economyCmd::SCMD2500>("economyCmd", {
            0x00, 0x78,                          // a_power 120
            0x80, 0x00, 0x00, 0x01,              // b_gold 2147483649 (unsigned)
            0x00, 0x00, 0x00, 0x02,              // c_crystal 2
            0x00, 0x00, 0x00, 0x03,              // d_diamond 3
            0x00, 0x00, 0x00, 0x04,              // e_honor 4
            0x00, 0x00, 0x00, 0x05,              // f_fairy_point 5
            0x00, 0x00, 0x00, 0x06,              // g_guild_point 6
            0x00, 0x00, 0x00, 0x07,              // h_emblem_point 7
            0x00, 0x00, 0x00, 0x08,              // i_call_point 8
            0x00, 0x00, 0x00, 0x09,              // j_build_wood 9
            0x00, 0x00, 0x00, 0x0A,              // k_arena_point 10
        }, [](economyCmd::SCMD2500& m) {
            set(m.a_power, 120); set(m.b_gold, 2147483649); set(m.c_crystal, 2); set(m.d_diamond, 3); set(m.e_honor, 4);
            set(m.f_fairy_point, 5); set(m.g_guild_point, 6); set(m.h_emblem_point, 7); set(m.i_call_point, 8); set(m.j_build_wood, 9);
            set(m.k_arena_point, 10);
        }),

        // ---- fairyCmd
        wire<fairyCmd::SCMD4501>("fairyCmd", {
            0x00, 0x02,                          // a_list: 2
            0x0F, 0xA1, 0x0B,                    //   a_cfg 4001, b_pos 11
            0x0F, 0xA2, 0x00,                    //   a_cfg 4002, b_pos 0
        }, [](fairyCmd::SCMD4501& m) {
            // Each element has 2 + 1 = 3 bytes: 4001 is 0F A1 and is followed by 0B for 11. The
            // position 0 in the second element is written like any other value, since a zero field
            // is not left out.
            m.a_list = {rec<fairyCmd::SCMD4501Info>([](fairyCmd::SCMD4501Info& e) { set(e.a_cfg, 4001); set(e.b_pos, 11); }),
                        rec<fairyCmd::SCMD4501Info>([](fairyCmd::SCMD4501Info& e) { set(e.a_cfg, 4002); set(e.b_pos, 0); })};
        }),
        wire<fairyCmd::CCMD4502>("fairyCmd", {
            0x00, 0x01, 0x02, 0x03,              // a_id 66051
            0x00, 0x02,                          // b_list: 2
            0x00, 0x00, 0x00, 0x07,              //   7
            0xFF, 0xFF, 0xFF, 0xFF,              //   -1
        }, [](fairyCmd::CCMD4502& m) { set(m.a_id, 66051); m.b_list = {7, -1}; }),

        // ---- falseBattleCmd
        wire<falseBattleCmd::SCMD110>("falseBattleCmd", {0x01},  // a_isPlayBattle 1
            [](falseBattleCmd::SCMD110& m) { set(m.a_isPlayBattle, 1); }),

        // ---- fightCmd
        wire<fightCmd::SCMD301>("fightCmd", {
            0x00, 0x65,                          // a0_SceneId 101
            0x00, 0x02,                          // a1_FightId 2
            0x00, 0x01,                          // b_InSceneRecords: 1
            0x00, 0x01,                          //   a_TimeStamp 1
            0x00, 0x00, 0x23, 0x29,              //   b_MerceId 9001
            0x02,                                //   c_MerceTypeId 2
            0x00, 0x00, 0x03, 0xE8,              //   d_Blood 1000
            0x00, 0x00, 0x00, 0x64,              //   e_Magic 100
            0x00, 0x03, 0x00, 0x04,              //   f_PosX 3, g_PosY 4
            0x00, 0x01,                          // c_MoveRecords: 1
            0x00, 0x02,                          //   a_TimeStamp 2
            0x00, 0x00, 0x23, 0x29,              //   b_MerceId 9001
            0x00, 0x05, 0x00, 0x06,              //   c_TargetX 5, d_TargetY 6
            0x00, 0x00,                          // d_AttackRecords: none
        }, [](fightCmd::SCMD301& m) {
            set(m.a0_SceneId, 101);
            set(m.a1_FightId, 2);
            // The record takes 2 + 4 + 1 + 4 + 4 + 2 + 2 = 19 bytes. In the message itself a0_ and
            // a1_ come first, then the three lists by their letters, each with its own count
            // directly before its elements.
            m.b_InSceneRecords = {rec<fightCmd::Vo::SCMD301_InSceneRecord>([](fightCmd::Vo::SCMD301_InSceneRecord& e) {
                set(e.a_TimeStamp, 1); set(e.b_MerceId, 9001); set(e.c_MerceTypeId, 2); set(e.d_Blood, 1000);
                set(e.e_Magic, 100); set(e.f_PosX, 3); set(e.g_PosY, 4);
            })};
            // A different record class from the list before, with 2 + 4 + 2 + 2 = 10 bytes. The
            // first two fields agree in name and width, so the rest of the bytes and the two lists
            // after each other are what tells the classes apart: 19 bytes there, 10 here.
            m.c_MoveRecords = {rec<fightCmd::Vo::SCMD301_MoveRecord>([](fightCmd::Vo::SCMD301_MoveRecord& e) {
                set(e.a_TimeStamp, 2); set(e.b_MerceId, 9001); set(e.c_TargetX, 5); set(e.d_TargetY, 6);
            })};
            // Ends the body with a count of 0. Were these two bytes missing, the body would stop
            // before its last field and the check on shortRecords is there to report that.
            m.d_AttackRecords = {};
        }),

        // ---- friendCmd
        wire<friendCmd::SCMD1800>("friendCmd", {
            0x00, 0x01,                          // a_list: 1
            0x00, 0x00, 0x04, 0x57,              //   a_roleId 1111
            0x00, 0x05,                          //   b_sourceId 5
            0x00, 0x02, 'B', 'o',                //   c_roleName
            0x00, 0x1E,                          //   d_roleLevel 30
            0x01,                                //   e_sex 1
            0x00, 0x00, 0x00, 0x03,              //   f_jiaohuTimes 3
            0x00, 0x00, 0x00, 0x02,              //   g_queue 2
            0x01, 0x00, 0x01,                    //   h_state 1, i_zengSongState 0, j_lingQuState 1
        }, [](friendCmd::SCMD1800& m) {
            // The last three fields are one byte each, written 01 00 01, so exchanging the middle
            // one with a neighbour would show in the bytes. f_jiaohuTimes and g_queue have four
            // bytes although their values are small. The record has 24 bytes, the body 26.
            m.a_list = {rec<friendCmd::SCMDFriendVo>([](friendCmd::SCMDFriendVo& e) {
                set(e.a_roleId, 1111); set(e.b_sourceId, 5); e.c_roleName = "Bo"; set(e.d_roleLevel, 30);
                set(e.e_sex, 1); set(e.f_jiaohuTimes, 3); set(e.g_queue, 2); set(e.h_state, 1);
                set(e.i_zengSongState, 0); set(e.j_lingQuState, 1);
            })};
        }),

        // ---- gemcopyCmd
        wire<gemcopyCmd::SCMD2300>("gemcopyCmd", {
            0x00, 0x03,                          // a_bigbout 3
            0x02,                                // b_smallbout 2
            0x00, 0x01, 0x00, 0x00, 0x04, 0xD2,  // c_paichu: hero 1234
            0x00, 0x01,                          // d_freeResetCount 1
            0x00, 0x02,                          // e_costResetCount 2
            0x00, 0x05,                          // f_needVipLevel 5
        }, [](gemcopyCmd::SCMD2300& m) {
            set(m.a_bigbout, 3);
            set(m.b_smallbout, 2);
            // A list of records with a single 32-bit field has the same bytes as a list of plain
            // numbers: 00 01 00 00 04 D2 for 1234. The request CCMD2301 below writes its numbers
            // directly in that form, without a record class.
            m.c_paichu = {rec<gemcopyCmd::SCMD2300Merc>([](gemcopyCmd::SCMD2300Merc& e) { set(e.a_mercId, 1234); })};
            set(m.d_freeResetCount, 1); set(m.e_costResetCount, 2); set(m.f_needVipLevel, 5);
        }),
        wire<gemcopyCmd::CCMD2301>("gemcopyCmd", {
            0x00, 0x02,                          // a_mercs: 2
            0x00, 0x00, 0x04, 0xD2,              //   1234
            0x00, 0x00, 0x16, 0x2E,              //   5678
        }, [](gemcopyCmd::CCMD2301& m) { m.setMercs({1234, 5678}); }),

        // ---- gmCmd
        wire<gmCmd::CCMD2801>("gmCmd", {
            0x01, 0x02,                          // a_type 258
            0xFF, 0xFF, 0xFF, 0xFE,              // b_value -2
        }, [](gmCmd::CCMD2801& m) { set(m.a_type, 258); set(m.b_value, -2); }),

        // ---- guildBossCmd
        wire<guildBossCmd::SCMD1160>("guildBossCmd", {
            0x00, 0x01,                          // a_ranks: 1
            0x00, 0x0F, 0x42, 0x40,              //   a_accountId 1000000
            0x00, 0x02, 'C', 'y',                //   b_name
            0x00, 0x07,                          //   c_headId 7
            0x00, 0x37,                          //   d_lev 55
            0x00, 0x00, 0x27, 0x10,              //   e_gongxun 10000
        }, [](guildBossCmd::SCMD1160& m) {
            // 1000000 is 0x000F4240 and takes four bytes, while c_headId and d_lev take two each.
            // With the name, 2 bytes of length and 2 of text, the record comes to 4 + 4 + 2 + 2 +
            // 4 = 16 bytes.
            m.a_ranks = {rec<guildBossCmd::SCMD1160Rank>([](guildBossCmd::SCMD1160Rank& e) {
                set(e.a_accountId, 1000000); e.b_name = "Cy"; set(e.c_headId, 7); set(e.d_lev, 55); set(e.e_gongxun, 10000);
            })};
        }),
        wire<guildBossCmd::CCMD1163>("guildBossCmd", {0x02, 0x54},  // a_type 2, b_index 84
            [](guildBossCmd::CCMD1163& m) { set(m.a_type, 2); set(m.b_index, 84); }),

        // ---- guildCmd
        wire<guildCmd::SCMD1110>("guildCmd", {
            0x00, 0x21,                          // a_guildId 33
            0x00, 0x00, 0x03, 0xE9,              // b_bangzhuId 1001
            0x00, 0x02, 'K', 'a',                // c_bangzhuName
            0x00, 0x02, 'G', '1',                // d1_guildName (a digit sorts before "_")
            0x00, 0x03, 'h', 'e', 'y',           // d_guildContent
            0x04,                                // e_icon 4
            0x00, 0x00, 0x05, 0x00,              // f_honour 1280
            0x00, 0x00, 0x00, 0x10,              // g_tansuo 16
            0x00, 0x02,                          // h_rank 2
            0x0F, 0x1E,                          // i_member 15, j_memberTotal 30
            0x00, 0x00, 0x13, 0x88,              // k_guildDevote 5000
            0x00, 0x00, 0x00, 0x03,              // l_guildLv 3
            0x00, 0x00,                          // m_guildNotic empty
        }, [](guildCmd::SCMD1110& m) {
            set(m.a_guildId, 33); set(m.b_bangzhuId, 1001); m.c_bangzhuName = "Ka"; m.d1_guildName = "G1";
            // d_guildContent is set after d1_guildName and also follows it on the wire, but only
            // the names cause the latter: "1" is 0x31 and "_" is 0x5F. If the order came from the
            // letters alone, the two texts "G1" and "hey" could change places.
            m.d_guildContent = "hey"; set(m.e_icon, 4); set(m.f_honour, 1280); set(m.g_tansuo, 16); set(m.h_rank, 2);
            set(m.i_member, 15); set(m.j_memberTotal, 30); set(m.k_guildDevote, 5000); set(m.l_guildLv, 3);
            // The last field is an empty text and still needs its two length bytes. It is set to
            // "" and not left alone because a text can also be null, as the defaults of
            // sysCmd::SCMD9002 are, and the comparison of values shows what the field holds.
            m.m_guildNotic = "";
        }),
        wire<guildCmd::CCMD1124>("guildCmd", {
            0x00, 0x00, 0x03, 0xE9,              // a_accountId 1001
            0x00, 0x01, 0x00, 0x00, 0x04, 0xD2,  // b_mercList: 1234
        }, [](guildCmd::CCMD1124& m) { set(m.a_accountId, 1001); m.b_mercList = {1234}; }),

        // ---- hzcopyCmd
        wire<hzcopyCmd::SCMD2804>("hzcopyCmd", {
            0x00, 0x06,                          // a_leiZhuId 6
            0x01,                                // b_hasHold 1
            0x00, 0x09,                          // c_icon 9
            0x00, 0x02, 'D', 'i',                // d_name
            0x00, 0x0F, 0x42, 0x41,              // e_accountId 1000001
        }, [](hzcopyCmd::SCMD2804& m) {
            set(m.a_leiZhuId, 6); set(m.b_hasHold, 1); set(m.c_icon, 9); m.d_name = "Di"; set(m.e_accountId, 1000001);
        }),
        wire<hzcopyCmd::CCMD2802>("hzcopyCmd", {0x00, 0x11, 0x00, 0x02},  // a_exchangeId 17, b_exchangeNum 2
            [](hzcopyCmd::CCMD2802& m) { set(m.a_exchangeId, 17); set(m.b_exchangeNum, 2); }),

        // ---- investPlan
        wire<investPlan::SCMD4703>("investPlan", {
            0x00, 0x01,                          // a_Invest_list: 1
            0x01,                                //   a_id 1
            0x00, 0x01, 'P',                     //   b_name
            0x00, 0x00, 0x03, 0xE8,              //   c_need_diamond 1000
            0x00, 0x00, 0x27, 0x10,              //   d_gold 10000
            0x00, 0x00, 0x07, 0xD0,              //   e_diamond 2000
            0x00, 0xC8, 0x0B, 0xB8, 0x00, 0x05,  //   f_rate 200, g_itemCfg 3000, h_itemNum 5
            0x00, 0x01,                          // b_Award_list: 1
            0x02, 0x1E, 0x01,                    //   a_id 2, b_lv 30, c_invest_id 1
            0x0B, 0xB8,                          //   d_itemId 3000
            0x03,                                //   e_itemNum 3
            0x00, 0x00, 0x00, 0x64,              //   f_gold 100
            0x00, 0x00, 0x00, 0x0A,              //   g_diamond 10
        }, [](investPlan::SCMD4703& m) {
            // The first of two lists with different record classes: 1 + 3 + 3 * 4 + 3 * 2 = 22
            // bytes. The second list begins right behind them, so an error in one of these widths
            // also spoils the count of b_Award_list.
            m.a_Invest_list = {rec<investPlan::SCMD4703Invest>([](investPlan::SCMD4703Invest& e) {
                set(e.a_id, 1); e.b_name = "P"; set(e.c_need_diamond, 1000); set(e.d_gold, 10000); set(e.e_diamond, 2000);
                set(e.f_rate, 200); set(e.g_itemCfg, 3000); set(e.h_itemNum, 5);
            })};
            // 14 bytes: five small fields in 1 + 1 + 1 + 2 + 1, then two of four bytes. e_itemNum
            // has one byte here while h_itemNum of the other record has two, so 3 is 03 and 5 is
            // 00 05.
            m.b_Award_list = {rec<investPlan::SCMD4703Award>([](investPlan::SCMD4703Award& e) {
                set(e.a_id, 2); set(e.b_lv, 30); set(e.c_invest_id, 1); set(e.d_itemId, 3000);
                set(e.e_itemNum, 3); set(e.f_gold, 100); set(e.g_diamond, 10);
            })};
        }),
        wire<investPlan::CCMD4702>("investPlan", {0x01, 0x02},  // a_investPlanRewardId 258
            [](investPlan::CCMD4702& m) { set(m.a_investPlanRewardId, 258); }),

        // ---- itemCmd
        wire<itemCmd::SCMD1213>("itemCmd", {
            0x00, 0x03, 0x0D, 0x40,              // a_world_id 200000
            0x27, 0x11,                          // b_cfg_id 10001
            0x00, 0x00, 0x04, 0xD2,              // c_role_id 1234
            0x01,                                // d_is_bind 1
            0x00, 0x01,                          // e_stack_num 1
            0x00, 0x01,                          // f_attri: 1
            0x03, 0xFF, 0xFB,                    //   type 3, value -5
            0x02, 0x00, 0x64,                    //   w_quality 2, x_max 100
            0x01,                                // g_type 1
        }, [](itemCmd::SCMD1213& m) {
            set(m.a_world_id, 200000); set(m.b_cfg_id, 10001); set(m.c_role_id, 1234); set(m.d_is_bind, 1);
            set(m.e_stack_num, 1);
            // These names have no common prefix scheme, but the rule is the same: t, v, w, x. The
            // value -5 is stored in 16 bits as FF FB. A sign that was lost on reading would give
            // 65531, which the comparison of values would show.
            m.f_attri = {rec<itemCmd::SCMDItemAttri>([](itemCmd::SCMDItemAttri& e) {
                set(e.type, 3); set(e.value, -5); set(e.w_quality, 2); set(e.x_max, 100);
            })};
            set(m.g_type, 1);
        }),
        wire<itemCmd::CCMD1242>("itemCmd", {
            0x00, 0x00, 0x00, 0x63,              // a_id 99
            0x01, 0x00,                          // b_type 1, c_isComfit 0
            0x00, 0x01, 0x04, 0x00, 0x96,        // d_list: a_id 4, b_type 150
        }, [](itemCmd::CCMD1242& m) {
            set(m.a_id, 99); set(m.b_type, 1); set(m.c_isComfit, 0);
            // b_type occurs twice with different widths: one byte in the message, where 1 is 01,
            // and two in the record, where 150 is 00 96. A record therefore has three bytes, 04 00
            // 96, behind the count.
            m.d_list = {rec<itemCmd::CCMD1242Info>([](itemCmd::CCMD1242Info& e) { set(e.a_id, 4); set(e.b_type, 150); })};
        }),

        // ---- lianji
        wire<lianji::SCMD2701>("lianji", {
            0x00, 0x00, 0x13, 0x88,              // a_gold 5000
            0x03,                                // b_type 3
            0x00, 0x02,                          // c_baoji: 2
            0x00, 0xFA, 0x02,                    //   a_exp 250, b_baoji 2
            0x00, 0x64, 0x01,                    //   a_exp 100, b_baoji 1
        }, [](lianji::SCMD2701& m) {
            set(m.a_gold, 5000);
            set(m.b_type, 3);
            // The elements stay in the order in which they are listed; only fields are sorted by
            // name. The first is 00 FA 02 for 250 and 2, the second 00 64 01 for 100 and 1, so the
            // list takes 2 + 3 + 3 = 8 bytes.
            m.c_baoji = {rec<lianji::SCMD2701BaoJiInfo>([](lianji::SCMD2701BaoJiInfo& e) { set(e.a_exp, 250); set(e.b_baoji, 2); }),
                         rec<lianji::SCMD2701BaoJiInfo>([](lianji::SCMD2701BaoJiInfo& e) { set(e.a_exp, 100); set(e.b_baoji, 1); })};
        }),

        // ---- loginCmd
        wire<loginCmd::SCMD101>("loginCmd", {
            0x00, 0x03, 'E', 'v', 'e',           // a_userName
            0x01,                                // b_sex 1
            0x00, 0x23,                          // c_level 35
            0x00, 0x01, 0x86, 0xA0,              // d_currExp 100000
            0x00, 0x0F, 0x42, 0x40,              // e_totalExp 1000000
            0x00, 0x04,                          // f_headIcon 4
            0x00, 0x02,                          // g_creatCfg 2
            0x00,                                // h_isBattle 0
        }, [](loginCmd::SCMD101& m) {
            // A flat message that starts with a text, so the place of all other fields depends on
            // the length of the name: "Eve" takes 2 + 3 bytes and b_sex is the sixth. Altogether 5
            // + 1 + 2 + 4 + 4 + 2 + 2 + 1 = 21 bytes.
            m.a_userName = "Eve"; set(m.b_sex, 1); set(m.c_level, 35); set(m.d_currExp, 100000); set(m.e_totalExp, 1000000);
            set(m.f_headIcon, 4); set(m.g_creatCfg, 2); set(m.h_isBattle, 0);
        }),
        wire<loginCmd::CCMD100>("loginCmd", {
            0x00, 0x02, 'u', '1',                // a_Account
            0x00, 0x03,                          // b_serverId 3
            0x5F, 0x5E, 0x10, 0x00,              // c_timeStamp 1600000000
            0x00, 0x03, 'k', 'e', 'y',           // d_SinKey
            0x01,                                // e_ReConnect 1
            0x00, 0x01, '9',                     // f_uid
            0x00, 0x11,                          // g_platformId 17
            0x00, 0x01, 'm',                     // h_mac
        }, [](loginCmd::CCMD100& m) {
            // Four texts lie between the numbers. "9" is a text, so f_uid is 00 01 39 with the
            // character code of the digit, not the number 9. The body has 4 + 2 + 4 + 5 + 1 + 3 +
            // 2 + 3 = 24 bytes.
            m.a_Account = "u1"; set(m.b_serverId, 3); set(m.c_timeStamp, 1600000000); m.d_SinKey = "key";
            set(m.e_ReConnect, 1); m.f_uid = "9"; set(m.g_platformId, 17); m.h_mac = "m";
        }),

        // The device message as its constructor leaves it: every text empty, h_bindPhone 0.
        wire<loginCmd::CCMD101>("loginCmd", {
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // a_mobileSys .. d_deviceType
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // e_screen, f_operator, g_netModel
            0x00,                                // h_bindPhone 0
            0x00, 0x00,                          // i_deviceId
        }, [](loginCmd::CCMD101&) {}),

        // ---- mailCmd
        wire<mailCmd::SCMD1400>("mailCmd", {
            0x00, 0x01,                          // a_cPage 1
            0x02,                                // b_type 2
            0x00, 0x01,                          // c_mails: 1
            0x00, 0x00, 0x00, 0x11,              //   a_id 17
            0x00, 0x02, 'G', 'M',                //   b_fromName
            0x00, 0x00, 0x03, 0xE9,              //   c_accountId 1001
            0x02,                                //   c_type 2
            0x01,                                //   cz_mininType 1 ("_" before "z")
            0x00, 0x01, 'T',                     //   d_title
            0x00, 0x04, 'b', 'o', 'd', 'y',      //   e_content
            0x00,                                //   f_stauts 0
            0x5F, 0x5E, 0x10, 0x00,              //   g_time 1600000000
        }, [](mailCmd::SCMD1400& m) {
            set(m.a_cPage, 1);
            set(m.b_type, 2);
            // Three fields begin with c. c_accountId and c_type are ordered by the letter after
            // the underscore, and cz_mininType follows because "_" is 0x5F and "z" is 0x7A. The
            // last two are one byte each with the values 2 and 1, so an exchange would be noticed.
            m.c_mails = {rec<mailCmd::SCMD1400Mail>([](mailCmd::SCMD1400Mail& e) {
                set(e.a_id, 17); e.b_fromName = "GM"; set(e.c_accountId, 1001); set(e.c_type, 2); set(e.cz_mininType, 1);
                // A title of 1 character takes 3 bytes and a content of 4 takes 6. With the fields
                // before and after them the record is 4 + 4 + 4 + 1 + 1 + 3 + 6 + 1 + 4 = 28
                // bytes, and the body 33.
                e.d_title = "T"; e.e_content = "body"; set(e.f_stauts, 0); set(e.g_time, 1600000000);
            })};
        }),
        wire<mailCmd::CCMD1400>("mailCmd", {0x03, 0x00, 0x01},  // a_type 3, b_page 1
            [](mailCmd::CCMD1400& m) { set(m.a_type, 3); set(m.b_page, 1); }),

        // ---- minorFightCmd
        wire<minorFightCmd::SCMD2013>("minorFightCmd", {
            0x00, 0x00, 0x00, 0x32,              // a_diamond 50
            0x05,                                // b_add_tiems 5
            0x03,                                // c_tiems 3
            0x00, 0x01,                          // d_list: 1
            0x00, 0x00, 0x00, 0x65, 0x02,        //   a_id 101, b_times 2
        }, [](minorFightCmd::SCMD2013& m) {
            set(m.a_diamond, 50);
            set(m.b_add_tiems, 5);
            set(m.c_tiems, 3);
            // An element is five bytes, 00 00 00 65 for 101 and 02 for the times. The list is the
            // last field, so an element read too narrow leaves bytes over and one read too wide
            // runs past the end.
            m.d_list = {rec<minorFightCmd::SCMD2013Info>([](minorFightCmd::SCMD2013Info& e) { set(e.a_id, 101); set(e.b_times, 2); })};
        }),
        wire<minorFightCmd::CCMD2100>("minorFightCmd", {
            0x02,                                // a_type 2
            0x00, 0x00, 0x27, 0x11,              // b_id 10001
            0x00, 0x00,                          // c_turn 0
        }, [](minorFightCmd::CCMD2100& m) { set(m.a_type, 2); set(m.b_id, 10001); set(m.c_turn, 0); }),

        // ---- pvpCmd
        wire<pvpCmd::SCMD1900>("pvpCmd", {
            0x03, 0xFF, 0x00,                    // a1_freeRobNum 3, a2_totalRobNum -1, a3_currentRobNum 0
            0x00, 0x00, 0x00, 0x14,              // b_shuijingNum 20
            0x00, 0x01,                          // c_roberList: 1
            0x00, 0x00, 0x03, 0xEA,              //   a0_accountId 1002
            0x00, 0x02, 'E', 'd',                //   a1_name
            0x00, 0x08,                          //   b_iconId 8
            0x19,                                //   c_lev 25
            0x00, 0x00, 0x01, 0x2C,              //   d_jiangbeiNum 300
            0x00, 0x00, 0x01, 0xF4,              //   e_gold 500
            0x00, 0x00, 0x00, 0x32,              //   f_exp 50
            0x00, 0x00, 0x00, 0x05,              //   g_jiangbei 5
            0x00, 0x00,                          //   h_gonghuiName empty
            0x00, 0x00, 0x00, 0x02,              // e_canBuyNum 2
        }, [](pvpCmd::SCMD1900& m) {
            set(m.a1_freeRobNum, 3); set(m.a2_totalRobNum, -1); set(m.a3_currentRobNum, 0); set(m.b_shuijingNum, 20);
            // The digits order a0_accountId before a1_name, just as a1_, a2_ and a3_ order the
            // message's first three bytes. Of these, a2_totalRobNum holds -1 in one byte, FF. The
            // record has 4 + 4 + 2 + 1 + 4 * 4 + 2 = 29 bytes, and e_canBuyNum still follows it.
            m.c_roberList = {rec<pvpCmd::SCMD1900Node>([](pvpCmd::SCMD1900Node& e) {
                set(e.a0_accountId, 1002); e.a1_name = "Ed"; set(e.b_iconId, 8); set(e.c_lev, 25); set(e.d_jiangbeiNum, 300);
                set(e.e_gold, 500); set(e.f_exp, 50); set(e.g_jiangbei, 5); e.h_gonghuiName = "";
            })};
            set(m.e_canBuyNum, 2);
        }),

        // ---- rankCmd
        wire<rankCmd::SCMD1303>("rankCmd", {
            0x00, 0x01,                          // a_currentPage 1
            0x00, 0x04,                          // b_totalPage 4
            0x00, 0x00, 0x00, 0x09,              // c_myRank 9
            0x00, 0x01,                          // d_rankList: 1
            0x00, 0x01,                          //   a_rank 1
            0x00, 0x21,                          //   b_guildId 33
            0x00, 0x02, 'K', 'a',                //   c_guildName
            0x0F, 0x1E,                          //   d_guildMemberNum 15, d_totalguildMemberNum 30
            0x00, 0x00, 0x00, 0x50,              //   e_explorationRate 80
            0x00, 0x00, 0x27, 0x10,              //   f_totalHonour 10000
            0x04,                                //   g_guildIcon 4
        }, [](rankCmd::SCMD1303& m) {
            set(m.a_currentPage, 1); set(m.b_totalPage, 4); set(m.c_myRank, 9);
            // Two fields share the letter d: "g" sorts before "t", so d_guildMemberNum with 0F
            // comes before d_totalguildMemberNum with 1E. They are one byte each and adjacent, and
            // only their different values, 15 and 30, show which is which.
            m.d_rankList = {rec<rankCmd::SCMD1303Node>([](rankCmd::SCMD1303Node& e) {
                set(e.a_rank, 1); set(e.b_guildId, 33); e.c_guildName = "Ka"; set(e.d_guildMemberNum, 15);
                set(e.d_totalguildMemberNum, 30); set(e.e_explorationRate, 80); set(e.f_totalHonour, 10000); set(e.g_guildIcon, 4);
            })};
        }),
        wire<rankCmd::CCMD1301>("rankCmd", {0x00, 0x21, 0x00, 0x00},  // a_guildId 33, b_page 0
            [](rankCmd::CCMD1301& m) { set(m.a_guildId, 33); set(m.b_page, 0); }),

        // ---- smshop
        wire<smshop::SCMD1234>("smshop", {
            0x00, 0x00, 0x00, 0x03,              // a_oldsid 3
            0x00, 0x00, 0x00, 0x04,              // b_newsid 4
            0x00, 0x65,                          // c_goodsId 101
            0x27, 0x11,                          // d_itemId 10001
            0x00, 0x02,                          // e_num 2
            0x00, 0x03, 'G', 'e', 'm',           // f_itemName
            0x00, 0x00,                          // g_itemDesc empty
            0x00, 0x32, 0x00, 0x64,              // h_newPrice 50, i_oldPrice 100
            0x00, 0x00, 0x0E, 0x10,              // j_lastTimes 3600
        }, [](smshop::SCMD1234& m) {
            set(m.a_oldsid, 3); set(m.b_newsid, 4); set(m.c_goodsId, 101); set(m.d_itemId, 10001);
            set(m.e_num, 2); m.f_itemName = "Gem"; m.g_itemDesc = ""; set(m.h_newPrice, 50);
            set(m.i_oldPrice, 100); set(m.j_lastTimes, 3600);
        }),
        wire<smshop::CCMD1232>("smshop", {0x00, 0x00, 0x00, 0x04},  // goodId 4
            [](smshop::CCMD1232& m) { set(m.goodId, 4); }),

        // ---- storyCmd
        wire<storyCmd::SCMD3301>("storyCmd", {0x01, 0x00, 0x00, 0x27, 0x11},  // a_result 1, b_battleId 10001
            [](storyCmd::SCMD3301& m) { set(m.a_result, 1); set(m.b_battleId, 10001); }),

        // ---- sysCmd
        wire<sysCmd::SCMD9002>("sysCmd", {0x00, 0x78, 0x00, 0x03, 'a', 'b', 'c'},  // a_ErrCode 120, b_Content
            [](sysCmd::SCMD9002& m) { set(m.a_ErrCode, 120); m.b_Content = "abc"; }),
        wire<sysCmd::CCMD9010>("sysCmd", {
            0x00,                                // a_type 0
            0x00, 0x03, 'b', 'u', 'g',           // b_content
            0x00, 0x00,                          // c_tel empty
            0x00, 0x01, '7',                     // d_qq
        }, [](sysCmd::CCMD9010& m) { set(m.a_type, 0); m.b_content = "bug"; m.c_tel = ""; m.d_qq = "7"; }),

        // ---- taskCmd
        wire<taskCmd::SCMD1703>("taskCmd", {
            0x00, 0x01, 0x00, 0x65, 0x00, 0x03,  // a_received: task 101 at count 3
            0x00, 0x02, 0x00, 0x66, 0x00, 0x67,  // b_can: tasks 102 and 103
        }, [](taskCmd::SCMD1703& m) {
            // An element of this list is a pair of two 16-bit numbers, so a count of 1 is followed
            // by four bytes: 00 65 for task 101 and 00 03 for the count of 3.
            m.a_received = {rec<taskCmd::SCMD1703Recd>([](taskCmd::SCMD1703Recd& e) { set(e.a_taskId, 101); set(e.b_nowCount, 3); })};
            // Also four bytes of elements, but here they are two tasks and not a pair, because
            // this record has a single 16-bit field. The two lists are equally long, 6 bytes each;
            // the count and the record class tell how to divide them.
            m.b_can = {rec<taskCmd::SCMD1703Can>([](taskCmd::SCMD1703Can& e) { set(e.a_taskId, 102); }),
                       rec<taskCmd::SCMD1703Can>([](taskCmd::SCMD1703Can& e) { set(e.a_taskId, 103); })};
        }),
        // An array whose template is an Int16 object reads each element as that
        // object's two 32-bit fields, size then value, and writes it in 16 bits.
        wire<taskCmd::SCMD1704>("taskCmd", {
            0x00, 0x02,                          // a_taskArr: 2
            0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x65,  // size 16, value 101
            0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x66,  // size 16, value 102
        }, [](taskCmd::SCMD1704& m) { m.a_taskArr = {Int16(101), Int16(102)}; },
            {0x00, 0x02, 0x00, 0x65, 0x00, 0x66}),
        wire<taskCmd::CCMD1703>("taskCmd", {0x00},  // a_state 0
            [](taskCmd::CCMD1703& m) { set(m.a_state, 0); }),

        // ---- title
        wire<title::SCMD4803>("title", {
            0x00, 0x01,                          // a_titleRankList: 1
            0x02,                                //   a_titleType 2
            0x00, 0x01,                          //   b_rank 1
            0x00, 0x07,                          //   c_titleId 7
            0x00, 0x0F, 0x42, 0x40,              //   d_playerId 1000000
            0x00, 0x03, 'F', 'a', 'y',           //   e_playerName
        }, [](title::SCMD4803& m) {
            // The record has 1 + 2 + 2 + 4 + 5 = 14 bytes. Apart from a_titleType no field before
            // the name fits in one byte on the wire, even though rank 1 and title 7 are small:
            // they are 00 01 and 00 07.
            m.a_titleRankList = {rec<title::SCMD4803Info>([](title::SCMD4803Info& e) {
                set(e.a_titleType, 2); set(e.b_rank, 1); set(e.c_titleId, 7); set(e.d_playerId, 1000000);
                // The text ends the body, so a length that was too large would ask for bytes that
                // are not there, and one that was too small would leave some unread.
                e.e_playerName = "Fay";
            })};
        }),

        // ---- tradeCmd
        wire<tradeCmd::SCMD2600>("tradeCmd", {
            0x01,                                // a_type 1
            0x00, 0x01,                          // trade_list: 1
            0x00, 0x00, 0x01, 0x01,              //   a_trade_id 257
            0x00, 0x00, 0x03, 0xE9,              //   b_account_id 1001
            0x00, 0x03, 0x0D, 0x40,              //   c_world_id 200000
            0x27, 0x11,                          //   d_cfg_id 10001
            0x00, 0x02,                          //   e_num 2
            0x00, 0x00, 0x0B, 0xB8,              //   f_price 3000
            0xF0, 0x00, 0x00, 0x00,              //   g_end_time 4026531840 (unsigned)
        }, [](tradeCmd::SCMD2600& m) {
            set(m.a_type, 1);
            // trade_list has no letter prefix like a_, yet it is sorted by the same rule and comes
            // after a_type because "t" is behind "a". In the element g_end_time is 4026531840,
            // above the largest int32_t; a signed field would have the same bytes F0 00 00 00 but
            // mean -268435456.
            m.trade_list = {rec<tradeCmd::SCMD2600Info>([](tradeCmd::SCMD2600Info& e) {
                set(e.a_trade_id, 257); set(e.b_account_id, 1001); set(e.c_world_id, 200000); set(e.d_cfg_id, 10001);
                set(e.e_num, 2); set(e.f_price, 3000); set(e.g_end_time, 4026531840);
            })};
        }),
        wire<tradeCmd::CCMD2600>("tradeCmd", {
            0x01, 0x03, 0x00, 0x02, 0x00,        // a_type_1 1, b_type_2 3, d_level 0, e_quality 2, f_account_id 0
            0x00, 0x02, 'a', 'x',                // g_name
            0x00, 0x01,                          // h_sort 1
        }, [](tradeCmd::CCMD2600& m) {
            set(m.a_type_1, 1); set(m.b_type_2, 3); set(m.d_level, 0); set(m.e_quality, 2);
            set(m.f_account_id, 0); m.g_name = "ax"; set(m.h_sort, 1);
        }),

        // ---- tujian
        wire<tujian::SCMD3000>("tujian", {
            0x00, 0x02,                          // a_count 2
            0x00, 0x01,                          // b_list: 1
            0x01, 0x31,                          //   a_id 305
            0x01, 0x02, 0x01,                    //   b_type 1, c_work 2, d_state 1
            0x00, 0x03,                          //   e_index 3
        }, [](tujian::SCMD3000& m) {
            set(m.a_count, 2);
            // A record of 2 + 1 + 1 + 1 + 2 = 7 bytes. b_type, c_work and d_state are 01 02 01, so
            // the middle byte stands out. 305 is 0x0131 and needs both bytes of a_id.
            m.b_list = {rec<tujian::SCMD3001>([](tujian::SCMD3001& e) {
                set(e.a_id, 305); set(e.b_type, 1); set(e.c_work, 2); set(e.d_state, 1); set(e.e_index, 3);
            })};
        }),

        // ---- villageCmd
        wire<villageCmd::SCMD5000>("villageCmd", {
            0x00, 0x01,                          // a_dun_list: 1
            0x00, 0x02,                          //   a_id 2
            0x5F, 0x5E, 0x10, 0x00,              //   b_start_time 1600000000
            0x5F, 0x5E, 0x1E, 0x10,              //   c_end_time 1600003600
            0x00, 0x00, 0x00, 0x32,              //   d_process 50
            0x00, 0x01, 0x00, 0x07,              //   e_roles: hero 7
            0x00, 0x00, 0x00, 0x01,              //   f_award_num 1
        }, [](villageCmd::SCMD5000& m) {
            // The two times are 3600 apart, which is 0x0E10: 5F 5E 10 00 becomes 5F 5E 1E 10. The
            // record has 2 + 4 + 4 + 4, then 4 for the inner list and 4 for f_award_num, together
            // 22 bytes.
            m.a_dun_list = {rec<villageCmd::SCMD5000Info>([](villageCmd::SCMD5000Info& e) {
                set(e.a_id, 2); set(e.b_start_time, 1600000000); set(e.c_end_time, 1600003600); set(e.d_process, 50);
                // The inner list is 00 01 00 07, a count and one 16-bit id. These four bytes could
                // also be read as one 32-bit number, 65543, so the class must declare a list here
                // for the fields behind it to be right in meaning as well as in place.
                e.e_roles = {rec<villageCmd::SCMD5000Role>([](villageCmd::SCMD5000Role& r) { set(r.a_id, 7); })};
                set(e.f_award_num, 1);
            })};
        }),
        wire<villageCmd::CCMD5001>("villageCmd", {0x00, 0x02, 0x00, 0x07},  // a_dun 2, b_id 7
            [](villageCmd::CCMD5001& m) { set(m.a_dun, 2); set(m.b_id, 7); }),

        // ---- vipCmd
        wire<vipCmd::SCMD500>("vipCmd", {
            0x05,                                // a_vipLev 5
            0x00, 0x00, 0x03, 0xE8,              // b_hasCharge 1000
            0x00, 0x00, 0x07, 0xD0,              // c_nextLevCharge 2000
            0x00, 0x01,                          // d_curPrivilege: 1
            0x01, 0x00, 0x00, 0x00, 0x0A,        //   a_type 1, b_limit 10
            0x00, 0x00, 0x00, 0x03,              //   c_gone 3
            0x00, 0x01,                          // e_nextPrivilege: 1
            0x01, 0x00, 0x00, 0x00, 0x0C,        //   a_type 1, b_limit 12
        }, [](vipCmd::SCMD500& m) {
            set(m.a_vipLev, 5); set(m.b_hasCharge, 1000); set(m.c_nextLevCharge, 2000);
            // The record for the first list has three fields in 1 + 4 + 4 = 9 bytes. After them
            // comes the count of the next list, so a missing c_gone would make the first two zero
            // bytes of the 3 look like that count.
            m.d_curPrivilege = {rec<vipCmd::SCMDVIPPrivilege>([](vipCmd::SCMDVIPPrivilege& e) {
                set(e.a_type, 1); set(e.b_limit, 10); set(e.c_gone, 3);
            })};
            // Another class, with the first two fields only: 5 bytes, 01 and 00 00 00 0C. Taking
            // the record of d_curPrivilege for it would ask for four more bytes, and the body ends
            // here.
            m.e_nextPrivilege = {rec<vipCmd::SCMDNEXTVIPPrivilege>([](vipCmd::SCMDNEXTVIPPrivilege& e) {
                set(e.a_type, 1); set(e.b_limit, 12);
            })};
        }),
        wire<vipCmd::CCMD503>("vipCmd", {
            0x00, 0x03, '1', '2', '3',           // a_qq
            0x00, 0x02, '4', '5',                // b_tel
        }, [](vipCmd::CCMD503& m) { m.a_qq = "123"; m.b_tel = "45"; }),

        // ---- vocationAwake
        wire<vocationAwake::SCMD1560>("vocationAwake", {
            0x02,                                // a_awakeId 2
            0x00, 0x00, 0x04, 0xD2,              // b_merId 1234
            0x00, 0x01, 0x02, 0x09, 0x03,        // c_vocationList: awakening 2, skill 9, level 3
        }, [](vocationAwake::SCMD1560& m) {
            set(m.a_awakeId, 2);
            set(m.b_merId, 1234);
            // Three one-byte fields, 02 09 03, all different, so any exchange among them shows.
            // a_awakeId is the name of a field in the message and of one in the record; both are 2
            // here and one byte wide, but they are set separately.
            m.c_vocationList = {rec<vocationAwake::SCMD1560Info>([](vocationAwake::SCMD1560Info& e) {
                set(e.a_awakeId, 2); set(e.b_skillId, 9); set(e.c_level, 3);
            })};
        }),
        wire<vocationAwake::CCMD1559>("vocationAwake", {0x00, 0x00, 0x04, 0xD2, 0x02},  // a_merId 1234, b_awakeid 2
            [](vocationAwake::CCMD1559& m) { set(m.a_merId, 1234); set(m.b_awakeid, 2); }),

        // ---- welfareCmd
        wire<welfareCmd::SCMD4016>("welfareCmd", {
            0x01,                                // a_type 1
            0x00, 0x01, 0x03, 0x02,              // b_list: slot 3, twice
            0x00, 0x64,                          // c_diamond 100
            0x00, 0xC8,                          // d_crystal 200
            0x00, 0x00, 0x27, 0x10,              // e_gold 10000
            0x00, 0x00, 0x00, 0x32,              // f_exp 50
        }, [](welfareCmd::SCMD4016& m) {
            set(m.a_type, 1);
            // 00 01 is the number of elements and 03 02 is one element, slot 3 with a b_times of
            // 2. The repetition is a value in the record and adds no second element. c_diamond and
            // d_crystal after the list have two bytes, e_gold and f_exp four.
            m.b_list = {rec<welfareCmd::SCMD4016Info>([](welfareCmd::SCMD4016Info& e) { set(e.a_id, 3); set(e.b_times, 2); })};
            set(m.c_diamond, 100); set(m.d_crystal, 200); set(m.e_gold, 10000); set(m.f_exp, 50);
        }),
        wire<welfareCmd::CCMD4011>("welfareCmd", {
            0x01,                                // a_type 1
            0x00, 0x05, 'C', 'O', 'D', 'E', '9', // b_str
        }, [](welfareCmd::CCMD4011& m) { set(m.a_type, 1); m.b_str = "CODE9"; }),

        // ---- yinglingCmd
        wire<yinglingCmd::SCMD1544>("yinglingCmd", {
            0x00, 0x01,                          // a_talentList: 1
            0x00, 0x00, 0x04, 0xD2,              //   a_mercId 1234
            0x00, 0x01, 0x01, 0x04,              //   b_attrList: attribute 1 at level 4
            0x00, 0x01, 0x02, 0x01,              //   c_skillList: skill 2 at level 1
            0x5F, 0x5E, 0x10, 0x00,              //   d_cd 1600000000
            0x00, 0x00, 0x0E, 0x10,              //   e_leftTime 3600
            0x07,                                //   f_talenPoint 7
        }, [](yinglingCmd::SCMD1544& m) {
            // Two inner lists in a row, each with its own count, followed by fields of fixed
            // width. The record has 4 + 4 + 4 + 4 + 4 + 1 = 21 bytes; the second and third 4 are
            // the lists, which would grow by 2 with each further element.
            m.a_talentList = {rec<yinglingCmd::SCMD1544Info>([](yinglingCmd::SCMD1544Info& e) {
                set(e.a_mercId, 1234);
                // An element is two one-byte numbers, 01 04, so the list is 00 01 01 04. The index
                // and the level differ, which makes their order visible.
                e.b_attrList = {rec<yinglingCmd::SCMD1544AttrInfo>([](yinglingCmd::SCMD1544AttrInfo& a) {
                    set(a.a_attrIndex, 1); set(a.b_attrLevel, 4);
                })};
                // The same layout as the list before, under a class of its own. Since the widths
                // agree, reading the two lists in the wrong order would cause no length error; the
                // contents, 01 04 against 02 01, are what would give it away.
                e.c_skillList = {rec<yinglingCmd::SCMD1544SkillInfo>([](yinglingCmd::SCMD1544SkillInfo& s) {
                    set(s.a_skillIndex, 2); set(s.b_skillLevel, 1);
                })};
                set(e.d_cd, 1600000000); set(e.e_leftTime, 3600); set(e.f_talenPoint, 7);
            })};
        }),
        wire<yinglingCmd::CCMD1511>("yinglingCmd", {
            0x80, 0x00, 0x00, 0x01,              // a_mercId 2147483649 (unsigned)
            0x00, 0x02,                          // b_mercArr: 2
            0x00, 0x00, 0x00, 0x07,              //   7
            0x00, 0x00, 0x00, 0x08,              //   8
        }, [](yinglingCmd::CCMD1511& m) { set(m.a_mercId, 2147483649); m.b_mercArr = {7, 8}; }),

        // ---- ylexchange
        wire<ylexchange::SCMD1549>("ylexchange", {0x01, 0x00, 0x00, 0x01, 0x31, 0x02},  // a_type 1, b_merId 305, c_freeTime 2
            [](ylexchange::SCMD1549& m) { set(m.a_type, 1); set(m.b_merId, 305); set(m.c_freeTime, 2); }),
        wire<ylexchange::CCMD1550>("ylexchange", {
            0x00, 0x00, 0x01, 0x31,              // a_merCfgId 305
            0x00, 0x01, 0x00, 0x00, 0x04, 0xD2,  // b_merIds: 1234
        }, [](ylexchange::CCMD1550& m) { set(m.a_merCfgId, 305); m.b_merIds = {1234}; }),

        // ---- ylhouse
        wire<ylhouse::SCMD4901>("ylhouse", {
            0x00, 0x01,                          // a_yingLingDianInfo: 1
            0x01,                                //   a_type 1
            0x00, 0x01,                          //   b_goodsArr: 1
            0x00, 0x00, 0x27, 0x11,              //     a_goodsId 10001
            0x00, 0x00, 0x00, 0x02,              //     b_goodsNum 2
            0x03,                                //   c_monsterTypeId 3
            0x00, 0x01, 0x00, 0x00, 0x13, 0x89,  //   d_monsterArr: monster 5001
        }, [](ylhouse::SCMD4901& m) {
            // The record alternates one-byte fields and lists: 1 + (2 + 8) + 1 + (2 + 4) = 18
            // bytes, 20 with the outer count. c_monsterTypeId can only be found by reading the
            // goods list before it in full.
            m.a_yingLingDianInfo = {rec<ylhouse::SCMD4901Info>([](ylhouse::SCMD4901Info& e) {
                set(e.a_type, 1);
                // Both numbers of an element have 32 bits, so one element is 8 bytes: 00 00 27 11
                // for 10001 and 00 00 00 02 for 2.
                e.b_goodsArr = {rec<ylhouse::SCMD4901GoodsInfo>([](ylhouse::SCMD4901GoodsInfo& g) {
                    set(g.a_goodsId, 10001); set(g.b_goodsNum, 2);
                })};
                set(e.c_monsterTypeId, 3);
                // One 32-bit field per element: 5001 is 0x1389 and is written 00 00 13 89. This
                // inner list closes the record, the outer list and the body together, so nothing
                // may follow its last byte.
                e.d_monsterArr = {rec<ylhouse::SCMD4901MonsterInfo>([](ylhouse::SCMD4901MonsterInfo& v) {
                    set(v.a_monsterId, 5001);
                })};
            })};
        }),
        wire<ylhouse::CCMD4902>("ylhouse", {0x02},  // a_type 2
            [](ylhouse::CCMD4902& m) { set(m.a_type, 2); }),
    };
}
// clang-format on

class WireTable : public ::testing::TestWithParam<WireRow> {};

// Runs once per row and checks the two directions separately, each against what was written by
// hand: the bytes are read and compared with the values, and the values are written and compared
// with the bytes. Coding and then decoding the same object would not do, as a wrong width cancels
// itself out there.
TEST_P(WireTable, ReadsAndWritesTheHandWrittenBody) {
    const WireRow& row = GetParam();
    // The expected object. It is built without the decoder and serves both halves of the test, as
    // the values to find in the body and as the message to code.
    std::shared_ptr<Message> filled = row.make();
    // The object has to report the same class that the row hands to the decoder, or the
    // comparisons below would be about two different field tables; hence ASSERT, which ends this
    // row. STREQ compares the characters, where a plain EQ on the names would compare their
    // addresses.
    ASSERT_STREQ(filled->classInfo().name(), row.info().name());

    // Filled in by decodeNew. The checks below read it to learn how the decoding went, apart from
    // the values that came out.
    MessageCodec::DecodeResult result;
    // The class comes in as a ClassInfo, so the decoder works from the class's own field table and
    // the test needs no type here. Data pointer and size describe the whole body, with no header
    // to skip.
    std::shared_ptr<Message> decoded = MessageCodec::decodeNew(row.info(), row.body.data(), row.body.size(), result);
    // This and the following checks are EXPECT and not ASSERT, so that one run shows all symptoms
    // of a wrong row. A width error often shows up in several of them, and together they say more
    // about which field it is.
    EXPECT_FALSE(result.malformed) << result.problem;
    // Catches a field declared too wide. If b_isUseDiamond of arena::CCMD5105 had 16 bits, it
    // would need two bytes where the body of five has only one left after a_rank.
    EXPECT_EQ(result.shortRecords, 0u) << "the body ends before a field";
    // Catches a field declared too narrow. If a_rank of the same message had 16 bits, the fields
    // would take 2 + 1 = 3 of the 5 bytes and two would remain.
    EXPECT_EQ(result.consumed, row.body.size()) << "bytes left after the last field";
    // Catches what the lengths cannot show, such as two fields of equal width in the wrong order.
    // The objects are compared as text, which covers nested lists without an equality operator on
    // the message classes, and a failure prints the values of both.
    EXPECT_EQ(testsupport::renderValues(*decoded), testsupport::renderValues(*filled));

    // A new vector for each row, so it holds the bytes of this message and nothing from another.
    std::vector<uint8_t> written;
    // Codes the object that `fill` made and not the decoded one. A mistake in reading can then not
    // be undone by the same mistake in writing, and the writing half still tells something when
    // the reading half has failed.
    MessageCodec::encodeMessage(*filled, written);
    // An empty `written` selects `body`. For taskCmd::SCMD1704 the other branch applies and the
    // expected text is "00 02 00 65 00 66". Comparing the hex text instead of the vectors makes
    // the failure message readable next to the row.
    EXPECT_EQ(hex(written), hex(row.written.empty() ? row.body : row.written));
}

// ValuesIn copies the rows, so the vector returned by rows() need not outlive this statement. The
// lambda names each test after its row instead of its index, for example
// EveryPackage/WireTable.ReadsAndWritesTheHandWrittenBody/arena_CCMD5105. Inserting a row
// therefore leaves the other names as they are, and a single message can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(EveryPackage, WireTable, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<WireRow>& info) { return info.param.name; });

}  // namespace
