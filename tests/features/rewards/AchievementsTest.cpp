// The achievements: 2900 to 2903 read from their bytes into the model (merge,
// storing order, events, counts, banners, claim success and mismatch), the
// rows the page shows, the claim frame, and the badge counts the module gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"
#include "features/rewards/Module/chengjiu/message/ChengJiuMessage.h"
#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"
#include "features/rewards/Module/chengjiu/request/ChengJiuRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManagerAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageRewardsAsks.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/rewards/support/RewardsEnv.h"
#include "ui/Module/sysTips/tips/Banners.h"

namespace rewardstest {
namespace {

using Module::chengjiu::control::ChengJiuControl;
using Module::chengjiu::message::ChengJiuMessage;
using Module::chengjiu::model::ChengJiuProxy;
using Module::sysTips::tips::ChengjiuTip;
using Strings = std::vector<std::string>;

// The fields in the order in which Wire::record() takes them.
struct Rec {
    int32_t id, index, curr, total, state;
};

// Wire order of 2900: total, current count, number of records, records. The number is taken from
// the vector, so it cannot disagree with what follows.
std::vector<uint8_t> list2900(int32_t total, int32_t curr, const std::vector<Rec>& recs) {
    Wire w;
    w.i16(total).i16(curr).i16(static_cast<int32_t>(recs.size()));
    for (const auto& r : recs) w.record(r.id, r.index, r.curr, r.total, r.state);
    return w.bytes;
}
// 2901 has no total in front, which is why the total of the last 2900 has to survive it.
std::vector<uint8_t> list2901(int32_t curr, const std::vector<Rec>& recs) {
    Wire w;
    w.i16(curr).i16(static_cast<int32_t>(recs.size()));
    for (const auto& r : recs) w.record(r.id, r.index, r.curr, r.total, r.state);
    return w.bytes;
}
// 2902 carries one record and no count.
std::vector<uint8_t> one(const Rec& r) { return Wire().record(r.id, r.index, r.curr, r.total, r.state).bytes; }

// Works on the model without opening a page. Each model event becomes a line of text, so a test
// can compare which events came and in what order.
class Achievements : public RewardsEnv {
protected:
    void SetUp() override {
        RewardsEnv::SetUp();
        if (!ready()) return;
        // 2_1 appears twice to show which row wins, and 3 has only level 4, so that 3_1 is a key
        // without a row.
        table(ChengJiuProxy::TABLE, R"(<item id="1" index="1" des="Win once" stone="10"/>)"
                                    R"(<item id="1" index="2" des="Win twice" stone="20"/>)"
                                    R"(<item id="2" index="1" des="Level 10" stone="30"/>)"
                                    R"(<item id="2" index="1" des="Level 10!" stone="35"/>)"
                                    R"(<item id="3" index="4" des="Rich" stone="40"/>)");
        proxy = ChengJiuProxy::instance();
        // No page is opened in these tests, so the table has to be loaded by hand.
        proxy->loadConstXml(ChengJiuProxy::TABLE);
        ChengJiuControl::instance()->registListener();
        using ::common::Events::GameDispatcher;
        for (const char* type :
             {ChengJiuMessage::chengJiuAddItem, ChengJiuMessage::chengJiuDelItem, ChengJiuMessage::chengJiuItemUpdate,
              ChengJiuMessage::chengJiuUpdateList, ChengJiuMessage::chengJiuUpdateCount}) {
            const std::string name = type;
            // The lambda keeps its own copy of the name and writes to the fixture through this, so
            // the subscription must not outlive the fixture; mSubs holds it until TearDown.
            mSubs += GameDispatcher::addNotify(name, runtime::Listener([this, name](::common::Events::ParamEvent* e) {
                                                   std::string line = name;
                                                   // A numeric parameter, or the "index" entry of a
                                                   // map, is put behind the name. That value is not the
                                                   // level: a record with id 1 at level 2 gives
                                                   // "chengJiuItemUpdate 1". Events with neither stay a
                                                   // bare name.
                                                   if (e->param.isNumeric()) line += " " + e->param.toString();
                                                   if (e->param.getMap())
                                                       line += " " + e->param.getMap()->at("index").toString();
                                                   mEvents.push_back(line);
                                               }));
        }
        frames();
    }
    void TearDown() override {
        // Unsubscribed before the base class tears down, so an event sent during that teardown no
        // longer reaches this fixture.
        mSubs.clear();
        RewardsEnv::TearDown();
    }
    // Returns the lines so far and leaves the list empty, so each call covers only what happened
    // since the last.
    Strings events() { return std::exchange(mEvents, {}); }
    // id:index:curr/total:state of every stored record.
    Strings stored() const {
        Strings out;
        // Keeps the model's own order, so comparing with this checks the sorting as well as the
        // contents.
        for (const auto& r : proxy->getList())
            out.push_back(std::to_string(r->a_id->value) + ":" + std::to_string(r->b_index->value) + ":" +
                          std::to_string(r->c_currNum->value) + "/" + std::to_string(r->d_totalNum->value) + ":" +
                          std::to_string(r->e_state->value));
        return out;
    }
    // Description and reward of the banner last set, such as "Rich 40", or an empty text when none
    // is set.
    static std::string banner() {
        const auto& vo = ChengjiuTip::getInstance().vo;
        return vo ? vo->des + " " + std::to_string(vo->stone) : "";
    }
    std::shared_ptr<ChengJiuProxy> proxy;
    runtime::Subscriptions mSubs;
    Strings mEvents;
};

// Level 1 of id 3 has no row, and asking for it gives null, not the row of level 4.
TEST_F(Achievements, TheTableKeysLevelsAndALaterRowReplaces) {
    EXPECT_EQ(proxy->getConstVo("2_1")->stone, 35);
    EXPECT_EQ(proxy->getConstVo("1_2")->des, "Win twice");
    EXPECT_EQ(proxy->getConstVo("3_1"), nullptr);
}

// The cases run in turn on one model, and each expects what the ones before it have left. They
// cannot be reordered or run singly.
TEST_F(Achievements, MessagesMergeCountAndAnnounce) {
    struct Case {
        const char* name;
        uint16_t id;
        std::vector<uint8_t> body;
        Strings stored;
        int32_t total, curr;
        Strings events;
        std::string banner;
    };
    // In the first 2901 all three records stand at their targets. Their events come in reverse, 9,
    // 3, 1, yet the stored list is in id order. The banner is that of 3, the last record in the
    // message with a table row, since 9 has none. The total stays 12 throughout, because neither
    // 2901 nor 2903 carries one.
    const std::vector<Case> cases = {
        {"2900 stores the list with one event",
         2900,
         list2900(12, 3, {{1, 1, 0, 5, 0}, {2, 1, 4, 4, 0}}),
         {"1:1:0/5:0", "2:1:4/4:0"},
         12,
         3,
         {"chengJiuUpdateList"},
         ""},
        {"2900 without id 2 keeps it, and replaces id 1",
         2900,
         list2900(12, 4, {{1, 2, 1, 8, 0}}),
         {"1:2:1/8:0", "2:1:4/4:0"},
         12,
         4,
         {"chengJiuUpdateList"},
         ""},
        {"2901 stores last first and shows the banner of the last reached",
         2901,
         list2901(6, {{1, 2, 8, 8, 0}, {3, 4, 9, 9, 0}, {9, 1, 5, 5, 0}}),
         {"1:2:8/8:0", "2:1:4/4:0", "3:4:9/9:0", "9:1:5/5:0"},
         12,
         6,
         {"chengJiuAddItem 9", "chengJiuAddItem 3", "chengJiuItemUpdate 1"},
         "Rich 40"},
        {"progress past the target raises no banner",
         2901,
         list2901(6, {{2, 1, 7, 4, 0}}),
         {"1:2:8/8:0", "2:1:7/4:0", "3:4:9/9:0", "9:1:5/5:0"},
         12,
         6,
         {"chengJiuItemUpdate 2"},
         ""},
        {"2903 only changes the count",
         2903,
         Wire().i16(9).bytes,
         {"1:2:8/8:0", "2:1:7/4:0", "3:4:9/9:0", "9:1:5/5:0"},
         12,
         9,
         {"chengJiuUpdateCount"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each message; otherwise the banner of an earlier case would still be
        // there when none is expected.
        ChengjiuTip::getInstance().vo.reset();
        ASSERT_TRUE(serverSendsBytes(c.id, c.body));
        EXPECT_EQ(stored(), c.stored);
        EXPECT_EQ(proxy->totalCount, c.total);
        EXPECT_EQ(proxy->currCount, c.curr);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(banner(), c.banner);
    }
    // Claimable: 1 (8/8), 2 (7/4), 3 and 9; none taken.
    EXPECT_EQ(proxy->notGetAwardNum(), 4);
    // Other modules ask for the badge through these two seams, and both have to give the model's
    // own number.
    EXPECT_EQ(common::Seams::Seam<Module::Welfare::module::WelfareManagerRewardsAsks>::ask().achievementsCanGet(), 4);
    EXPECT_EQ(common::Seams::Seam<Module::mainpage::controller::MainpageRewardsAsks>::ask().count(
                  Module::mainpage::controller::MainpageQuery::AchievementsCanGet),
              4);
    // Drops progress and counts but not the loaded table, which does not depend on the server.
    proxy->dispose();
    EXPECT_TRUE(proxy->getList().empty());
    EXPECT_EQ(proxy->currCount, 0);
    EXPECT_NE(proxy->getConstVo("1_1"), nullptr) << "the table stays";
}

// Converts single records with getObj(), which takes them directly and does not need them to be
// stored.
TEST_F(Achievements, RowsShowProgressCappedAndTheirState) {
    struct Case {
        Rec rec;
        bool onBtn;
        int32_t star, currNum, stone;
    };
    // For 9/8 at level 2, the row is claimable, shows 8, counts 2 levels as reached and takes the
    // reward 20 from 1_2. At 3/8 the level is still open, so the count is 2 - 1 = 1. Without a
    // table row the reward is 0.
    const std::vector<Case> cases = {
        {{1, 2, 3, 8, 0}, false, 1, 3, 20},  // in progress: the levels reached are one fewer
        {{1, 2, 9, 8, 0}, true, 2, 8, 20},   // past the target: capped
        {{1, 2, 8, 8, 1}, false, 2, 8, 20},  // finished
        {{5, 1, 0, 3, 0}, false, 0, 0, 0},   // no table row
    };
    for (const auto& c : cases) {
        // Gives each case its own number in a failure: 103, 109, 108 and 500.
        SCOPED_TRACE(c.rec.id * 100 + c.rec.curr);
        Socket::chengjiu::SCMD2902 r;
        r.a_id = Socket::Int8(c.rec.id);
        r.b_index = Socket::Int8(c.rec.index);
        r.c_currNum = Socket::Int32(c.rec.curr);
        r.d_totalNum = Socket::Int32(c.rec.total);
        r.e_state = Socket::Int8(c.rec.state);
        const auto row = proxy->getObj(r);
        EXPECT_EQ(row.onBtn, c.onBtn);
        EXPECT_EQ(row.star, c.star);
        EXPECT_EQ(row.currNum, c.currNum);
        EXPECT_EQ(row.numTxt, c.stone);
    }
}

// A claim stays pending in currentSelected until an answer proves it. A 2902 may also be mere
// progress, so its arrival alone must not count as success.
TEST_F(Achievements, AClaimSucceedsOnlyWhenTheNextLevelComesBack) {
    // One record of each kind: 1 is claimable, 2 is in progress and 3 is finished.
    ASSERT_TRUE(serverSendsBytes(2900, list2900(3, 0, {{1, 1, 5, 5, 0}, {2, 1, 1, 4, 0}, {3, 4, 2, 2, 1}})));
    auto ctrl = ChengJiuControl::instance();
    // Built from the record stored at the moment of the call. The id must be in the model, since
    // the result of getItem() is dereferenced.
    const auto rowOf = [&](int32_t id) { return proxy->getObj(*proxy->getItem(id)); };

    ctrl->claimRow(rowOf(3));
    EXPECT_EQ(tip(), "WarnTip: t780");
    ctrl->claimRow(rowOf(2));
    EXPECT_EQ(tip(), "WarnTip: t781") << "a row in progress sends nothing";
    EXPECT_TRUE(frames().empty());
    // A refused row must not be left pending, or a later 2902 for it could pass for a claim's
    // success.
    EXPECT_FALSE(proxy->currentSelected.has_value());

    ctrl->claimRow(rowOf(1));
    EXPECT_EQ(frames(), Strings{"2902:1"});
    ASSERT_TRUE(proxy->currentSelected.has_value());
    // Removes the text of the refusal above, so that the empty tip expected next really means that
    // nothing was shown.
    clearTip();
    ASSERT_TRUE(serverSendsBytes(2902, one({1, 1, 5, 5, 0})));
    EXPECT_EQ(tip(), "") << "the unchanged record is no success";
    EXPECT_TRUE(proxy->currentSelected.has_value());
    // Id 2 does move up a level here, but the pending claim is for id 1, so it stays pending.
    ASSERT_TRUE(serverSendsBytes(2902, one({2, 2, 0, 4, 0})));
    EXPECT_EQ(tip(), "") << "another id";
    // Level 2 for the pending id settles the claim. The tip reads t1249, 10, t1250: the 10 belongs
    // to 1_1, the level claimed, although the stored record is already at 1_2 with its 20.
    ASSERT_TRUE(serverSendsBytes(2902, one({1, 2, 0, 8, 0})));
    EXPECT_EQ(tip(), "WarnTip: t124910t1250") << "the amount of the level just claimed";
    EXPECT_FALSE(proxy->currentSelected.has_value());
    EXPECT_EQ(stored()[0], "1:2:0/8:0");
    // With no claim pending, a 2902 is merged like any other record, and an id not yet stored is
    // added with its event.
    ASSERT_TRUE(serverSendsBytes(2902, one({7, 1, 0, 3, 0})));
    EXPECT_EQ(events().back(), "chengJiuAddItem 7") << "a claim answer for an unknown id is added";
}

// The last level of an achievement stays where it is once its reward is taken: the
// same level come back finished is the claim's success too.
TEST_F(Achievements, AClaimOfTheLastLevelSucceedsWhenItComesBackFinished) {
    // 1_2 is the highest level that the table has for id 1.
    ASSERT_TRUE(serverSendsBytes(2900, list2900(3, 0, {{1, 2, 8, 8, 0}})));
    auto ctrl = ChengJiuControl::instance();
    ctrl->claimRow(proxy->getObj(*proxy->getItem(1)));
    ASSERT_EQ(frames(), Strings{"2902:1"});
    clearTip();
    // Same level and still state 0: the record is as it was before the claim, so the claim stays
    // pending.
    ASSERT_TRUE(serverSendsBytes(2902, one({1, 2, 8, 8, 0})));
    EXPECT_EQ(tip(), "") << "still claimable: no success";
    // The level is the same and only the state has gone from 0 to 1. A check for a higher level
    // alone would leave this claim pending. The amount is the 20 of 1_2.
    ASSERT_TRUE(serverSendsBytes(2902, one({1, 2, 8, 8, 1})));
    EXPECT_EQ(tip(), "WarnTip: t124920t1250") << "the amount of the last level";
    EXPECT_FALSE(proxy->currentSelected.has_value());
}

}  // namespace
}  // namespace rewardstest
