// The home page's counts: each query goes to the party that knows it, and a
// party that is not there answers 0.
#include <gtest/gtest.h>

#include <memory>

#include "display/display/Sprite.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Module/mainpage/controller/MainpageTaskAsks.h"
#include "tests/support/MainScreenFakes.h"

using common::Seams::Seam;
using namespace Module::mainpage::controller;

namespace {

// A party whose every count is its own number.
template <class Asks, int Party>
struct CountsOf : Asks {
    double count(MainpageQuery) override { return Party; }
};

// The seam is keyed by the asks type, so each party can be filled independently. The shared
// pointer made here is handed straight to the seam; the test keeps no reference of its own.
template <class Asks, int Party>
void provideParty() {
    Seam<Asks>::provide(std::make_shared<CountsOf<Asks, Party>>());
}

class MainpageCounts : public ::testing::Test {
protected:
    // Provided parties sit in seams that outlast a test object, and the next test counts on
    // finding them empty, so they are withdrawn after every test.
    void TearDown() override { testsupport::MainpageWorld::withdrawAll(); }
};

// Numbering starts at 1 because 0 is the answer for an absent party. With distinct numbers, a
// query sent to the wrong party fails by value: Shop answers 6, so a Shop query that reached
// Rewards would give 2.
enum Party { Welfare = 1, Rewards, Rank, Boss, GuildBattle, Shop, Skill, Item, Gem, Social, Hero, Village, Tower };

struct Case {
    MainpageQuery query;
    int party;
};
// Pairs a query with the party expected to answer it. The grouping does not follow the query's
// name: FirstCharge expects Welfare (1), InvestReward expects Shop (6) and HeroHallLeftTime
// expects Tower (13), not Hero. A new query needs a row here to be covered.
const Case kCases[] = {
    {MainpageQuery::WelfareBoxAwards, Welfare},
    {MainpageQuery::ActiveRewardCanGet, Rewards},
    {MainpageQuery::ActiveRewardAllGot, Rewards},
    {MainpageQuery::FirstCharge, Welfare},
    {MainpageQuery::DoubleChargeRunning, Welfare},
    {MainpageQuery::DiamondActivity, Rank},
    {MainpageQuery::BossNum, Boss},
    {MainpageQuery::AirBossOpen, Boss},
    {MainpageQuery::GuildBossFight, GuildBattle},
    {MainpageQuery::GuildBattleOpen, GuildBattle},
    {MainpageQuery::SmShopGoods, Shop},
    {MainpageQuery::InvestReward, Shop},
    {MainpageQuery::AchievementsCanGet, Rewards},
    {MainpageQuery::InvestActivity, Shop},
    {MainpageQuery::InvestHasPlan, Shop},
    {MainpageQuery::HappyChargeCanGet, Shop},
    {MainpageQuery::TalentUpgrades, Skill},
    {MainpageQuery::NewItems, Item},
    {MainpageQuery::TreasureEnough, Gem},
    {MainpageQuery::ChatType3, Social},
    {MainpageQuery::ChongBangActivity, Rank},
    {MainpageQuery::CailiaoNew, Hero},
    {MainpageQuery::HeroHallLeftTime, Tower},
    {MainpageQuery::GemAutoEndTime, Tower},
    {MainpageQuery::VillageDunAwards, Village},
};

TEST_F(MainpageCounts, EachQueryGoesToItsPartyAndIsZeroWithoutIt) {
    // This pass has to run before the first party is provided. The number printed on a failure is
    // the query's enum value, which identifies the row in the table.
    for (const auto& c : kCases) EXPECT_EQ(MainpageMrg::ask(c.query), 0) << static_cast<int>(c.query);
    provideParty<MainpageWelfareAsks, Welfare>();
    provideParty<MainpageRewardsAsks, Rewards>();
    provideParty<MainpageRankAsks, Rank>();
    provideParty<MainpageBossAsks, Boss>();
    provideParty<MainpageGuildBattleAsks, GuildBattle>();
    provideParty<MainpageShopAsks, Shop>();
    provideParty<MainpageSkillAsks, Skill>();
    provideParty<MainpageItemAsks, Item>();
    provideParty<MainpageGemAsks, Gem>();
    provideParty<MainpageSocialAsks, Social>();
    provideParty<MainpageHeroAsks, Hero>();
    provideParty<MainpageVillageAsks, Village>();
    provideParty<MainpageTowerAsks, Tower>();
    // The same queries again, now with all thirteen parties present, so a remaining 0 means that
    // the query reached none of them.
    for (const auto& c : kCases) EXPECT_EQ(MainpageMrg::ask(c.query), c.party) << static_cast<int>(c.query);
}

}  // namespace

// Without the tasks nothing fills the home page's task line: no empty bar is left.
TEST_F(MainpageCounts, TheTaskLineIsHiddenWhenNoOneAnswersForIt) {
    auto background = std::make_shared<engine::display::Sprite>();
    // No party is provided in this test, so the hiding has to come from what the seam answers with
    // by itself. It must also cope with the null first argument. The sprite is passed as a raw
    // pointer and stays owned by the test.
    Seam<MainpageTaskAsks>::ask().taskViewInit(nullptr, background.get());
    EXPECT_FALSE(background->visible());
}
