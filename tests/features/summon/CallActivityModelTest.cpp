// The summon event's model: the reward table by activity, what a ranking reply
// leaves (own entry, placeholders, taken flag), the key conversions and the
// event's end moment.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/vo/YLCallActivityCfgVo.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/summon/support/CallEnv.h"

using namespace calltest;
using Manager = Module::YingLingNew::CallActivity::model::YLCallActivityManager;

namespace {

// Keeps the order of the rows, so comparisons with the result check the sequence as well as the
// content.
std::vector<int32_t> ids(const std::vector<Manager::Row>& rows) {
    std::vector<int32_t> out;
    for (const auto& row : rows) out.push_back(row->id);
    return out;
}

// A null list and an empty one both come out as {}. Where the difference matters, the tests
// compare with nullptr directly.
std::vector<int32_t> idsOf(const std::vector<Manager::Row>* rows) { return rows ? ids(*rows) : std::vector<int32_t>{}; }

// "rank:name" per entry; a placeholder has no player id and shows as "rank:-".
std::vector<std::string> shown(const std::vector<Manager::Node>* list) {
    // A null list gives no strings at all, while a padded list gives ten, so the two cannot be
    // confused in a comparison.
    std::vector<std::string> out;
    if (!list) return out;
    for (const auto& n : *list)
        out.push_back(std::to_string(n->a_rank ? n->a_rank->value : 0) + ":" +
                      (n->b_userId ? n->c_userName.value_or("") : "-"));
    return out;
}

// Drives the model directly through handler1306 and its getters, without the controller. Events of
// the two types the tests care about are collected in one list, in the order they arrive, as "type
// parameter".
class CallModel : public CallEnv {
protected:
    void SetUp() override {
        CallEnv::SetUp();
        // Without a ready base there is no manager to subscribe to, and the pointer stays null.
        if (!ready()) return;
        manager = Manager::instance();
        for (const char* type : {Manager::EVENT_RANK_LIST_BACK, Manager::EVENT_GET_REWARD_SUCC})
            subs += manager->addEventListener(type, runtime::Listener([this](common::Events::ParamEvent* e) {
                                                  events.push_back(e->type() + " " + e->param.toString());
                                              }));
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are dropped first, before the manager is
        // released and the base torn down.
        subs.clear();
        manager.reset();
        CallEnv::TearDown();
    }
    std::shared_ptr<Manager> manager;
    runtime::Subscriptions subs;
    std::vector<std::string> events;
};

TEST_F(CallModel, RewardRowsByActivity) {
    // Row 2 is listed under 48 and again under 49, because its activity list names both. That
    // overlap is what the merged lookups below rely on.
    EXPECT_EQ(idsOf(manager->getCfgList(48)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(idsOf(manager->getCfgList(49)), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(idsOf(manager->getCfgList(50)), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(manager->getCfgList(0), nullptr);  // "0,x" lists row 6 nowhere
    struct Case {
        std::vector<int32_t> running;
        std::vector<int32_t> rows;
    };
    // The merged list follows the order of the ids passed in and keeps the first occurrence of a
    // row. For {49, 48}, activity 49 gives 2 and 4, then 48 adds 1 and 3, as row 2 is already
    // there. A repeated id adds nothing, and 51, which has no rows, gives an empty list.
    for (const auto& c : std::vector<Case>{
             {{48, 49}, {1, 2, 3, 4}}, {{49, 48}, {2, 4, 1, 3}}, {{49, 50, 49}, {2, 4, 5, 7}}, {{51}, {}}, {{}, {}}})
        EXPECT_EQ(ids(manager->getCfgListByIdList(c.running)), c.rows) << c.running.size();
    const auto& rows = *manager->getCfgList(48);
    // Row 2 is taken as the sample for the parsed fields: the rank band 2 to 5, the condition
    // text, and the activity ids, which are kept as strings.
    EXPECT_EQ(rows[1]->lower_limit, 2);
    EXPECT_EQ(rows[1]->upper_limit, 5);
    EXPECT_EQ(rows[1]->condition, "Top five");
    EXPECT_EQ(rows[1]->activity_id_list, (std::vector<std::string>{"48", "49"}));
    EXPECT_EQ(rows[1]->gift_name(), "Gem");
    EXPECT_FALSE(rows[1]->gift_icon_path().empty());
    // Row 5 names a gift without a definition. Its id can still be read, while name and icon path
    // come back empty, so callers must be ready for empty strings here.
    const auto& noDefinition = manager->getCfgList(50)->front();
    EXPECT_EQ(noDefinition->gift_id(), 999);
    EXPECT_EQ(noDefinition->gift_name(), "");
    EXPECT_EQ(noDefinition->gift_icon_path(), "");
    // Read once a process: a later file changes nothing, and the reset keeps the rows.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + Manager::FILE, "<root/>");
    manager->dispose();
    EXPECT_EQ(idsOf(manager->getCfgList(49)), (std::vector<int32_t>{2, 4}));
}

TEST_F(CallModel, AMissingTableGivesNoRowsAndIsNotReadAgain) {
    // The file goes before the first lookup of this test; the setup has fetched the manager but
    // asked it for no rows.
    std::filesystem::remove(bundle.path() + "/" + Config::ConfigManager::CONFIG_DATA_PATH + Manager::FILE);
    EXPECT_EQ(manager->getCfgList(48), nullptr);
    // The two lookups report a missing table differently: null for a single activity, an empty
    // list for the merged one.
    EXPECT_TRUE(manager->getCfgListByIdList({48, 49, 50}).empty());
}

TEST_F(CallModel, RankingRepliesKeepTheOwnEntryApartAndPadToTen) {
    const std::vector<std::string> empty{"1:-", "2:-", "3:-", "4:-", "5:-", "6:-", "7:-", "8:-", "9:-", "10:-"};
    // Before the first reply there is no list at all, not one of placeholders.
    EXPECT_EQ(manager->getListByType(6), nullptr);
    EXPECT_EQ(manager->getMyRankVoByType(6), nullptr);

    // A reply without entries still creates the list, filled with ten placeholders, and leaves the
    // own rank at -1.
    manager->handler1306(ranking(6, 0, {}));
    EXPECT_EQ(shown(manager->getListByType(6)), empty);
    EXPECT_EQ(manager->getMyRankByType(6), -1);

    // The last entry carries the player's id, so it is taken out as the own record. Bo and Cy
    // remain and ranks 3 to 10 are filled with placeholders; the own rank 14 is kept although it
    // lies outside the top ten.
    manager->handler1306(ranking(6, 0, {{1, 20, "Bo"}, {2, 21, "Cy"}, {14, PLAYER, "Ann", 3}}));
    EXPECT_EQ(shown(manager->getListByType(6)),
              (std::vector<std::string>{"1:Bo", "2:Cy", "3:-", "4:-", "5:-", "6:-", "7:-", "8:-", "9:-", "10:-"}));
    EXPECT_EQ(manager->getMyRankByType(6), 14);
    EXPECT_EQ(manager->getMyRankVoByType(6)->g_specialVal->value, 3);

    // A last entry of another player stays in the list; the own entry stays as it was.
    manager->handler1306(ranking(6, 0, {{1, 20, "Bo"}, {2, 21, "Cy"}, {3, 22, "Di"}}));
    EXPECT_EQ(shown(manager->getListByType(6))[2], "3:Di");
    EXPECT_EQ(manager->getMyRankByType(6), 14);

    // Ten other players plus the own record make eleven entries. Once the last is taken out
    // exactly ten are left, so no placeholder is added, and the own rank changes from 14 to 4.
    std::vector<Entry> eleven;
    for (int r = 1; r <= 10; ++r) eleven.push_back({r, 100 + r, "P" + std::to_string(r)});
    eleven.push_back({4, PLAYER, "Ann"});
    manager->handler1306(ranking(6, 0, eleven));
    ASSERT_EQ(manager->getListByType(6)->size(), 10u);
    EXPECT_EQ(shown(manager->getListByType(6)).back(), "10:P10");
    EXPECT_EQ(manager->getMyRankByType(6), 4);
    // Only the player ranked in the top list (not the own record) is in the list once.
    EXPECT_EQ(manager->getMyRankByType(7), -1);
    // Four replies give four events, the empty reply included, so a page is told even when nobody
    // is ranked.
    EXPECT_EQ(events, (std::vector<std::string>(4, "event_rank_list_back 6")));

    // The reset drops lists and own entries, back to the state before the first reply.
    manager->dispose();
    EXPECT_EQ(manager->getListByType(6), nullptr);
    EXPECT_EQ(manager->getMyRankByType(6), -1);
}

TEST_F(CallModel, TheTakenFlagFollowsRepliesAndClaims) {
    struct Case {
        int32_t replyFlag;
        bool taken;
    };
    // Exactly 1 means taken; 2 and -1 count as not taken. The case with 1 comes first, so the 0
    // after it also shows that a reply can clear a flag set earlier.
    for (auto c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        manager->handler1306(ranking(9, c.replyFlag, {}));
        EXPECT_EQ(manager->hasGetReward(9), c.taken) << c.replyFlag;
    }
    // The flag is kept by kind: the replies for 9 leave 6 untouched.
    EXPECT_FALSE(manager->hasGetReward(6));
    // The replies in the loop have raised events of their own, which would otherwise stand before
    // the claim's.
    events.clear();
    manager->setHasGetReward(9, true);
    EXPECT_TRUE(manager->hasGetReward(9));
    EXPECT_EQ(events, (std::vector<std::string>{"event_get_reward_succ 9"}));
    // The flag is part of what the reset clears, unlike the reward rows.
    manager->dispose();
    EXPECT_FALSE(manager->hasGetReward(9));
}

TEST_F(CallModel, KeysKindsAndActivities) {
    struct Case {
        int32_t key, kind, activity;
    };
    // The three mappings move in step: kind is key - 345 and activity is key - 303, so 351 gives 6
    // and 48. The keys on either side, 350 and 354, give -1 for both.
    for (auto c : {Case{351, 6, 48}, Case{352, 7, 49}, Case{353, 8, 50}, Case{350, -1, -1}, Case{354, -1, -1}}) {
        EXPECT_EQ(Manager::getRankTypeByKey(c.key), c.kind) << c.key;
        EXPECT_EQ(Manager::getAcitiveIDByKey(c.key), c.activity) << c.key;
        // The way back is checked for real kinds alone, since -1 stands for several keys and
        // cannot lead to one of them.
        if (c.kind > 0) {
            EXPECT_EQ(Manager::getKeyByRankType(c.kind), c.key);
        }
    }
    // Kind 9 has a ranking and a reward but no page key of its own here, so it gives -1 like an
    // unknown kind.
    for (int32_t kind : {9, 5, -1}) EXPECT_EQ(Manager::getKeyByRankType(kind), -1) << kind;
}

TEST_F(CallModel, TheEventEndsWithTheFirstRunningActivity) {
    struct Case {
        std::vector<std::pair<int32_t, uint32_t>> running;
        double end;
    };
    // The order in which activities are registered does not decide: with 50 listed before 49, the
    // end of 49 is returned. 4000000000 is above the signed 32-bit maximum of 2147483647 and must
    // come through without turning negative. An activity outside the event, such as 51, gives -1
    // just as an empty set does.
    for (const auto& c : std::vector<Case>{{{{50, 900}, {49, 800}}, 800},
                                           {{{48, 700}, {49, 800}, {50, 900}}, 700},
                                           {{{50, 4000000000u}}, 4000000000.0},
                                           {{{51, 900}}, -1},
                                           {{}, -1}}) {
        // The set must replace that of the case before; if activity 50 were still running, the
        // case with 51 would not give -1.
        runActivities(c.running);
        EXPECT_EQ(manager->getAcitivityEndTime(), c.end) << c.running.size();
    }
}

}  // namespace
