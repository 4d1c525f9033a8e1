// The recharge rewards' model: rows of 4104 joined with the progress of 4102
// per tier type (tier states, open rows, the bar's fraction, badge counts).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "tests/support/Singletons.h"

namespace {

using Module::happyCharge::model::HappyChargeMgr;
using Socket::welfareCmd::SCMD4102;
using Socket::welfareCmd::SCMD4104;
using Socket::welfareCmd::SCMD4104Info;

constexpr int32_t FIRST = HappyChargeMgr::TYPE_FIRST_CHARGE;
constexpr int32_t RECHARGE = HappyChargeMgr::TYPE_RUNNING_CHARGE;
constexpr int32_t CONSUME = HappyChargeMgr::TYPE_RUNNING_CONSUMPTION;

// Builds one 4104 row whose texts and amount all follow from cfg, so a test can tell rows apart:
// cfg 202 gives "d202", "pack 202" and 202 % 10 = 2 as the amount. The row carries neither its
// type nor its level.
std::shared_ptr<SCMD4104Info> row(int32_t tar, int32_t cfg, int32_t career = 0) {
    auto info = std::make_shared<SCMD4104Info>();
    info->a_tar = tar;
    info->b_cfg = Socket::Int16(cfg);
    info->c_des = std::string("d") + std::to_string(cfg);
    info->d_career = Socket::Int8(career);
    info->f_name = std::string("pack ") + std::to_string(cfg);
    info->g_num = cfg % 10;
    return info;
}

// Builds the 4102 of one tier type. The remain argument is the amount still missing to tier next,
// and gets lists the tiers that are reached and wait to be claimed. A tier below next that is not
// in gets therefore counts as claimed already.
std::shared_ptr<SCMD4102> progress(int32_t type, int32_t remain, int32_t next, const std::vector<int32_t>& gets) {
    auto msg = std::make_shared<SCMD4102>();
    msg->a_type = Socket::Int8(type);
    msg->b_remainCharge = remain;
    msg->c_nextlev = Socket::Int16(next);
    msg->d_gets.clear();
    for (int32_t lev : gets) {
        auto get = std::make_shared<Socket::welfareCmd::SCMD4102GetLev>();
        get->a_lev = Socket::Int16(lev);
        msg->d_gets.push_back(get);
    }
    return msg;
}

class HappyChargeModel : public ::testing::Test {
protected:
    // The model is a singleton, so rows and progress set by one test would still be there in the
    // next one without this.
    void TearDown() override { velmora::testing::endAllSingletons(); }
    static HappyChargeMgr& model() { return *HappyChargeMgr::getInstance(); }
    // Recharge tiers at 60, 300 and 980 (gift packs 201 to 203), consumption
    // tiers at 100, 100 and 400, and first-recharge rows for careers 0, 1, 2, 0.
    static void rows() {
        SCMD4104 msg;
        msg.a_firsh_charge_items = {row(0, 101, 0), row(0, 102, 1), row(0, 103, 2), row(0, 104, 0)};
        msg.b_charge_items = {row(60, 201), row(300, 202), row(980, 203)};
        msg.c_consume_items = {row(100, 301), row(100, 302), row(400, 303)};
        model().setItems(msg);
    }
    // Reduces rows to their goods ids in list order, so that one comparison checks both which rows
    // came back and their order.
    static std::vector<int32_t> goods(const HappyChargeMgr::Rows& list) {
        std::vector<int32_t> out;
        for (const auto& r : list) out.push_back(r->goodsId);
        return out;
    }
};

TEST_F(HappyChargeModel, RowsTakeTheirTypeAndLevelFromTheirArrayAndPlace) {
    EXPECT_TRUE(model().getChargeCfgVoByType(RECHARGE).empty());
    EXPECT_EQ(model().getCfgVoByLev(1, RECHARGE), nullptr);
    rows();
    auto second = model().getCfgVoByLev(2, RECHARGE);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, RECHARGE);
    EXPECT_EQ(second->tag, 300);
    EXPECT_EQ(second->goodsId, 202);
    EXPECT_EQ(second->name, "pack 202");
    EXPECT_EQ(second->des, "d202");
    EXPECT_EQ(second->num, 2);
    EXPECT_EQ(model().getCfgLev(second), 2);
    // Levels count from 1 and there are three recharge tiers, so 0, -1 and 4 lie just outside the
    // range and give null, as does the unknown type below.
    for (int32_t lev : {0, -1, 4}) EXPECT_EQ(model().getCfgVoByLev(lev, RECHARGE), nullptr) << lev;
    EXPECT_EQ(model().getCfgVoByLev(1, 9), nullptr);
    // A new 4104 makes new rows: an old one has no level and is never claimable.
    model().setAwardInfo(progress(RECHARGE, 90, 3, {2}));
    EXPECT_TRUE(model().getCanGetByCfg(second));
    rows();
    EXPECT_EQ(model().getCfgLev(second), 0);
    EXPECT_FALSE(model().getCanGetByCfg(second));
    // The progress outlives a new 4104. Tier 2 looked up again is claimable, while the row object
    // held from before is not, so callers should fetch rows again after each 4104.
    EXPECT_TRUE(model().getCanGetByCfg(model().getCfgVoByLev(2, RECHARGE)));
    EXPECT_EQ(model().getCfgLev(nullptr), 0);
}

TEST_F(HappyChargeModel, FirstRechargeRowsOfACareerKeepTheOrderSent) {
    rows();
    // Career 0 on a row means that it suits everyone. Career 2 gets its own row 103 between the
    // two common ones, and career 5, which has no row of its own, gets just 101 and 104.
    EXPECT_EQ(goods(model().getFirstChargeAwardByCareerId(2)), (std::vector<int32_t>{101, 103, 104}));
    EXPECT_EQ(goods(model().getFirstChargeAwardByCareerId(5)), (std::vector<int32_t>{101, 104}));
    // The open rows of the first recharge are not filtered by career, so the rows for careers 1
    // and 2 are both in the list.
    EXPECT_EQ(goods(model().getUnGetChargeVoByType(FIRST)), (std::vector<int32_t>{101, 102, 103, 104}));
}

TEST_F(HappyChargeModel, ProgressGivesTierStatesOpenRowsAndTheBar) {
    rows();
    struct Case {
        int32_t remain, next;
        std::vector<int32_t> gets;
        double percent;
        std::vector<int32_t> open;
        std::vector<bool> claimable;  // levels 1 to 3
    };
    // The bar is the part of the span between the previous threshold and the next one that is
    // already paid. In the first case the span is 300 - 60 = 240 with 90 missing, so 150 / 240 =
    // 0.625. Tier 1 is below next and not in gets, so 201 has left the open rows, while 202 and
    // 203 are not reached yet and stay.
    const Case cases[] = {
        {90, 2, {}, 0.625, {202, 203}, {false, false, false}},           // span 300 - 60
        {20, 1, {}, 40.0 / 60, {201, 202, 203}, {false, false, false}},  // the first tier alone is the span
        {90, 3, {1}, 590.0 / 680, {201, 203}, {true, false, false}},     // tier 2 claimed, tier 1 waits
        {0, 4, {2, 3}, 1.0, {202, 203}, {false, true, true}},            // every tier reached
        {1000, 2, {}, 1.0, {202, 203}, {false, false, false}},           // |240 - 1000| / 240 capped at 1
    };
    for (const auto& c : cases) {
        // The cases share one model, so each message has to replace the previous progress
        // completely. A claimable tier left over from the case before would show up in the checks
        // below.
        model().setAwardInfo(progress(RECHARGE, c.remain, c.next, c.gets));
        EXPECT_DOUBLE_EQ(model().nextChargePercent(), c.percent) << c.next << " " << c.remain;
        EXPECT_EQ(goods(model().getUnGetChargeVoByType(RECHARGE)), c.open) << c.next;
        for (int32_t lev = 1; lev <= 3; ++lev)
            EXPECT_EQ(model().canGet(lev, RECHARGE), c.claimable[lev - 1]) << c.next << " tier " << lev;
        EXPECT_EQ(model().rcLength(), static_cast<int32_t>(c.gets.size()));
        EXPECT_EQ(model().remainCharge(), c.remain);
        EXPECT_EQ(model().nextChargeLev(), c.next);
    }
}

TEST_F(HappyChargeModel, TheBarIsEmptyOverTwoTiersOfOneThreshold) {
    rows();
    // Consumption tiers 1 and 2 both stand at 100, which makes the span 0. The fraction has to
    // come out as 0 here and not as the result of a division by zero.
    model().setAwardInfo(progress(CONSUME, 50, 2, {}));
    EXPECT_DOUBLE_EQ(model().nextConsumptionPercent(), 0.0);
    // Towards tier 3 the span is 400 - 100 = 300. With 150 missing the bar is half full, and with
    // 900 missing |300 - 900| / 300 = 2 is capped at 1.
    model().setAwardInfo(progress(CONSUME, 150, 3, {}));
    EXPECT_DOUBLE_EQ(model().nextConsumptionPercent(), 0.5);
    model().setAwardInfo(progress(CONSUME, 900, 3, {}));
    EXPECT_DOUBLE_EQ(model().nextConsumptionPercent(), 1.0);
}

TEST_F(HappyChargeModel, EachTypeKeepsItsOwnProgressAndTheBadgeCountsBoth) {
    rows();
    // Rows without a 4102 read as a full bar, next level 0 and nothing claimable, yet all three
    // tiers are still listed as open.
    EXPECT_DOUBLE_EQ(model().nextChargePercent(), 1.0) << "no progress yet";
    EXPECT_EQ(model().nextChargeLev(), 0);
    EXPECT_EQ(model().canGetLength(), 0);
    EXPECT_FALSE(model().canGet(1, RECHARGE));
    EXPECT_EQ(goods(model().getUnGetChargeVoByType(RECHARGE)), (std::vector<int32_t>{201, 202, 203}));

    model().setAwardInfo(progress(RECHARGE, 90, 3, {1, 2}));
    model().setAwardInfo(progress(CONSUME, 40, 2, {1}));
    EXPECT_EQ(model().remainCharge(), 90);
    EXPECT_EQ(model().nextChargeLev(), 3);
    EXPECT_EQ(model().remainConsumption(), 40);
    EXPECT_EQ(model().nextConsumptionLev(), 2);
    EXPECT_EQ(model().rcLength(), 2);
    EXPECT_EQ(model().rxLength(), 1);
    // The badge adds the claimable tiers of both types: 2 for recharge and 1 for consumption.
    EXPECT_EQ(model().canGetLength(), 3);

    // An empty gets list clears the two recharge tiers that were claimable before, since a message
    // replaces the progress of its type and does not add to it.
    model().setAwardInfo(progress(RECHARGE, 500, 3, {}));
    EXPECT_EQ(model().rcLength(), 0);
    EXPECT_EQ(model().remainCharge(), 500);
    EXPECT_EQ(model().rxLength(), 1) << "a recharge message leaves the consumption progress alone";
    EXPECT_EQ(model().remainConsumption(), 40);
    EXPECT_TRUE(model().canGet(1, CONSUME));
}

}  // namespace
