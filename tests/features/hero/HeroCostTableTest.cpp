// The team cost table over a small fixture: capacity with and without the VIP
// bonus, the power sum over a level range, rows by level.
#include <gtest/gtest.h>

#include "core/Config/ConfigManager.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "platform/runtime/lang/Error.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/ServerSession.h"
#include "tests/support/Singletons.h"

using Module::YingLingNew::YLChuzhanManager;
using GameBase::vip::model::VipManager;

namespace {

class HeroCostTable : public herotest::HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        // Level 11 appears twice: the later row wins. Level 13 has no row.
        writeXml(YLChuzhanManager::TABLE,
                 R"(<item id="10" exp="100" cost="30" power="2"/>
                    <item id="11" exp="110" cost="31" power="9"/>
                    <item id="11" exp="111" cost="33" power="3"/>
                    <item id="12" exp="120" cost="36" power="4"/>
                    <item id="14" exp="140" cost="40" power="5"/>)");
    }
    void TearDown() override {
        velmora::testing::endAllSingletons();
        HeroEnv::TearDown();
    }
    static void vipCostBonus(int32_t limit) {
        auto m = std::make_shared<Socket::vipCmd::SCMD500>();
        m->a_vipLev = Socket::Int8(3);
        m->d_curPrivilege.clear();
        auto r = std::make_shared<Socket::vipCmd::SCMDVIPPrivilege>();
        r->a_type = Socket::Int8(YLChuzhanManager::VIP_COST_PRIVILEGE);
        r->b_limit = limit;
        m->d_curPrivilege.push_back(r);
        VipManager::getInstance()->vipInfoChange(m);
    }
    // The VIP manager registers its handlers on construction.
    testsupport::ServerSession session;
};

TEST_F(HeroCostTable, CapacityAddsTheVipBonusOnlyToLevelsWithARow) {
    auto& table = *YLChuzhanManager::getInstance();
    EXPECT_EQ(table.get_cost_by_lv(10), 30);  // no VIP state yet: no bonus
    VipManager::getInstance();
    EXPECT_EQ(table.get_cost_by_lv(10), 30);  // VIP manager without state
    vipCostBonus(5);
    EXPECT_EQ(table.get_cost_by_lv(10), 35);
    EXPECT_EQ(table.get_cost_by_lv(11), 38);
    EXPECT_EQ(table.get_cost_by_lv(13), 0);
    EXPECT_EQ(table.get_cost_by_lv(0), 0);
}

TEST_F(HeroCostTable, PowerSumsTheLevelsBeforeTheNewLevel) {
    auto& table = *YLChuzhanManager::getInstance();
    struct Case {
        int32_t from, to, power;
    };
    const Case cases[] = {
        {10, 12, 5},  // 10 and 11 (its later row), not 12
        {12, 12, 0},
        {12, 10, 0},
        {10, 15, 14},  // 13 has no row
        {INT32_MIN, INT32_MAX, 14},
    };
    for (const auto& c : cases) EXPECT_EQ(table.getPower(c.from, c.to), c.power) << c.from << ".." << c.to;
}

TEST_F(HeroCostTable, RowsByLevel) {
    auto& table = *YLChuzhanManager::getInstance();
    auto row = table.getUpgradeVo(11);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->lv, 11);
    EXPECT_EQ(row->exp, 111);
    EXPECT_EQ(row->cost, 33);
    EXPECT_EQ(row->power, 3);
    EXPECT_EQ(table.getUpgradeVo(13), nullptr);
    EXPECT_THROW(YLChuzhanManager(), runtime::Error);
}

TEST_F(HeroCostTable, ABrokenTableGivesNoRows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + YLChuzhanManager::TABLE, "<root><item id=");
    auto& table = *YLChuzhanManager::getInstance();
    EXPECT_EQ(table.get_cost_by_lv(10), 0);
    EXPECT_EQ(table.getUpgradeVo(10), nullptr);
}

}  // namespace
