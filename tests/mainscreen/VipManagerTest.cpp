// The VIP state against the loopback peer and a 13-row level table: the state,
// the privilege objects filled in place, the table queries, the gift packs, the
// requests and the bus events.
#include <gtest/gtest.h>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/vipCmd/CCMD503.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMD504.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/MGEvents.h"
#include "tests/mainscreen/support/MainScreenEnv.h"
#include "tests/support/ScopedTexts.h"

using common::Events::MGEvents;
using GameBase::vip::model::VipManager;
using GameBase::vip::model::VIPTypeDefine;
namespace vipmsg = Socket::vipCmd;
using Events = std::vector<std::string>;
using Ids = std::vector<uint16_t>;

namespace {

// Talent upgrades by level: level 0 and 1 share theirs, so the next rise after 0 is level 2.
constexpr int32_t kTalents[13] = {1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};

// Level n: stamina cap (type5) 60 + 10n, free stamina (type3) 5n, cap of the
// free stamina (type6) 100 + n, hero exchanges n; level 4 lacks "type1".
std::string levelTable() {
    // Rows run from 0 to 12, so 13 and -1 are the nearest ids without a row. Each attribute gets
    // its own formula, which lets an expectation show which attribute was read: level 3 gives
    // type3 = 15, type5 = 90 and type6 = 103.
    std::string xml = "<root>";
    for (int n = 0; n < 13; ++n) {
        xml += "<item id=\"" + std::to_string(n) + "\" itemId=\"" + std::to_string(900 + n) + "\" vipTitle=\"VIP " +
               std::to_string(n) + "\" talentNum=\"" + std::to_string(kTalents[n]) + "\" yinglingExNum=\"" +
               std::to_string(n) + "\"";
        if (n != 4) xml += " type1=\"" + std::to_string(n + 1) + "\"";
        xml += " type2=\"2\" type3=\"" + std::to_string(5 * n) + "\" type4=\"4\" type5=\"" +
               std::to_string(60 + 10 * n) + "\" type6=\"" + std::to_string(100 + n) +
               "\" type7=\"7\" type8=\"8\" type9=\"9\" type10=\"10\" type11=\"11\" type12=\"12\" type13=\"13\""
               " villageNum=\"17\" yingLingUpNum=\"18\"/>";
    }
    return xml + "</root>";
}

// One record of the current-privilege list in message 500. The type is sent as an Int8, so it has
// to fit in one signed byte.
struct Cur {
    int32_t type, limit, gone;
};
struct Next {
    int32_t type, limit;
};

// Builds the body of message 500. The two charge figures are fixed because one test alone reads
// them. Both lists are cleared before filling, so the body holds just the records passed in, in
// the order given; that order matters when a type occurs twice.
std::shared_ptr<vipmsg::SCMD500> state(int32_t level, std::vector<Cur> cur, std::vector<Next> next = {}) {
    auto m = std::make_shared<vipmsg::SCMD500>();
    m->a_vipLev = Socket::Int8(level);
    m->b_hasCharge = 300;
    m->c_nextLevCharge = 200;
    m->d_curPrivilege.clear();
    m->e_nextPrivilege.clear();
    for (const auto& c : cur) {
        auto r = std::make_shared<vipmsg::SCMDVIPPrivilege>();
        r->a_type = Socket::Int8(c.type);
        r->b_limit = c.limit;
        r->c_gone = c.gone;
        m->d_curPrivilege.push_back(r);
    }
    for (const auto& n : next) {
        auto r = std::make_shared<vipmsg::SCMDNEXTVIPPrivilege>();
        r->a_type = Socket::Int8(n.type);
        r->b_limit = n.limit;
        m->e_nextPrivilege.push_back(r);
    }
    return m;
}

// Packs by level with their bought state (1 to buy, 2 bought).
std::shared_ptr<vipmsg::SCMD501> packs(std::vector<std::pair<int32_t, int32_t>> levels) {
    // The pack id is 5000 plus the level, so a lookup by level (2) cannot be mistaken for a lookup
    // by id (5002).
    auto m = std::make_shared<vipmsg::SCMD501>();
    m->a_awards.clear();
    for (const auto& [level, bought] : levels) {
        auto a = std::make_shared<vipmsg::SCMDVIPAWARD>();
        a->a_id = 5000 + level;
        a->d_lev = Socket::Int8(level);
        a->e_hasBuy = Socket::Int8(bought);
        m->a_awards.push_back(a);
    }
    return m;
}

std::vector<int32_t> idsOf(const std::vector<VipManager::Level>& rows) {
    std::vector<int32_t> ids;
    for (const auto& r : rows) ids.push_back(r->id);
    return ids;
}

std::vector<int32_t> typesOf(const std::vector<VipManager::Privilege>& list) {
    std::vector<int32_t> types;
    for (const auto& p : list) types.push_back(p->type);
    return types;
}

// Fixture that writes the level table first and then takes the manager singleton. Tests feed it
// through serverSends and compare what was raised through takeEvents, whose expected lists are
// exact, so an extra or reordered event fails too.
class Vip : public mainscreentest::MainScreenEnv {
protected:
    void SetUp() override {
        MainScreenEnv::SetUp();
        writeTable(VipManager::TABLE, levelTable());
        vip = VipManager::getInstance();
        listen({MGEvents::EVENT_VIP_CHANGE, MGEvents::EVENT_VIP_LEV_CHANGE, MGEvents::EVENT_VIP_NEXT_AWARD_CHANGE,
                MGEvents::EVENT_VIP_MEMBER_RECORD});
    }
    void TearDown() override {
        // The fixture lets go of its own reference before the singleton is reset, so the next test
        // does not meet this manager's state through a leftover pointer.
        vip.reset();
        VipManager::resetInstance();
        // PLATFORM_NAME is static and the contact-details test changes it; without this line the
        // last channel tried would carry over into later tests.
        GameBase::platform::PlatformSDK::PLATFORM_NAME = 7;
        MainScreenEnv::TearDown();
    }
    std::shared_ptr<VipManager> vip;
};

}  // namespace

TEST_F(Vip, TheLevelTableGivesRowsTitlesAllowancesAndPrivilegeRecordsInAttributeOrder) {
    // Row lookup is exact: ids 12 and 3 have rows, while 13 and -1 answer null instead of the
    // nearest row.
    ASSERT_EQ(vip->getVipLevelById(12)->id, 12);
    EXPECT_EQ(vip->getVipLevelById(13), nullptr);
    EXPECT_EQ(vip->getVipLevelById(-1), nullptr);
    EXPECT_EQ(vip->getVipLevelById(3)->itemId, 903);
    EXPECT_EQ(vip->getVipTitleStr(3), "VIP 3");
    EXPECT_EQ(vip->getVipTitleStr(20), "");
    // Unlike the row lookup, the allowance queries clamp at the top: level 15 answers as level 12
    // does, with 4 talent upgrades and 12 exchanges. A negative level answers 0.
    EXPECT_EQ(vip->getTalentNumById(15), vip->getTalentNumById(12));
    EXPECT_EQ(vip->getYLExchangeNumById(15), 12);
    EXPECT_EQ(vip->getYLExchangeNumById(-2), 0);
    EXPECT_EQ(vip->getNextVipVo(0)->id, 2);  // not level 1: it has no more talent upgrades than level 0
    // The next row is the first higher one with more talent upgrades. Level 5 has 3, levels 6 to 8
    // have 3 as well, and level 9 has 4, so the answer is 9. At level 12 or beyond nothing higher
    // exists and the answer is null.
    EXPECT_EQ(vip->getNextVipVo(5)->id, 9);
    EXPECT_EQ(vip->getNextVipVo(12), nullptr);
    EXPECT_EQ(vip->getNextVipVo(15), nullptr);

    // The attribute number is not the privilege type: type3 (20 at level 4) becomes type 10, type6
    // (104) becomes type 11, and type7 becomes type 6. The records of talentNum and yinglingExNum
    // come after those of type1 to type13, although both attributes stand earlier in the XML.
    std::vector<std::pair<int32_t, int32_t>> records;  // (type, limit) of level 4
    for (const auto& r : vip->getVipLevelById(4)->privilegesArr) records.emplace_back(r->a_type->value, r->b_limit);
    EXPECT_EQ(records, (std::vector<std::pair<int32_t, int32_t>>{{1, 0},  // attribute missing
                                                                 {2, 2},
                                                                 {10, 20},
                                                                 {4, 4},
                                                                 {5, 100},
                                                                 {11, 104},
                                                                 {6, 7},
                                                                 {8, 8},
                                                                 {9, 9},
                                                                 {12, 10},
                                                                 {13, 11},
                                                                 {14, 12},
                                                                 {15, 13},
                                                                 {16, 2},
                                                                 {17, 17},
                                                                 {18, 18},
                                                                 {19, 4}}));
}

TEST_F(Vip, StaminaLimitsFollowTheHeldLevelsRowAndAnswerZeroBeyondTheTable) {
    // Levels 13 and 40 have no row. The stamina queries then answer 0 and do not clamp to level
    // 12, which sets them apart from the talent and exchange queries.
    struct Case {
        int32_t level;
        int32_t power, daily, max;
    } cases[] = {{0, 60, 0, 100}, {3, 90, 15, 103}, {12, 180, 60, 112}, {13, 0, 0, 0}, {40, 0, 0, 0}};
    for (const auto& c : cases) {
        serverSends(500, state(c.level, {}));
        EXPECT_EQ(vip->getPowerLimit(), c.power) << c.level;
        EXPECT_EQ(vip->getDailyAwardPower(), c.daily) << c.level;
        EXPECT_EQ(vip->getMaxPowerLimit(), c.max) << c.level;
    }
}

TEST_F(Vip, PrivilegeObjectsAreFilledInPlaceAndKeptWhenAStateLacksTheirType) {
    // Before the first state arrives the queries must already be callable: level 0, no privilege
    // object, and a used count of 0.
    EXPECT_FALSE(vip->hasInit());
    EXPECT_EQ(vip->vipLev(), 0);
    EXPECT_EQ(vip->getCurPrivilegeByType(5), nullptr);
    EXPECT_EQ(vip->getHasGoneByYpe(2), 0);

    // Type 2 is sent twice with different numbers, which separates the two readers: the privilege
    // object ends with the last record (7, 2), while getHasGoneByYpe answers from the first (1).
    // Type 4 has a limit of 0, so it gets an object but no place in the list.
    serverSends(500, state(3, {{5, 90, 0}, {4, 0, 0}, {2, 3, 1}, {2, 7, 2}}, {{5, 100}, {2, 9}}));
    EXPECT_EQ(takeEvents(), Events{MGEvents::EVENT_VIP_CHANGE}) << "the first state is the level held, no rise";
    EXPECT_TRUE(vip->hasInit());
    EXPECT_EQ(vip->vipLev(), 3);
    EXPECT_EQ(vip->hasCharge(), 300);
    EXPECT_EQ(vip->nextLevCharge(), 200);

    auto gold = vip->getCurPrivilegeByType(2);
    EXPECT_EQ(std::make_tuple(gold->canUse, gold->type, gold->limit, gold->gone), std::make_tuple(true, 2, 7, 2))
        << "the later record of a type wins";
    EXPECT_EQ(vip->getHasGoneByYpe(2), 1) << "the first record of the type";
    EXPECT_EQ(vip->getCurPrivilegeByType(4)->limit, 0);
    EXPECT_EQ(typesOf(vip->curPrivileges()), (std::vector<int32_t>{5, 2})) << "a limit of 0 is left out";
    auto next = vip->getNextPrivilegeByType(5);
    EXPECT_EQ(std::make_tuple(next->canUse, next->limit), std::make_tuple(false, 100));
    EXPECT_EQ(typesOf(vip->nextPrivileges()), (std::vector<int32_t>{5, 2}));

    // This state has no record of type 2. The object and its list entry stay with the old limit of
    // 7, but getHasGoneByYpe looks at the latest message and so drops to 0.
    serverSends(500, state(3, {{5, 95, 0}}));
    EXPECT_EQ(takeEvents(), Events{MGEvents::EVENT_VIP_CHANGE}) << "no level rise";
    EXPECT_EQ(vip->getCurPrivilegeByType(2), gold);
    EXPECT_EQ(gold->limit, 7);
    EXPECT_EQ(vip->getCurPrivilegeByType(5)->limit, 95);
    EXPECT_EQ(typesOf(vip->curPrivileges()), (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(vip->getHasGoneByYpe(2), 0);

    // The level falls from 3 to 2 and then rises to 4. Just the rise adds the level event, and it
    // comes after the general change event.
    serverSends(500, state(2, {}));
    EXPECT_EQ(takeEvents(), Events{MGEvents::EVENT_VIP_CHANGE}) << "a lower level is no rise";
    serverSends(500, state(4, {}));
    EXPECT_EQ(takeEvents(), (Events{MGEvents::EVENT_VIP_CHANGE, MGEvents::EVENT_VIP_LEV_CHANGE}));

    // dispose clears the numbers inside the objects, so a holder such as `gold` sees zeros at
    // once, yet canUse stays true. Lookups answer null until a new state arrives, and that state
    // fills the same object again.
    vip->dispose();
    EXPECT_FALSE(vip->hasInit());
    EXPECT_EQ(vip->getCurPrivilegeByType(2), nullptr);
    EXPECT_EQ(std::make_tuple(gold->canUse, gold->type, gold->limit, gold->gone), std::make_tuple(true, 0, 0, 0));
    serverSends(500, state(1, {{2, 4, 0}}));
    EXPECT_EQ(takeEvents(), Events{MGEvents::EVENT_VIP_CHANGE}) << "a login's first state is no rise";
    EXPECT_EQ(vip->getCurPrivilegeByType(2), gold) << "the same object after the reset";
    EXPECT_EQ(gold->limit, 4);
}

// A state of the most records a message may carry, spread over many types with
// some records missing, as a hostile server may send it: read whole, each type
// from its last record, the lists in order of first appearance.
TEST_F(Vip, AStateWithTheMostRecordsAMessageCarriesIsReadWhole) {
    constexpr int32_t RECORDS = static_cast<int32_t>(Socket::MessageCodec::MAX_ARRAY);
    // 97 fits in an Int8 and shares no factor with 1000, so the missing records, one in each
    // thousand, fall on changing types and not on one type again and again.
    constexpr int32_t TYPES = 97;
    auto m = state(3, {});
    for (int32_t i = 0; i < RECORDS; ++i) {
        if (i % 1000 == 999) {
            m->d_curPrivilege.push_back(nullptr);
            m->e_nextPrivilege.push_back(nullptr);
            continue;
        }
        auto cur = std::make_shared<vipmsg::SCMDVIPPrivilege>();
        // Current types run upward from 1 to 97 and next types downward from 97 to 1, giving the
        // two lists opposite orders of first appearance. The limit i + 1 is never 0, so no type is
        // left out of a list for that reason.
        cur->a_type = Socket::Int8(i % TYPES + 1);
        cur->b_limit = i + 1;
        cur->c_gone = i;
        m->d_curPrivilege.push_back(cur);
        auto next = std::make_shared<vipmsg::SCMDNEXTVIPPrivilege>();
        next->a_type = Socket::Int8(TYPES - i % TYPES);
        next->b_limit = i + 1;
        m->e_nextPrivilege.push_back(next);
    }
    // The message goes straight to the handler and not over the connection, with its null records
    // still in both lists.
    vip->vipInfoChange(m);

    std::vector<int32_t> ascending, descending;
    for (int32_t type = 1; type <= TYPES; ++type) {
        ascending.push_back(type);
        descending.insert(descending.begin(), type);
    }
    EXPECT_EQ(typesOf(vip->curPrivileges()), ascending);
    EXPECT_EQ(typesOf(vip->nextPrivileges()), descending);
    // Finds the highest index whose record has this type. If there were 2000 records, the last
    // index would be 1999, and 1999 % 97 = 59 is type 60. Index 1999 is a missing record, so type
    // 60 takes its numbers from 1902, one round of 97 earlier. One step back is enough, since 1902
    // cannot end in 999 as well.
    for (int32_t type = 1; type <= TYPES; ++type) {
        // The last record of the type (the one at 999 of each thousand is missing).
        int32_t last = (RECORDS - 1) - ((RECORDS - 1) % TYPES - (type - 1) + TYPES) % TYPES;
        if (last % 1000 == 999) last -= TYPES;
        auto cur = vip->getCurPrivilegeByType(type);
        EXPECT_EQ(std::make_tuple(cur->canUse, cur->limit, cur->gone), std::make_tuple(true, last + 1, last)) << type;
        // The first record of a type lies in the first round, at index type - 1, and its gone
        // count equals that index.
        EXPECT_EQ(vip->getHasGoneByYpe(type), type - 1);
        int32_t lastNext = (RECORDS - 1) - ((RECORDS - 1) % TYPES - (TYPES - type) + TYPES) % TYPES;
        if (lastNext % 1000 == 999) lastNext -= TYPES;
        EXPECT_EQ(vip->getNextPrivilegeByType(type)->limit, lastNext + 1) << type;
    }
}

TEST_F(Vip, GiftPacksAndTheRequestsThatAskForThem) {
    // Message 500 is asked for on each call, and 501 just while no packs are held. The second half
    // of the test shows both sides: one request after packs arrived, two again after dispose.
    vip->requstVipInfo();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(takeRequests(), (Ids{500, 501}));

    serverSends(501, packs({{1, 1}, {2, 2}, {3, 1}, {13, 1}}));
    EXPECT_EQ(takeEvents(), Events{MGEvents::EVENT_VIP_NEXT_AWARD_CHANGE});
    // The full list keeps the bought pack of level 2 and the second list drops it. getVipLevelsArr
    // goes on to turn the unbought packs into table rows, so level 13, which has no row,
    // disappears there and leaves 1 and 3.
    EXPECT_EQ(vip->nextVipAwards().size(), 4u);
    EXPECT_EQ(vip->unBuyVipAwards().size(), 3u);
    EXPECT_EQ(vip->getVipAwardsById(2)->a_id, 5002);
    EXPECT_EQ(vip->getVipAwardsById(7), nullptr);
    EXPECT_EQ(idsOf(vip->getVipLevelsArr()), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(vip->nextVipAward()->a_id, 5001) << "level 0 held: the pack of level 1";
    // The next pack is looked up by the held level plus one: 0 gives 5001 and 12 gives 5013, even
    // though the table ends at 12. When a new list replaces the old one and has no level 13, the
    // answer is null.
    serverSends(500, state(12, {}));
    EXPECT_EQ(vip->nextVipAward()->a_id, 5013);
    serverSends(501, packs({{1, 1}}));
    EXPECT_EQ(vip->nextVipAward(), nullptr);

    vip->requstVipInfo();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(takeRequests(), (Ids{500})) << "the packs are held";

    vip->dispose();
    EXPECT_TRUE(vip->nextVipAwards().empty());
    vip->requstVipInfo();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(takeRequests(), (Ids{500, 501}));
}

TEST_F(Vip, TheMemberRecordRequestAndTheContactDetails) {
    // Message 504 raises the member-record event on channels 7 and 14, while 17 and 43 stay
    // silent. The channel is read when the message arrives, so setting it before each send is
    // enough.
    for (int32_t channel : {7, 17, 43, 14}) {
        GameBase::platform::PlatformSDK::PLATFORM_NAME = channel;
        serverSends(504);
        const bool opens = channel != 17 && channel != 43;
        EXPECT_EQ(takeEvents(), opens ? Events{MGEvents::EVENT_VIP_MEMBER_RECORD} : Events{}) << channel;
    }

    // The peer has to be told the layout of 503 before it arrives; the test then reads the fields
    // from the decoded message instead of raw bytes.
    session.peer().knowClientMessage(VipManager::CMD_SAVE_HIGH_VIP_INFO, vipmsg::CCMD503::describe());
    vip->reqSaveHighVIPInfo("12345", "555");
    ASSERT_TRUE(waitForRequests(1));
    auto sent = std::dynamic_pointer_cast<vipmsg::CCMD503>(session.peer().received().back().message);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent->a_qq, "12345");
    EXPECT_EQ(*sent->b_tel, "555");
}

TEST_F(Vip, TypeNamesComeFromTheTextTable) {
    testsupport::ScopedTexts texts({{850, "buy stamina"}, {1836, "exchanges"}, {865, "other"}});
    std::vector<std::string> traces;
    // The handler captures the local `traces` by reference, so the previous handler must be put
    // back before this function ends.
    auto previous = runtime::setTraceHandler([&](const std::string& line) { traces.push_back(line); });
    EXPECT_EQ(VIPTypeDefine::getTypeStr(VIPTypeDefine::BUY_POWER_TYPE), "buy stamina");
    EXPECT_EQ(VIPTypeDefine::getTypeStr(VIPTypeDefine::VIP_PRIVILEGE_YINGLING_EXHANGE), "exchanges");
    EXPECT_TRUE(traces.empty());
    // Type 20 has no name of its own. It answers with text 865 and leaves one trace line that ends
    // in the number.
    EXPECT_EQ(VIPTypeDefine::getTypeStr(20), "other");
    runtime::setTraceHandler(previous);
    EXPECT_EQ(traces, (std::vector<std::string>{"未找到配置的物品id:20"}));
}

TEST_F(Vip, AnUnreadableTableAnswersNothingAndIsReadAgainLater) {
    // The file breaks off inside a tag. The queries must answer null and 0 without throwing, and
    // the same manager must not remember the failure: once the table is whole and the loader
    // replaced, level 0 gives its cap of 60.
    writeTable(VipManager::TABLE, "<root><item id=");
    EXPECT_EQ(vip->getVipLevelById(0), nullptr);
    EXPECT_EQ(vip->getPowerLimit(), 0);
    writeTable(VipManager::TABLE, levelTable());
    GameBase::LoadMgr::FileLoader::resetInstance();
    EXPECT_EQ(vip->getPowerLimit(), 60);
}
