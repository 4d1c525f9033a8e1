/*
 * Pins down the byte format of the socket's message objects by encoding objects into expected
 * bytes and decoding hand-written bytes into expected field values. The class tables and
 * constructor defaults are checked first, since the byte strings further down depend on that field
 * order and on what untouched fields hold. Two small helpers serve the codec tests: one encodes
 * into a fresh buffer, the other decodes onto a newly constructed object and can pass back the
 * codec's result. Decoding ends in one of three ways: complete, ended early at a field boundary
 * with the remaining fields at their defaults, or malformed. The unset-field reporter is set on
 * the codec class, so it is shared by the tests and has to be removed by the one that installs it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "net/Socket/MessageCodec.h"
#include "net/Socket/gmCmd/CCMD2801.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD104.h"
#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/loginCmd/CCMD113.h"
#include "net/Socket/loginCmd/CCMD114.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/loginCmd/SCMD103.h"
#include "net/Socket/loginCmd/SCMD105.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMD112.h"
#include "net/Socket/loginCmd/SCMD114.h"
#include "net/Socket/sysCmd/CCMD9005.h"
#include "net/Socket/sysCmd/CCMD9006.h"
#include "net/Socket/sysCmd/CCMD9010.h"
#include "net/Socket/sysCmd/SCMD4300.h"
#include "net/Socket/sysCmd/SCMD4301.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9003.h"
#include "net/Socket/sysCmd/SCMD9004.h"
#include "net/Socket/sysCmd/SCMD9005.h"
#include "net/Socket/sysCmd/SCMD9011.h"
#include "platform/runtime/lang/Error.h"
#include "tests/support/CodecTestMessages.h"
#include "tests/support/MessageTables.h"

using namespace Socket;
using Bytes = std::vector<uint8_t>;

namespace {

// Starts from an empty buffer, so a comparison covers exactly one body. Exceptions from the codec
// pass straight through. The parameter type lets callers hand in a message pointer or a bare value
// such as Int8(0).
Bytes encode(const MessageBody& body) {
    Bytes out;
    MessageCodec::encode(body, out);
    return out;
}

// Decodes onto a default-constructed M, so a field the body never reaches still shows its
// constructor value. The helper asserts nothing itself: a caller that passes no result sees only
// the fields and would not notice a malformed flag.
template <class M>
std::shared_ptr<M> decode(const Bytes& bytes, MessageCodec::DecodeResult* result = nullptr) {
    auto m = std::make_shared<M>();
    auto r = MessageCodec::decode(*m, bytes.data(), bytes.size());
    // The whole result is overwritten, so one variable can serve several decodes in a test without
    // counts adding up.
    if (result) *result = r;
    return m;
}

// Puts the space before each name except the first, so the names "a_type" and "b_value" give
// "a_type b_value" with no trailing space to upset the comparison.
std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (auto& n : names) s += (s.empty() ? "" : " ") + n;
    return s;
}

}  // namespace

// Every declared class against the field order its table gives.
TEST(MessageDeclarations, WireOrderIsTheNameOrder) {
    // The expected orders are plain byte order of the names. For example c1_buffUniqueId precedes
    // c_remainTime because '1' sorts below '_', and B_upper precedes b_lower. Inherited fields are
    // sorted in among the class's own, as b_base between a_own and c_own shows. Renaming a field
    // can therefore move it on the wire.
    struct Case {
        const ClassInfo& info;
        const char* order;
    } cases[] = {
        {loginCmd::CCMD100::describe(), "a_Account b_serverId c_timeStamp d_SinKey e_ReConnect f_uid g_platformId h_mac"},
        {loginCmd::CCMD101::describe(), "a_mobileSys b_ver c_deviceName d_deviceType e_screen f_operator g_netModel h_bindPhone i_deviceId"},
        {loginCmd::CCMD102::describe(), "a_serverId b_userName c_sex d_invite e_mobileSys f_ver g_deviceName h_deviceType i_screen j_operator k_netModel l_platformID m_role_cfg"},
        {loginCmd::CCMD104::describe(), "a_headId"},
        {loginCmd::CCMD108::describe(), "a_inviteCode"},
        {loginCmd::CCMD109::describe(), "a_awardType b_userId c_awardOrder"},
        {loginCmd::CCMD113::describe(), "refresh_token"},
        {loginCmd::CCMD114::describe(), "a_nickName b_isNoticeWorld"},
        {loginCmd::SCMD100::describe(), "a_state b_userId c_suid"},
        {loginCmd::SCMD101::describe(), "a_userName b_sex c_level d_currExp e_totalExp f_headIcon g_creatCfg h_isBattle"},
        {loginCmd::SCMD102::describe(), "a_state b_accountId"},
        {loginCmd::SCMD103::describe(), "a_level b_currExp c_totalExp"},
        {loginCmd::SCMD105::describe(), "a_time"},
        {loginCmd::SCMD107::describe(), "a_InviteCode b_InvitedNum c_inviteId d_need_num e_inviteAwardState f_inviteAwardState g_inviteAwardState h_inviteAwardState i_chongZhiAwardState j_inviteCodeAwardState k_awardList"},
        {loginCmd::SCMD112::describe(), "a_platformId b_result"},
        {loginCmd::SCMD114::describe(), "a_newNickName"},
        {loginCmd::SCMDAwardVo::describe(), "a_userId b_userName c_diamondNum"},
        {sysCmd::CCMD9005::describe(), "type"},
        {sysCmd::CCMD9006::describe(), "type value"},
        {sysCmd::CCMD9010::describe(), "a_type b_content c_tel d_qq"},
        {gmCmd::CCMD2801::describe(), "a_type b_value"},
        {sysCmd::SCMD9002::describe(), "a_ErrCode b_Content"},
        {sysCmd::SCMD9003::describe(), "a"},
        {sysCmd::SCMD9004::describe(), "content"},
        {sysCmd::SCMD9005::describe(), "a_type b_value"},
        {sysCmd::SCMD9011::describe(), "a_noticeStr"},
        {sysCmd::SCMD4300::describe(), "a_type b_Content c_other"},
        {sysCmd::SCMD4301::describe(), "a_type b_arg c_content"},
        // Digits before upper case before "_" before lower case; a prefix first.
        {testmsg::Ordered::describe(), "B_upper b_lower c1_buffUniqueId c_remainTime d1_guildName d_guildContent type value"},
        {testmsg::Bits::describe(), "a_four b_two c_one d_byte e_one"},
        {testmsg::Derived::describe(), "a_own b_base c_own"},
    };
    // Checks three views of one table against each other: the list of names, the lookup by name,
    // and the object the table makes.
    for (auto& c : cases) {
        EXPECT_EQ(joined(c.info.fieldNames()), c.order) << c.info.name();
        // The same index finds each field by name, base class's included.
        for (const FieldInfo* f : c.info.wireOrder()) EXPECT_EQ(c.info.find(f->name), f) << f->name;
        // Lookup needs the full name. "a_" is a prefix of many of the names above and still must
        // find nothing.
        EXPECT_EQ(c.info.find("a_"), nullptr);
        // The made object has to report the name of the table that made it, which ties factory and
        // table to the same class.
        EXPECT_EQ(c.info.make()->className(), c.info.name());
    }
}

TEST(MessageDeclarations, ConstructorsGiveTheListedDefaults) {
    loginCmd::CCMD100 login;
    // A text field can be unset, which is different from empty: it is encoded as one space, while
    // an empty text is encoded as length 0.
    EXPECT_TRUE(login.a_Account.isNull());
    EXPECT_EQ(login.b_serverId->value, -1);
    EXPECT_EQ(login.c_timeStamp, -1);
    EXPECT_EQ(*login.d_SinKey, "key");
    EXPECT_EQ(login.e_ReConnect->value, 0);
    EXPECT_EQ(login.g_platformId->value, 0);

    loginCmd::SCMD107 invite;
    // Arrays start with one template element that tells the decoder the element type. ASSERT
    // rather than EXPECT stops the test here if the array is empty, before the next line indexes
    // it.
    ASSERT_EQ(invite.k_awardList.size(), 1u);  // the template element names the record type
    EXPECT_NE(invite.k_awardList[0], nullptr);
    EXPECT_TRUE(invite.a_InviteCode.isNull());

    testmsg::Tree tree;
    ASSERT_EQ(tree.e_classOnly.size(), 1u);
    EXPECT_EQ(tree.e_classOnly[0], nullptr);  // the class itself
    ASSERT_EQ(tree.c_shorts.size(), 1u);
    // The template's size of 16 is the width in bits, which is what makes the encoder write such
    // an element in two bytes.
    EXPECT_EQ(tree.c_shorts[0].size, 16);

    sysCmd::SCMD9002 error;
    // The field itself is null, so reading through it throws. The cast to void only discards the
    // value, as the throw is all that matters.
    EXPECT_THROW((void)error.a_ErrCode->value, runtime::TypeError);  // null, as the runtime's reference
}

TEST(MessageCodec, WritesTheWorkedExamplesByteForByte) {
    auto m9006 = std::make_shared<sysCmd::CCMD9006>();
    m9006->type = Int16(7);
    m9006->value = 1;
    // Numbers go out with the high byte first and with no names, tags or padding between fields:
    // type 7 in two bytes, then value 1 in four.
    EXPECT_EQ(encode(m9006), (Bytes{0x00, 0x07, 0x00, 0x00, 0x00, 0x01}));

    // The check message: an Int8 holding 0.
    EXPECT_EQ(encode(Int8(0)), (Bytes{0x00}));

    // The login as constructed: unset texts go out as one space.
    EXPECT_EQ(encode(std::make_shared<loginCmd::CCMD100>()),
              (Bytes{0x00, 0x01, 0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x03, 'k', 'e', 'y', 0x00, 0x00, 0x01,
                     0x20, 0x00, 0x00, 0x00, 0x01, 0x20}));
    // The device report as constructed: seven empty texts, a 0 byte, an empty text.
    EXPECT_EQ(encode(std::make_shared<loginCmd::CCMD101>()),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0, 0}));
}

// Bare values are encoded like a field of the same type, with no wrapper around them, and an empty
// body gives no bytes at all. Int16 keeps the low 16 bits, so 0x12345 becomes 23 45. A text's
// length counts UTF-8 bytes and not characters, hence 3 for the single character here.
TEST(MessageCodec, WritesBareValuesAndEdgeValues) {
    struct Case {
        const char* what;
        MessageBody body;
        Bytes expected;
    } cases[] = {
        {"nothing", MessageBody(), {}},
        {"int", MessageBody(int32_t(-2)), {0xFF, 0xFF, 0xFF, 0xFE}},
        {"uint", MessageBody(uint32_t(0x80000001u)), {0x80, 0x00, 0x00, 0x01}},
        {"text", MessageBody("ab"), {0x00, 0x02, 'a', 'b'}},
        {"utf-8 text", MessageBody("\xE4\xBD\xA0"), {0x00, 0x03, 0xE4, 0xBD, 0xA0}},
        {"Int16 keeps the low bits", MessageBody(Int16(0x12345)), {0x23, 0x45}},
        {"Int8 keeps the low bits", MessageBody(Int8(-1)), {0xFF}},
        {"Int32", MessageBody(Int32(-2)), {0xFF, 0xFF, 0xFF, 0xFE}},
    };
    for (auto& c : cases) EXPECT_EQ(encode(c.body), c.expected) << c.what;

    // Empty versus unset text of the bug report.
    auto report = std::make_shared<sysCmd::CCMD9010>();
    // Three cases side by side: b_content is "x" (00 01 78), c_tel is set but empty (00 00), and
    // d_qq is left unset (00 01 20). Treating unset as empty would shorten the body by one byte.
    report->a_type = Int8(0);
    report->b_content = std::string("x");
    report->c_tel = std::string("");
    EXPECT_EQ(encode(report), (Bytes{0x00, 0x00, 0x01, 'x', 0x00, 0x00, 0x00, 0x01, 0x20}));

    auto tree = std::make_shared<testmsg::Tree>();
    // The constructor's template branch has to be cleared, or it would be written as a real
    // element. e_classOnly is deliberately left with its single template: it counts as one
    // element, yet the class reference contributes no bytes.
    tree->a_branches.clear();
    tree->b_ints = {1, -1};
    tree->c_shorts = {Int16(258)};  // written in its width
    tree->d_texts = {"a"};
    tree->f_u = 0xFFFFFFFFu;
    tree->g_n = std::nan("");  // NaN goes out as 0
    EXPECT_EQ(encode(tree), (Bytes{0x00, 0x00,                                               // a_branches
                                   0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF,  // b_ints
                                   0x00, 0x01, 0x01, 0x02,                                   // c_shorts
                                   0x00, 0x01, 0x00, 0x01, 'a',                              // d_texts
                                   0x00, 0x01,                                               // e_classOnly: the class writes nothing
                                   0xFF, 0xFF, 0xFF, 0xFF,                                   // f_u
                                   0x00, 0x00, 0x00, 0x00}));                                // g_n
    // The number is sent as a four-byte IEEE 754 float, so 1.5 becomes 3F C0 00 00. Being the last
    // field, it is found in the final four bytes.
    tree->g_n = 1.5;
    Bytes withNumber = encode(tree);
    EXPECT_EQ(Bytes(withNumber.end() - 4, withNumber.end()), (Bytes{0x3F, 0xC0, 0x00, 0x00}));
}

TEST(MessageCodec, UnsetBitWidthFieldGoesOutAsZeroAndIsReported) {
    // Static storage lets the lambda write here without capturing anything, and keeps the string
    // alive for as long as the reporter is installed.
    static std::string reported;
    MessageCodec::setUnsetFieldReporter([](const char* cls, std::string_view field) {
        reported = std::string(cls) + "." + std::string(field);
    });
    // Only value is set, so type is still null. It goes out as 00 00 in its full width, which
    // keeps the following field in position, and the reporter receives the class and field name.
    auto m = std::make_shared<sysCmd::CCMD9006>();
    m->value = 3;
    EXPECT_EQ(encode(m), (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x03}));
    EXPECT_EQ(reported, "CCMD9006.type");
    // The reporter outlives this test unless it is removed. The checks above are EXPECTs, which
    // carry on after a failure, so this line is still reached then.
    MessageCodec::setUnsetFieldReporter(nullptr);
}

TEST(MessageCodec, RefusesWhatAFrameCannotCarry) {
    auto m = std::make_shared<loginCmd::CCMD108>();
    // A text's length has 16 bits, so 65535 bytes is the longest that fits. One more would wrap to
    // length 0, hence a throw instead of a wrong body.
    m->a_inviteCode = std::string(65536, 'x');
    Bytes out;
    EXPECT_THROW(MessageCodec::encode(m, out), runtime::RangeError);
    m->a_inviteCode = std::string(65535, 'x');
    EXPECT_NO_THROW(MessageCodec::encode(m, out));

    auto tree = std::make_shared<testmsg::Tree>();
    // Array counts are signed 16-bit numbers, so the limit is 32767 elements, half of what a text
    // length allows. 32768 would be read back as -32768.
    tree->b_ints.assign(32768, 0);
    EXPECT_THROW(MessageCodec::encode(tree, out), runtime::RangeError);
}

TEST(MessageCodec, ReadsTheWorkedExample) {
    auto m = decode<sysCmd::SCMD9002>({0x00, 0x78, 0x00, 0x03, 'a', 'b', 'c'});
    EXPECT_EQ(m->a_ErrCode->value, 120);
    EXPECT_EQ(*m->b_Content, "abc");
}

TEST(MessageCodec, ReadsSignedAndUnsignedWidths) {
    // The same bytes mean different things by field type: FF in b_sex gives -1, while FF FF FF FF
    // in d_currExp gives 4294967295, because that field is unsigned.
    auto m = decode<loginCmd::SCMD101>({0x00, 0x00,                 // a_userName ""
                                        0xFF,                       // b_sex -1
                                        0x80, 0x00,                 // c_level -32768
                                        0xFF, 0xFF, 0xFF, 0xFF,     // d_currExp
                                        0x00, 0x00, 0x00, 0x02,     // e_totalExp
                                        0x7F, 0xFF,                 // f_headIcon
                                        0x00, 0x01,                 // g_creatCfg
                                        0x01});                     // h_isBattle
    EXPECT_EQ(*m->a_userName, "");
    EXPECT_EQ(m->b_sex->value, -1);
    EXPECT_EQ(m->c_level->value, -32768);
    EXPECT_EQ(m->d_currExp, 4294967295u);
    EXPECT_EQ(m->e_totalExp, 2u);
    EXPECT_EQ(m->f_headIcon->value, 32767);
    EXPECT_EQ(m->h_isBattle->value, 1);
}

TEST(MessageCodec, ABodyThatEndsBeforeAFieldLeavesTheRestAtTheirDefaults) {
    MessageCodec::DecodeResult r;
    // The body stops exactly between two fields. That counts as a short record and not as
    // malformed: 00 78 gives 120, and b_Content stays null as constructed.
    auto m = decode<sysCmd::SCMD9002>({0x00, 0x78}, &r);
    EXPECT_FALSE(r.malformed);
    EXPECT_EQ(r.shortRecords, 1u);
    EXPECT_EQ(m->a_ErrCode->value, 120);
    EXPECT_TRUE(m->b_Content.isNull());

    auto login = decode<loginCmd::SCMD100>({0x03}, &r);
    EXPECT_EQ(login->a_state->value, 3);
    EXPECT_EQ(login->b_userId->value, 0);  // constructor value
    EXPECT_EQ(*login->c_suid, "");

    // Ended before the array: the template element stays.
    auto invite = decode<loginCmd::SCMD107>({0x00, 0x00}, &r);
    EXPECT_EQ(invite->k_awardList.size(), 1u);

    // So in an array element, whose arrays the decoder fills without making
    // their templates first: one that ends early has them as a fresh one does.
    // Only the last element can end early: the body ends in it.
    const std::string freshTree = testsupport::renderValues(testmsg::Tree(), testsupport::Depth::Shallow);
    EXPECT_EQ(freshTree,
              "a_branches=[new Branch] b_ints=[0] c_shorts=[0] d_texts=[\"\"] e_classOnly=[Leaf] f_u=0 g_n=0");
    // One tree with no branches and the ints [9], then the body ends.
    auto forest = decode<testmsg::Forest>({0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09}, &r);
    EXPECT_FALSE(r.malformed) << r.problem;
    ASSERT_EQ(forest->a_trees.size(), 1u);
    EXPECT_EQ(testsupport::renderValues(*forest->a_trees[0], testsupport::Depth::Shallow),
              "a_branches=[] b_ints=[9] c_shorts=[0] d_texts=[\"\"] e_classOnly=[Leaf] f_u=0 g_n=0");
    // Two branches, the second ending after its number: its leaves get their
    // template back.
    auto tree = decode<testmsg::Tree>({0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08}, &r);
    EXPECT_FALSE(r.malformed) << r.problem;
    ASSERT_EQ(tree->a_branches.size(), 2u);
    EXPECT_TRUE(tree->a_branches[0]->b_leaves.empty());
    EXPECT_EQ(tree->a_branches[1]->a_n, 8);
    EXPECT_EQ(tree->a_branches[1]->b_leaves.size(), 1u);
    EXPECT_EQ(tree->b_ints, std::vector<int32_t>{0}) << "the tree's later arrays get theirs too";
}

TEST(MessageCodec, ReportsSurplusBytes) {
    MessageCodec::DecodeResult r;
    // Extra bytes after the last field are no error. They show only in consumed being 2 while the
    // body has 4 bytes, so a caller who cares has to compare the two.
    decode<sysCmd::SCMD9003>({0x00, 0x01, 0xAA, 0xBB}, &r);
    EXPECT_FALSE(r.malformed);
    EXPECT_EQ(r.consumed, 2u);
}

TEST(MessageCodec, ReadsArraysOfEveryKind) {
    // An Int16 array element is read as two 32-bit numbers, size and then value, although the
    // encoder writes it in its own width of two bytes. This body is therefore written by hand and
    // could not come from encoding a tree.
    Bytes body = {
        0x00, 0x02,                                            // a_branches: 2
        0x00, 0x00, 0x00, 0x07, 0x00, 0x01, 0x00, 0x05, 0x00, 0x01, 'x',  //   n 7, leaves [ (5,"x") ]
        0x00, 0x00, 0x00, 0x08, 0xFF, 0xFF,                    //   n 8, leaves: count -1 -> none
        0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00,  // b_ints [1, INT_MIN]
        0x00, 0x01, 0x00, 0x00, 0x00, 0x10, 0xFF, 0xFF, 0xFF, 0xFE,  // c_shorts: size 16, value -2 (8 bytes each)
        0x00, 0x02, 0x00, 0x01, 'a', 0x00, 0x00,               // d_texts ["a", ""]
        0x00, 0x00,                                            // e_classOnly: empty
        0x00, 0x00, 0x00, 0x09,                                // f_u
        0x3F, 0xC0, 0x00, 0x00,                                // g_n 1.5
    };
    MessageCodec::DecodeResult r;
    auto t = decode<testmsg::Tree>(body, &r);
    ASSERT_FALSE(r.malformed) << r.problem;
    // Equality with the body size shows that each array took exactly its own bytes. A wrong
    // element width would shift whatever follows it.
    EXPECT_EQ(r.consumed, body.size());
    ASSERT_EQ(t->a_branches.size(), 2u);
    EXPECT_EQ(t->a_branches[0]->a_n, 7);
    ASSERT_EQ(t->a_branches[0]->b_leaves.size(), 1u);
    EXPECT_EQ(t->a_branches[0]->b_leaves[0]->a_id->value, 5);
    EXPECT_EQ(*t->a_branches[0]->b_leaves[0]->b_name, "x");
    EXPECT_TRUE(t->a_branches[1]->b_leaves.empty());  // template removed, nothing added
    EXPECT_EQ(t->b_ints, (std::vector<int32_t>{1, INT32_MIN}));
    ASSERT_EQ(t->c_shorts.size(), 1u);
    EXPECT_EQ(t->c_shorts[0].size, 16);
    EXPECT_EQ(t->c_shorts[0].value, -2);
    EXPECT_EQ(t->d_texts, (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(t->e_classOnly.empty());
    EXPECT_EQ(t->f_u, 9u);
    EXPECT_EQ(t->g_n, 1.5);

    // The invitation list with its records.
    auto invite = decode<loginCmd::SCMD107>({0x00, 0x02, 'A', 'B', 0, 0, 0, 3, 0, 0, 0, 4, 1, 2, 3, 4, 5, 6, 7,
                                             0x00, 0x01, 0, 0, 0, 9, 0x00, 0x01, 'n', 0, 0, 0, 50});
    EXPECT_EQ(*invite->a_InviteCode, "AB");
    EXPECT_EQ(invite->j_inviteCodeAwardState->value, 7);
    ASSERT_EQ(invite->k_awardList.size(), 1u);
    EXPECT_EQ(invite->k_awardList[0]->a_userId->value, 9);
    EXPECT_EQ(*invite->k_awardList[0]->b_userName, "n");
    EXPECT_EQ(invite->k_awardList[0]->c_diamondNum->value, 50);
}

TEST(MessageCodec, ReadsBitFieldsSharingBytes) {
    // Widths 4, 2, 1, then an Int8, then 1: the Int8 ends the shared byte.
    auto m = decode<testmsg::Bits>({0x9A, 0xFF, 0x80});
    // Bit fields are taken from the high end of the byte. 9A is 1001 1010, giving 1001 = 9, then
    // 10 = 2, then 1, and the last bit is left over. d_byte starts on the next byte, and e_one
    // takes the top bit of 80.
    EXPECT_EQ(m->a_four->value, 9);
    EXPECT_EQ(m->b_two->value, 2);
    EXPECT_EQ(m->c_one->value, 1);
    EXPECT_EQ(m->d_byte->value, -1);
    EXPECT_EQ(m->e_one->value, 1);

    // The last byte's fields are read even though no byte follows it.
    MessageCodec::DecodeResult r;
    auto tail = decode<testmsg::Bits>({0x9A}, &r);
    EXPECT_EQ(tail->a_four->value, 9);
    EXPECT_EQ(tail->b_two->value, 2);
    EXPECT_EQ(tail->c_one->value, 1);
    // d_byte has no byte left, so it stays null and the record counts as short, just as when a
    // body ends between ordinary fields.
    EXPECT_TRUE(tail->d_byte.isNull());
    EXPECT_EQ(r.shortRecords, 1u);
}

TEST(MessageCodec, MalformedBodiesStopWithoutReadingOutOfBounds) {
    struct Case {
        const char* what;
        Bytes body;
    } cases[] = {
        {"ends inside an Int16", {0x00}},
        {"text longer than the body", {0x00, 0x01, 0x00, 0x05, 'a', 'b'}},
        {"text length cut", {0x00, 0x01, 0x00}},
    };
    // These bodies end inside a value, unlike those ending between fields, so they are malformed.
    // Bytes claimed by a length but not present must not be counted as consumed.
    for (auto& c : cases) {
        MessageCodec::DecodeResult r;
        decode<sysCmd::SCMD9002>(c.body, &r);
        EXPECT_TRUE(r.malformed) << c.what;
        EXPECT_LE(r.consumed, c.body.size()) << c.what;
    }
    // Counts beyond what remains are refused before anything is allocated.
    Bytes byteEach = {0x00, 0x40};  // 64 branches in 66 bytes: 11 of 6 bytes
    // Leaves 66 bytes after the count. A branch takes at least 6, four for its number and two for
    // its leaf count, so only 11 fit although 64 are announced. A check of one byte per element
    // would let this through.
    byteEach.resize(2 + 66, 0);
    struct ArrayCase {
        const char* what;
        Bytes body;
    } arrays[] = {
        {"ints", {0x00, 0x00, 0x7F, 0xFF, 0, 0, 0, 1}},
        {"records", {0x7F, 0xFF, 0x00}},
        {"Int16 objects cut inside", {0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}},
        // Elements before the last need their whole width: a branch (6 bytes)
        // and a second one the body has no byte for.
        {"records short of a byte", {0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00}},
        // A count a byte per element would allow (the frame that once took a gigabyte).
        {"records of a byte each", byteEach},
        {"Int16 objects of a byte each", {0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0, 0, 0, 0x10, 0, 0, 0, 1, 0, 0, 0, 0}},
    };
    for (auto& c : arrays) {
        MessageCodec::DecodeResult r;
        auto t = decode<testmsg::Tree>(c.body, &r);
        EXPECT_TRUE(r.malformed) << c.what;
        // Capacity is checked and not size, because memory reserved for a refused count would
        // remain visible here even if no element was added.
        EXPECT_LT(t->a_branches.capacity(), 100u) << c.what;
        EXPECT_LT(t->b_ints.capacity(), 100u) << c.what;
    }
    // Elements without fields need no bytes: the count alone is read.
    MessageCodec::DecodeResult r;
    auto empties = decode<testmsg::EmptyList>({0x00, 0x03}, &r);
    EXPECT_FALSE(r.malformed);
    // Three elements from a two-byte body: the check of the count against the remaining bytes has
    // to allow a minimum width of zero.
    EXPECT_EQ(empties->a_list.size(), 3u);
}

TEST(MessageCodec, RoundTripsThroughTheSameDeclarations) {
    auto m = std::make_shared<loginCmd::CCMD102>();
    m->a_serverId = Int16(12);
    // Characters outside ASCII test that length and content are both handled as bytes on the way
    // out and back.
    m->b_userName = std::string("名字");
    m->c_sex = Int8(2);
    m->d_invite = std::string("");
    m->m_role_cfg = Int16(3);
    Bytes bytes = encode(m);
    MessageCodec::DecodeResult r;
    auto back = decode<loginCmd::CCMD102>(bytes, &r);
    EXPECT_EQ(r.consumed, bytes.size());
    EXPECT_EQ(back->a_serverId->value, 12);
    EXPECT_EQ(*back->b_userName, "名字");
    EXPECT_EQ(back->c_sex->value, 2);
    // This field was not touched before encoding. It returns as "" because the constructor gives
    // it an empty text; an unset one would have come back as a single space.
    EXPECT_EQ(*back->e_mobileSys, "");
    EXPECT_EQ(back->l_platformID->value, 0);
    EXPECT_EQ(back->m_role_cfg->value, 3);
}

// The socket's decoding makes the object without the templates its body replaces;
// what handlers receive must be what decoding a constructed object gives, whole,
// cut short or malformed.
TEST(MessageCodec, ANewObjectDecodesAsAConstructedOne) {
    // The first line is 13 bytes: the count, the number 7, the leaf count and one leaf (5, "x").
    // The cuts at 13 and 6 below rely on this layout, so changing these bytes means changing those
    // offsets.
    const Bytes tree = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x01, 0x00, 0x05, 0x00, 0x01, 'x',  // one branch
        0x00, 0x01, 0x00, 0x00, 0x00, 0x02,                                          // b_ints [2]
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,                  // three empty, f_u 1
        0x3F, 0xC0, 0x00, 0x00,                                                      // g_n 1.5
    };
    struct Case {
        const char* name;
        const ClassInfo& info;
        Bytes body;
    };
    // Cutting at 13 ends the body before b_ints. Cutting at 6 leaves just the branch count and the
    // number 7, so the branch ends before its leaf count. The count of 9 ints with one byte left
    // and the two trees in four bytes cover counts the body cannot satisfy.
    const Case cases[] = {
        {"whole tree", testmsg::Tree::describe(), tree},
        {"tree ending after its branches", testmsg::Tree::describe(), Bytes(tree.begin(), tree.begin() + 13)},
        {"tree ending inside a branch's leaves", testmsg::Tree::describe(), Bytes(tree.begin(), tree.begin() + 6)},
        {"tree with a count beyond the body", testmsg::Tree::describe(), {0x00, 0x00, 0x00, 0x09, 0x00}},
        {"forest ending in its tree", testmsg::Forest::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09}},
        {"tree ending in its second branch", testmsg::Tree::describe(),
         {0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08}},
        {"forest with more trees than bytes", testmsg::Forest::describe(), {0x00, 0x02, 0x00, 0x00, 0x00, 0x00}},
        {"invitation ending before its list", loginCmd::SCMD107::describe(), {0x00, 0x00}},
        {"error text", sysCmd::SCMD9002::describe(), {0x00, 0x78, 0x00, 0x02, 'n', 'o'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto constructed = c.info.make();
        // Decoding onto an object from make() is the reference. decodeNew gets the same bytes but
        // builds its own object, so any difference comes from how that object was made.
        const MessageCodec::DecodeResult want = MessageCodec::decode(*constructed, c.body.data(), c.body.size());
        MessageCodec::DecodeResult got;
        auto made = MessageCodec::decodeNew(c.info, c.body.data(), c.body.size(), got);
        EXPECT_EQ(got.malformed, want.malformed);
        EXPECT_EQ(got.consumed, want.consumed);
        EXPECT_EQ(got.shortRecords, want.shortRecords);
        // For a malformed body only the result numbers have to agree. The objects' contents are
        // left uncompared, and made is not dereferenced.
        if (!want.malformed) { EXPECT_EQ(testsupport::renderValues(*made), testsupport::renderValues(*constructed)); }
    }
    // Later objects get their templates again.
    EXPECT_EQ(loginCmd::SCMD107().k_awardList.size(), 1u);
}
