// The transfer rules on the game's own tables: heroes from the store, experience
// from the hero tables, costs from the transfer cost table.
#include <gtest/gtest.h>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverRules.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverStoreTables.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverTalentAsks.h"
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "net/Socket/vocationAwake/SCMD1561.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"

using namespace growthtest;
namespace deliver = Module::YingLingNew::YLDeliver::view;

namespace {

class DeliverStore : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        if (!ready()) return;
        writeGrowthTables();
    }
};

TEST_F(DeliverStore, AyalasOfEqualStarsMoveTheExperience) {
    auto taker = own(1, AYLA, 5, 50);
    auto giver = own(2, AYLA, 4);
    giver->tupoNum = 2;
    // The giver's awakening reaches level 3.
    auto skill = std::make_shared<Socket::vocationAwake::SCMD1560Info>();
    skill->a_awakeId = Socket::Int8(1);
    skill->b_skillId = Socket::Int8(11);
    skill->c_level = Socket::Int8(3);
    auto record = std::make_shared<Socket::vocationAwake::SCMD1560>();
    record->b_merId = Socket::Int32(2);
    record->c_vocationList = {skill};
    auto state = std::make_shared<Socket::vocationAwake::SCMD1561>();
    state->a_vocationList = {record};
    Module::vocationAwake::model::VocationAwakeMgr::getInstance()->setVocationsInfo(state);

    const auto h1 = deliver::deliverHeroOf(*taker);
    const auto h2 = deliver::deliverHeroOf(*giver);
    EXPECT_EQ(h1.star, 3);
    EXPECT_EQ(h1.limit, 10);
    EXPECT_EQ(h2.limit, 20);  // two breakthroughs of 5
    EXPECT_EQ(h2.awakeMax, 3);
    EXPECT_EQ(h1.awakeMax, 0);

    deliver::YLDeliverStoreTables tables;
    deliver::DeliverWorld world;
    world.teamCapacity = 100;
    world.owned = 1;
    deliver::DeliverOptions ticked;
    ticked.normal = true;
    auto plan = deliver::planDeliver(&h1, &h2, ticked, world, tables);
    EXPECT_FALSE(plan.starsMove);  // no rank: nothing but experience moves
    EXPECT_EQ(plan.movedExp, 90);   // 120 at level 4 less 30 at level 1
    EXPECT_EQ(plan.room, 450);      // five levels of 100 less the 50 held
    EXPECT_EQ(plan.taker.lv, 6);
    EXPECT_EQ(plan.giver.limit, 20);
    EXPECT_EQ(plan.costs[deliver::COST_LEVEL], 1);  // the first level row from 4 up is 5
    EXPECT_TRUE(plan.isEnough);
}

// The talent option is priced at the larger talent level of the pair, as the
// talents tell it.
TEST_F(DeliverStore, TheTalentOptionCostsByTheHeroesTalentLevels) {
    struct Talents : deliver::YLDeliverTalentAsks {
        int32_t talentNum(int32_t mercId) override { return mercId == 2 ? 20 : 10; }
    };
    ::common::Seams::ScopedProvider<deliver::YLDeliverTalentAsks> talents(std::make_shared<Talents>());
    const auto h1 = deliver::deliverHeroOf(*own(1, ELITE, 5));
    const auto h2 = deliver::deliverHeroOf(*own(2, ELITE, 4));
    EXPECT_EQ(h1.talent, 10);
    EXPECT_EQ(h2.talent, 20);

    deliver::YLDeliverStoreTables tables;
    deliver::DeliverWorld world;
    world.teamCapacity = 100;
    deliver::DeliverOptions ticked;
    ticked.talent = true;
    const auto plan = deliver::planDeliver(&h1, &h2, ticked, world, tables);
    ASSERT_TRUE(plan.offered.talent);
    EXPECT_EQ(plan.costs[deliver::COST_TALENT], 8) << "the row of talent level 20";
}

}  // namespace
