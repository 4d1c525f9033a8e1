// The trial model: the table's rows, the open bosses, the counters, the try
// state and what each change announces on the bus.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/model/BossTestMessage.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/Singletons.h"

namespace bosstest {
namespace {

using Module::bosstest::model::BossConstVo;
using Module::bosstest::model::BossProxy;
using Module::bosstest::model::BossTestMessage;

// Flattens one record into a line, so whole tables compare as strings and a failed check prints
// readable rows. The quotes keep an empty text id visible: a row that gives nothing but bossLevel
// 5 reads "0 '' '' L5 M0 0,0,0,0".
std::string describe(const BossConstVo& vo) {
    return std::to_string(vo.cardId) + " '" + vo.bossId + "' '" + vo.headId + "' L" + std::to_string(vo.level) + " M" +
           std::to_string(vo.mapId) + " " + std::to_string(vo.goodsId1) + "," + std::to_string(vo.goodsId2) + "," +
           std::to_string(vo.goodsId3) + "," + std::to_string(vo.goodsId4);
}

// One entry of the open-boss list with just the boss id set. It is a shared pointer because
// updateList takes a list of them, which lets a case put a nullptr between two real entries.
std::shared_ptr<Socket::bosstest::SCMD2006> open(int32_t id) {
    auto m = std::make_shared<Socket::bosstest::SCMD2006>();
    m->a_bossId = Socket::Int16(id);
    return m;
}

// Works on the BossProxy singleton directly, with no window and no connection: parse() fills the
// table from a literal and `events` collects what the model announces.
class BossModel : public ::testing::Test {
protected:
    void SetUp() override {
        using ::common::Events::GameDispatcher;
        for (const char* type : {BossTestMessage::bossTestUpdateList, BossTestMessage::addBossTest,
                                 BossTestMessage::bossTestWarInfoUpdate}) {
            const std::string name = type;
            // `name` is captured by value because the loop's string is gone after its pass, while
            // the listener lives on in mSubs.
            mSubs += GameDispatcher::addNotify(name, runtime::Listener([this, name](::common::Events::ParamEvent* e) {
                                                   std::string line = name;
                                                   // A map payload is written pair by pair as "
                                                   // key=value", any other non-null payload as its
                                                   // text, and a null one adds nothing. That gives
                                                   // "bossTestWarInfoUpdate consume=30 times=2",
                                                   // "addBossTest 12" and plain "bossTestUpdateList".
                                                   if (auto map = e->param.getMap())
                                                       for (const auto& [k, v] : *map)
                                                           line += " " + k + "=" + v.toString();
                                                   else if (!e->param.isNullish())
                                                       line += " " + e->param.toString();
                                                   events.push_back(line);
                                               }));
        }
    }
    void TearDown() override {
        // The listeners hold `this` and write to `events`, so they go before the singletons are
        // ended.
        mSubs.clear();
        velmora::testing::endAllSingletons();
    }
    static BossProxy& proxy() { return *BossProxy::instance(); }
    static void parse(const std::string& xml) {
        pugi::xml_document doc;
        // A failed ASSERT leaves parse() only. The calling test goes on with the table as it was
        // and fails on its own checks as well.
        ASSERT_TRUE(doc.load_string(xml.c_str()));
        proxy().parseConfigXml(doc);
    }
    // Keeps the order of bossConstList(), so the expected lines in the tests fix the order of the
    // records too.
    static std::vector<std::string> records() {
        std::vector<std::string> out;
        for (const auto& vo : proxy().bossConstList()) out.push_back(describe(*vo));
        return out;
    }

    std::vector<std::string> events;
    runtime::Subscriptions mSubs;
};

TEST_F(BossModel, TableRowsBecomeRecordsByTheirId) {
    struct Case {
        const char* name;
        std::string xml;
        std::vector<std::string> records;
    };
    const std::vector<Case> cases = {
        {"every attribute",
         R"(<r><boss id="7" bossId="b7" bossIconId="h7" bossLevel="20" mapId="301" goodsId1="1" goodsId2="2" goodsId3="3" goodsId4="4"/></r>)",
         {"7 'b7' 'h7' L20 M301 1,2,3,4"}},
        {"missing attributes read as 0 and empty", R"(<r><x bossLevel="5"/></r>)", {"0 '' '' L5 M0 0,0,0,0"}},
        {"an id that is no number is 0", R"(<r><x id="abc" mapId="9"/></r>)", {"0 '' '' L0 M9 0,0,0,0"}},
        {"the later of two equal ids wins, whatever the element names",
         R"(<r><a id="3" bossLevel="1"/><!-- note --><b id="3" bossLevel="2"/>text</r>)",
         {"3 '' '' L2 M0 0,0,0,0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // parse() adds to the table instead of replacing it, so the rows of the case before would
        // show up in this one's records.
        proxy().bossConst.clear();
        parse(c.xml);
        EXPECT_EQ(records(), c.records);
    }
}

TEST_F(BossModel, ReadingTheTableAgainKeepsWhatItDoesNotName) {
    parse(R"(<r><a id="3" bossLevel="1"/><a id="4" bossLevel="1"/></r>)");
    // The second table names 4 and 5 only: record 3 keeps level 1, record 4 goes from level 1 to
    // 9, and record 5 is new with every other value at its default.
    parse(R"(<r><a id="4" bossLevel="9"/><a id="5"/></r>)");
    EXPECT_EQ(records(),
              (std::vector<std::string>{"3 '' '' L1 M0 0,0,0,0", "4 '' '' L9 M0 0,0,0,0", "5 '' '' L0 M0 0,0,0,0"}));
}

TEST_F(BossModel, OpenBossesAndTheirRecords) {
    // Id 0 has a row on purpose. The case of boss 0 then proves that it is left out for its id and
    // not for want of a record. Boss 12 has no row and covers the opposite case.
    parse(R"(<r><a id="3"/><a id="7"/><a id="0"/></r>)");
    struct Case {
        const char* name;
        std::function<void(BossProxy&)> act;
        std::vector<int32_t> open;
        std::vector<int32_t> withRecord;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"a list opens its bosses, nulls skipped",
         [](auto& p) {
             // Sent as 7, null, 3 and expected as 3, 7: getList() gives ascending ids, not the
             // order of arrival.
             p.updateList({open(7), nullptr, open(3)});
         },
         {3, 7},
         {3, 7},
         {"bossTestUpdateList"}},
        {"an empty list changes nothing and still tells",
         [](auto& p) { p.updateList({}); },
         {},
         {},
         {"bossTestUpdateList"}},
        {"a later list never closes a boss",
         [](auto& p) {
             // Two lists in a row give two announcements, and boss 7 stays open although the
             // second list does not name it.
             p.updateList({open(7)});
             p.updateList({open(3)});
         },
         {3, 7},
         {3, 7},
         {"bossTestUpdateList", "bossTestUpdateList"}},
        {"boss 0 never counts as open", [](auto& p) { p.addBoss(0); }, {}, {}, {"addBossTest 0"}},
        {"an open boss without a record is listed without one",
         [](auto& p) { p.addBoss(12); },
         {12},
         {},
         {"addBossTest 12"}},
        {"closing tells nobody",
         [](auto& p) {
             // Written straight into the list, since addBoss would announce the boss and the case
             // expects no event at all. Closing 99, which was never open, has to pass just as
             // quietly.
             p.list[3] = 3;
             p.delBoss(3);
             p.delBoss(99);
         },
         {},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the open bosses and leaves the table parsed above in place, so one table serves
        // all cases. The events are cleared after it, so that only the case's own action is
        // counted.
        proxy().dispose();
        events.clear();
        c.act(proxy());
        EXPECT_EQ(proxy().getList(), c.open);
        // Asks for a fixed set of ids, among them 0, 12 and 99, which must come back null: a
        // record is handed out only for a boss that is open and has a row.
        std::vector<int32_t> withRecord;
        for (int32_t id : {0, 3, 7, 12, 99})
            if (auto vo = proxy().getBossConstVo(id)) withRecord.push_back(vo->cardId);
        EXPECT_EQ(withRecord, c.withRecord);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(BossModel, CountersAreToldAndOutliveTheReset) {
    parse(R"(<r><a id="3"/></r>)");
    proxy().addBoss(3);
    // Drops the announcement of addBoss, so the next check sees the counters' event alone.
    events.clear();
    // The order is times 2, total 5, free 1, consume 30, tiLi 44. Only consume and times travel in
    // the event; a listener that wants the rest reads it from the proxy.
    proxy().updateWarInfo(2, 5, 1, 30, 44);
    EXPECT_EQ(events, (std::vector<std::string>{"bossTestWarInfoUpdate consume=30 times=2"}));
    proxy().dispose();
    EXPECT_TRUE(proxy().getList().empty());
    // Null because boss 3 is no longer open. Its row is still there, as the record count at the
    // end of the test shows.
    EXPECT_EQ(proxy().getBossConstVo(3), nullptr);
    EXPECT_EQ(
        std::vector<int32_t>({proxy().times, proxy().totalTimes, proxy().freeTimes, proxy().consume, proxy().tiLi}),
        std::vector<int32_t>({2, 5, 1, 30, 44}));
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(BossModel, TryStateFollowsTheCounters) {
    using State = BossProxy::TryState;
    struct Case {
        int32_t times, total, free;
        State state;
    };
    // The rows fix the order of the rules. A free try comes first, even at 9 tries of 3. Without
    // one, a total of -1 means no limit, so 7 tries are still Paid. Otherwise times must be below
    // total: 2 of 3 is Paid, 5 of 5 is None. The last row shows that not every negative total
    // lifts the limit. In the two extreme rows the difference of the counters does not fit into 32
    // bits.
    const std::vector<Case> cases = {
        {0, 0, 2, State::Free},
        {9, 3, 1, State::Free},
        {7, -1, 0, State::Paid},
        {2, 3, 0, State::Paid},
        {5, 5, 0, State::None},
        {6, 5, 0, State::None},
        {-2147483647, 2147483647, 0, State::Paid},  // no overflow
        {2147483647, -2147483647, 0, State::None},
    };
    for (const auto& c : cases) {
        proxy().updateWarInfo(c.times, c.total, c.free, 0, 0);
        // The counters are printed with a failure because these cases have no names to trace.
        EXPECT_EQ(proxy().tryState(), c.state) << c.times << "/" << c.total << " free " << c.free;
    }
}

TEST_F(BossModel, ASecondInstanceIsRefusedWithTheGameText) {
    // Makes sure that the one permitted instance exists before the constructor is tried again.
    auto first = BossProxy::instance();
    try {
        BossProxy second;
        ADD_FAILURE() << "a second instance was made";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "single instance error ! BossProxy");
    }
    // The refused constructor must leave the registered instance as it was.
    EXPECT_EQ(BossProxy::instance(), first);
}

}  // namespace
}  // namespace bosstest
