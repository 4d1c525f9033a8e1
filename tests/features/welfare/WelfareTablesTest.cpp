// The welfare tables read from fixture files: the award column that wins, the
// element rules of each reader, later rows and duplicate ids, the recharge
// channel filter, and the invitation rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "features/welfare/Module/InviteSystem/Model/InviteConfigVo.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/InviteSystem/Model/InviteTierVo.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareChargeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"
#include "features/welfare/Module/Welfare/vo/TLCfg.h"
#include "features/welfare/Module/Welfare/vo/WelfareCfg.h"
#include "features/welfare/Module/Welfare/vo/ZFCfg.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "tests/features/welfare/support/WelfareEnv.h"

using namespace welfaretest;
using Module::InviteSystem::Model::InviteModel;
using Module::Welfare::module::WelfareManager;
using Module::Welfare::module::WelfareXmlMgr;

namespace {

using Award = std::vector<int32_t>;  // type, value, num

// Adds nothing to the base fixture but its own test name. A test that alters a table does so
// before it first asks for the model, or has the table parsed again, because the managers keep
// what they have read.
class WelfareTables : public WelfareEnv {};

}  // namespace

TEST_F(WelfareTables, OneAwardPerRowByColumnPrecedence) {
    auto& model = *WelfareManager::getInstance();
    // The index counts the rows that share one id, in file order: id 200 has wood at 0 and a hero
    // at 1. A missing id or index throws from at() and fails the test.
    auto welfare = [&](int32_t id, size_t index) {
        const auto& row = *model.getAllWelfareCfg().at(id).at(index);
        return Award{row.type, row.value, row.num};
    };
    EXPECT_EQ(welfare(5, 0), (Award{1, 5, 2}));          // the item wins over the diamonds
    EXPECT_EQ(welfare(300, 0), (Award{3, 0, 100}));      // diamonds
    EXPECT_EQ(welfare(200, 0), (Award{4, 0, 50}));       // wood
    EXPECT_EQ(welfare(200, 1), (Award{2, 8, 1}));        // a hero
    EXPECT_EQ(welfare(1000, 0), (Award{5, 0, 100}));     // gold
    EXPECT_EQ(model.getAllWelfareCfg().count(201), 0u);  // not an item element
    EXPECT_EQ(model.getAllWelfareCfg().at(200).front()->name, "wood");

    // getZfCfg() gives null for a turn without rows, as turn 3 shows below, so this helper may be
    // called only for turns known to exist.
    auto zf = [&](int32_t turn, size_t index) {
        const auto& row = *model.getZfCfg(turn)->at(index);
        return Award{row.type, row.value, row.num};
    };
    EXPECT_EQ(zf(1, 0), (Award{1, 5, 2}));
    // The kind numbers therefore mean different things in the two tables and must not be compared
    // or shared between their readers.
    EXPECT_EQ(zf(1, 1), (Award{4, 0, 100}));  // diamonds and wood swap their kinds here
    EXPECT_EQ(zf(2, 0), (Award{3, 0, 50}));
    // A row can come out with all zeros and still keep its place in the turn's list.
    EXPECT_EQ(zf(2, 1), (Award{0, 0, 0}));
    EXPECT_EQ(model.getZfCfg(3), nullptr);

    const auto& tl = model.getTLCfg();
    ASSERT_EQ(tl.size(), 2u);
    EXPECT_EQ(std::make_tuple(tl[0]->title, tl[0]->des, tl[0]->value, tl[0]->icon),
              std::make_tuple(std::string("Noon"), std::string("12:00"), 50, 3));
    EXPECT_EQ(std::make_tuple(tl[1]->lv, tl[1]->value, tl[1]->des), std::make_tuple(0, 0, std::string()));
}

TEST_F(WelfareTables, GoalRowsAreFirstRowsFromId200ByAscendingId) {
    std::vector<int32_t> ids;
    // Id and process are packed into one number so that a single comparison checks both along with
    // the order: id 200 with process 20 gives 20020. This holds while process stays below 100. Id
    // 200 has two rows in the table but appears once, and id 5 lies below the range.
    for (const auto& row : WelfareManager::getInstance()->getSWCfgs()) ids.push_back(row->id * 100 + row->process);
    EXPECT_EQ(ids, (std::vector<int32_t>{200 * 100 + 20, 300 * 100 + 30, 1000 * 100 + 50}));
}

TEST_F(WelfareTables, GenericTablesTakeEveryElementAndAwardSteps) {
    auto& tables = *WelfareXmlMgr::getInstance();
    ASSERT_NE(tables.getNoticeVo(WITH_ICON), nullptr);  // a <row> element counts here
    EXPECT_EQ(tables.getNoticeVo(WITH_ICON)->sub_icon, 3);
    // A missing popkey reads as NaN, which is not equal even to itself, so it has to be tested
    // with isnan and never with a comparison.
    EXPECT_TRUE(std::isnan(tables.getNoticeVo(WITH_ICON)->popkey));
    EXPECT_EQ(tables.getNoticeVo(NOT_IN_TABLE), nullptr);
    EXPECT_EQ(tables.getNotices().size(), 7u);
    EXPECT_EQ(tables.getAwardVo(1, 2)->name, "second");
    // Null is the answer both for a step that a known id lacks and, on the next line, for an id
    // without that step at all.
    EXPECT_EQ(tables.getAwardVo(1, 4), nullptr);
    EXPECT_EQ(tables.getAwardVo(2, 1), nullptr);
    EXPECT_EQ(tables.getNoticeVo(LOGIN_REWARDS), tables.getNoticeVo(LOGIN_REWARDS));  // one shared record
}

TEST_F(WelfareTables, RechargeRowsOfChannelFourteenAreChannelOneOnly) {
    useTexts({{248, "Buy "}, {249, " diamonds"}});
    // Fetches the list anew on each call, so the second use sees the rows left after the table is
    // parsed again.
    auto ids = [] {
        std::vector<int32_t> all;
        for (const auto& row : WelfareManager::getInstance()->getCZCfgs()) all.push_back(row->id);
        return all;
    };
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(WelfareXmlMgr::getInstance()->chargeDic().at(3)->desc(), "Buy 300 diamonds");

    // A reference to the static platform number, so the assignment below changes it for the whole
    // process. The checks in between are EXPECTs, which do not end the test, and so the line that
    // restores the old value is reached.
    auto& channel = GameBase::platform::PlatformSDK::PLATFORM_NAME;
    const int32_t before = channel;
    channel = WelfareXmlMgr::CHANNEL_ONE_ONLY;
    // The tables were already parsed under the old channel, so they are parsed again with the new
    // one. Of rows 1, 2 and 3 only row 3 remains.
    WelfareXmlMgr::getInstance()->parseXml();
    EXPECT_EQ(ids(), (std::vector<int32_t>{3}));
    channel = before;
}

TEST_F(WelfareTables, InvitationRowsAndData) {
    auto& invite = *InviteModel::GetInstance();
    ASSERT_EQ(invite.GetConfigVec().size(), 3u);       // the <row> is not read
    EXPECT_EQ(invite.getTypeCfg(11)->Title, "Share");  // the first of two
    EXPECT_EQ(invite.getTypeCfg(11)->iconId, 4);
    EXPECT_EQ(invite.getTypeCfg(21)->Title, "");
    EXPECT_EQ(invite.getTypeCfg(21)->iconId, 0);
    EXPECT_EQ(invite.getTypeCfg(22), nullptr);

    EXPECT_TRUE(invite.getAwardList().empty());
    // The list is asked for in three states: with no record set, with a record whose list is
    // empty, and with one entry. The first two must both give an empty list.
    invite.awardData = std::make_shared<Socket::loginCmd::SCMD107>();
    invite.awardData->k_awardList.clear();
    EXPECT_TRUE(invite.getAwardList().empty());
    invite.awardData->k_awardList.push_back(std::make_shared<Socket::loginCmd::SCMDAwardVo>());
    auto copy = invite.getAwardList();
    copy.clear();
    EXPECT_EQ(invite.getAwardList().size(), 1u);
}

TEST_F(WelfareTables, InvitationTiersTakeEveryChildInFileOrder) {
    // Written before readTiers(), which is called directly and reads this file. The element name
    // does not matter here, so <tier> counts as a row, while the XML comment between the rows does
    // not.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + InviteModel::TIER_TABLE, R"(<root>
  <item id="1" itemid="7001" invite_count="1" item_count="2"/>
  <!-- a note between rows -->
  <tier id="2" itemid="7002" invite_count="05" item_count="x"/>
  <item id="3" itemid="7003"/>
</root>)");
    const auto tiers = InviteModel::readTiers();
    ASSERT_EQ(tiers.size(), 3u);
    // The invite count stays text, so "05" keeps its zero and a missing attribute is an empty
    // string. The item count is a number, and both "x" and a missing attribute give 0.
    const std::vector<std::tuple<int32_t, int32_t, std::string, int32_t>> expected = {
        {1, 7001, "1", 2},
        {2, 7002, "05", 0},  // the count text as written; a count that is no number gives 0
        {3, 7003, "", 0},
    };
    for (size_t i = 0; i < tiers.size(); ++i)
        EXPECT_EQ(std::make_tuple(tiers[i].id, tiers[i].itemid, tiers[i].invite_count, tiers[i].item_count),
                  expected[i])
            << i;
}

TEST_F(WelfareTables, MissingTablesLeaveEmptyContainers) {
    // Two kinds of failure are set up before the model is first asked for: one table is absent,
    // and the other is cut off in the middle of an element. Both must leave empty containers and
    // not stop the reader.
    std::remove((bundle.path() + "/" + Config::ConfigManager::CONFIG_DATA_PATH + "welfare.xml").c_str());
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "tili_take.xml", "<root><item id='1'");
    auto& model = *WelfareManager::getInstance();
    EXPECT_TRUE(model.getAllWelfareCfg().empty());
    EXPECT_TRUE(model.getTLCfg().empty());
    EXPECT_TRUE(model.getSWCfgs().empty());
    // With no goal rows to count, the number for this page is 0.
    EXPECT_EQ(model.getHDNum(SW_GOALS), 0);
}
