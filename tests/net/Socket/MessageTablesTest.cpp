// The table checks of tests/support over classes that use every field kind, and
// what they report when a row is wrong.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "net/Socket/sysCmd/CCMD9006.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "tests/support/CodecTestMessages.h"
#include "tests/support/MessageTables.h"

using namespace testsupport;

TEST(MessageTables, RunEachTableOverItsRows) {
    // The names decide the order: b_base of Derived is expected between a_own and c_own, neither
    // first nor last.
    const OrderRow orders[] = {
        {testmsg::Tree::describe(), "a_branches b_ints c_shorts d_texts e_classOnly f_u g_n"},
        {testmsg::Derived::describe(), "a_own b_base c_own"},
    };
    expectFieldOrders(orders);

    // Bit fields are packed from the high bit down. 0x9A is 1001 10 1 0, which gives 9, 2 and 1
    // and leaves one bit over; d_byte then starts at the next whole byte, 0xFF or -1, and e_one is
    // the top bit of 0x80.
    const DecodeRow decodes[] = {
        {9002,
         Socket::sysCmd::SCMD9002::describe(),
         {0x00, 0x78, 0x00, 0x03, 'a', 'b', 'c'},
         "a_ErrCode=120 b_Content=\"abc\""},
        {0, testmsg::Bits::describe(), {0x9A, 0xFF, 0x80}, "a_four=9 b_two=2 c_one=1 d_byte=-1 e_one=1"},
        {0,
         testmsg::Branch::describe(),
         {0, 0, 0, 7, 0x00, 0x02, 0x00, 0x05, 0x00, 0x01, 'x', 0xFF, 0xFE, 0x00, 0x00},
         "a_n=7 b_leaves=[{a_id=5 b_name=\"x\"},{a_id=-2 b_name=\"\"}]"},
    };
    expectDecodes(decodes);

    // Null and zero are different defaults here: f_u and g_n of Tree start at 0, both fields of
    // SCMD9002 at null.
    const DefaultRow defaults[] = {
        {testmsg::Tree::describe(),
         "a_branches=[new Branch] b_ints=[0] c_shorts=[0] d_texts=[\"\"] e_classOnly=[Leaf] f_u=0 g_n=0"},
        {Socket::sysCmd::SCMD9002::describe(), "a_ErrCode=null b_Content=null"},
    };
    expectDefaults(defaults);

    // The float g_n goes out as its IEEE 754 bits, high byte first: 7.0 is 1.75 times 4, which
    // gives 0x40E00000.
    const EncodeRow encodes[] = {
        {Socket::sysCmd::CCMD9006::describe(), {0x00, 0x01, 0x00, 0x00, 0x00, 0x02}},
        {testmsg::Tree::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01,  // a_branches: {1, [{1, "b"}]}
          0x62,                                                                    //
          0x00, 0x01, 0x00, 0x00, 0x00, 0x02,                                      // b_ints
          0x00, 0x01, 0x00, 0x03,                                                  // c_shorts
          0x00, 0x01, 0x00, 0x01, 'd',                                             // d_texts
          0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x62,                                // e_classOnly: filled
          0x00, 0x00, 0x00, 0x06,                                                  // f_u
          0x40, 0xE0, 0x00, 0x00}},                                                // g_n: 7.0f
    };
    expectEncodes(encodes);
}

TEST(MessageTables, NameTheClassOfAWrongRow) {
    const OrderRow swapped[] = {{testmsg::Derived::describe(), "b_base a_own c_own"}};
    // EXPECT_NONFATAL_FAILURE wants exactly one failure that contains the given text, so a wrong
    // row has to be reported once and with its class name.
    EXPECT_NONFATAL_FAILURE(expectFieldOrders(swapped), "Derived");
    // One byte short: the last field is not read.
    const DecodeRow shortFixture[] = {{0, testmsg::Leaf::describe(), {0x00, 0x05}, "a_id=5 b_name=null"}};
    EXPECT_NONFATAL_FAILURE(expectDecodes(shortFixture), "Leaf");
    // A server class under an id the command map does not give it.
    const DecodeRow wrongId[] = {
        {9003, Socket::sysCmd::SCMD9002::describe(), {0x00, 0x78, 0x00, 0x00}, "a_ErrCode=120 b_Content=\"\""}};
    // The bytes and values fit the class, 0x78 being 120, so the id 9003 is the one thing wrong in
    // this row.
    EXPECT_NONFATAL_FAILURE(expectDecodes(wrongId), "9003");
}
