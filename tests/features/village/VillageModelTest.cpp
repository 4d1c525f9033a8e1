// The village model over small tables: the load, wood after the reduction, the
// grid's adjacency, the combos in force and those a building can join, their
// text, both price tables, and the expeditions' merge, awards, next mines and reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageDunMonCfg.h"
#include "features/village/Module/village/vo/VillageDunRoleCfg.h"
#include "features/village/Module/village/vo/VillageToolCfg.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "tests/features/village/support/VillageEnv.h"
#include "tests/support/LogLines.h"

namespace villagetest {
namespace {

using Module::village::manager::VillageMgr;

// Writes the combos in force as id:level@first-second, joined by commas in the order _curCombos
// holds them. The order is part of what the tests compare, so "1:2@5-4,1:1@5-6" does not match the
// same two combos the other way round.
std::string combos() {
    std::string out;
    for (const auto& c : model()._curCombos)
        out += (out.empty() ? "" : ",") + std::to_string(c->combo_id) + ":" + std::to_string(c->comboCfg->lv) + "@" +
               std::to_string(c->pos_1) + "-" + std::to_string(c->pos_2);
    return out;
}

class VillageModel : public VillageEnv {};

TEST_F(VillageModel, TablesLoadIntoTheirOrders) {
    auto& m = model();
    EXPECT_EQ(m.getBuildCfg(MILL1)->name, "MillI");  // the later of two rows with one id
    std::vector<std::string> mills;
    for (const auto& row : m.getBuildCfgTypeArr().at(3)) mills.push_back(row->name);
    EXPECT_EQ(mills, (std::vector<std::string>{"MillI", "MillII", "MillIII"}));
    EXPECT_EQ(m.getDunCfg(1)->items, (std::vector<int32_t>{1001, 1002}));
    // Mine 3 gives a list holding a single 0, not an empty list, so code that walks the items of a
    // row has to cope with an id of 0.
    EXPECT_EQ(m.getDunCfg(3)->items, (std::vector<int32_t>{0}));
    EXPECT_EQ(m.getDunCfg(1)->wood, 50);
    // An id without a row gives a null pointer, so callers must test the result before they read
    // from it.
    EXPECT_EQ(m.getDunCfg(4), nullptr);
    std::vector<int32_t> lvs;
    for (const auto& row : *m.getComboArrByID(1)) lvs.push_back(row->lv);
    // The rows of one combo run from the highest level down. The text test further down relies on
    // this when it takes index 0 as level 3 and index 2 as level 1.
    EXPECT_EQ(lvs, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(m.getComboArrByID(3)->front()->builds.size(), 3u);
    // This has to stop the test on failure, because the next check reads index 1.
    ASSERT_EQ(m.getMonArr(1).size(), 2u);
    EXPECT_EQ(m.getMonArr(1)[1]->pos, 7);
    // A monster group without rows is an empty list, unlike getComboArrByID, which answers with a
    // null pointer when it has nothing.
    EXPECT_TRUE(m.getMonArr(2).empty());
    EXPECT_EQ(m.getDunRoleCfg(5)->not_jy, 6);
    EXPECT_EQ(m.getDunRoleCfg(3), nullptr);
    EXPECT_EQ(m.getToolArr().size(), 2u);
    EXPECT_EQ(m.getToolById(502)->time, 120);
    std::vector<int32_t> firsts;
    for (const auto& row : m.getFirstBuilds()) firsts.push_back(row->id);
    EXPECT_EQ(firsts, (std::vector<int32_t>{HALL1, FARM1, MILL1}));
}

TEST_F(VillageModel, ABadTableIsLoggedAndTheOthersStillLoad) {
    // The XML stops in the middle of an attribute, so it cannot be parsed. It is written before
    // this body first touches model(), so that the load meets the broken file.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + VillageMgr::COMBO_FILE, "<root><item id=");
    EXPECT_EQ(model().getComboArrByID(1), nullptr);
    EXPECT_EQ(model().getBuildCfg(HALL2)->name, "HallII");
    // With no combo rows loaded the query still answers, with an empty list, although FARM1 itself
    // is known from the building table.
    EXPECT_TRUE(model().getComboCanUse(FARM1, 1).empty());
}

TEST_F(VillageModel, WoodNeedTruncatesAfterTheReduction) {
    const struct {
        int32_t rate;
        // The base price is 850 and the rate is a percentage taken off. A rate of 1 leaves 841.5
        // and a rate of 15 leaves 722.5; both lose their fraction, giving 841 and 722, where
        // rounding would give 842 and 723.
        int32_t wood;
    } cases[] = {{0, 850}, {1, 841}, {15, 722}, {100, 0}};
    auto farm = model().getBuildCfg(FARM1);
    for (const auto& c : cases) {
        // The farm row is fetched once, before the loop, and still gives a new price on each turn,
        // so WoodNeed reads the rate when it is called and does not keep a price from the load.
        model()._build_wood_des_rate = c.rate;
        EXPECT_EQ(farm->WoodNeed(), c.wood) << c.rate;
    }
}

TEST_F(VillageModel, AdjacencyFollowsTheThreeByFourGrid) {
    // Positions run in rows of three: 1 2 3, then 4 5 6, 7 8 9 and 10 11 12. Neighbours differ by
    // 3, or by 1 within one row. So 12 and 9 touch, 3 and 4 do not although their numbers follow
    // each other, and neither diagonals such as 1 and 5 nor a position with itself count. Several
    // pairs appear in both directions because the answer must not depend on the order.
    const struct {
        int32_t a, b;
        bool near;
    } cases[] = {{2, 5, true},  {3, 6, true},   {4, 5, true},  {5, 4, true},  {1, 2, true},  {10, 11, true},
                 {3, 4, false}, {6, 7, false},  {4, 3, false}, {1, 5, false}, {5, 5, false}, {12, 9, true},
                 {1, 3, false}, {9, 10, false}, {1, 4, true},  {11, 12, true}};
    for (const auto& c : cases)
        EXPECT_EQ(VillageMgr::is_near(*building({1, FARM1, c.a}), *building({2, FARM1, c.b})), c.near)
            << c.a << "," << c.b;
}

TEST_F(VillageModel, CombosInForce) {
    // Combo 1 pairs a farm with a mill, combo 2 pairs two farms, and combo 3 asks for three
    // members. A building is written as id, table row, position and then, where given, whether it
    // stands. The level of a pair is limited by its weaker member: FARM3 beside MILL2 gives level
    // 2. With one farm between two mills each pair gets its own level, hence 1:2@5-4 and 1:1@5-6.
    const struct {
        const char* what;
        std::vector<Building> builds;
        const char* combos;
    } cases[] = {
        {"highest level both meet", {{1, FARM3, 2}, {2, MILL2, 5}}, "1:2@2-5"},
        {"levels the other way", {{1, FARM1, 2}, {2, MILL3, 5}}, "1:1@2-5"},
        {"ends of two rows", {{1, FARM3, 3}, {2, MILL3, 4}}, ""},
        {"one farm, two mills", {{1, FARM2, 5}, {2, MILL2, 4}, {3, MILL1, 6}}, "1:2@5-4,1:1@5-6"},
        {"two of one type, both orders", {{1, FARM1, 1}, {2, FARM2, 2}}, "2:1@1-2,2:1@2-1"},
        {"not standing", {{1, FARM3, 2, 0}, {2, MILL3, 5}}, ""},
        {"three members never", {{1, HALL1, 1}, {2, FARM1, 2}, {3, MILL1, 3}}, "1:1@2-3"},
    };
    for (const auto& c : cases) {
        // Clears what the case before left, so that its buildings cannot form pairs with the new
        // ones.
        model().dispose();
        setBuildings(c.builds);
        EXPECT_EQ(combos(), c.combos) << c.what;
    }
    // The clearing happens at the start of a turn, so the hall, farm and mill of the last case are
    // still in place here. Removing the mill, id 3, must recompute the combos and leave the other
    // two buildings.
    Socket::villageCmd::SCMD5021 gone;
    // A newly made message already holds one list entry, so front() can be filled in without
    // adding one first.
    gone.a_list.front()->a_id = 3;
    model().deleteBuildInfo(gone);
    EXPECT_EQ(combos(), "") << "the mill left";
    EXPECT_EQ(model().getBuildings().size(), 2u);
}

TEST_F(VillageModel, CombosABuildingCanJoinAndTheirText) {
    const struct {
        // The level asked for is separate from the row's own level: FARM1 is a level 1 row, yet
        // asking with 2 finds level 2 of combo 1. The answer has one row per combo, the highest
        // that level reaches. Level 0 reaches none, and the unknown row 99 gives an empty list.
        int32_t cfg, lv;
        const char* rows;
    } cases[] = {{FARM1, 2, "1:2,2:1,3:1"}, {MILL1, 1, "1:1,3:1"}, {HALL1, 1, "3:1"}, {FARM1, 0, ""}, {99, 3, ""}};
    for (const auto& c : cases) {
        std::string got;
        for (const auto& row : model().getComboCanUse(c.cfg, c.lv))
            got += (got.empty() ? "" : ",") + std::to_string(row->id) + ":" + std::to_string(row->lv);
        EXPECT_EQ(got, c.rows) << c.cfg << " lv " << c.lv;
    }
    const auto& pair = *model().getComboArrByID(1);
    EXPECT_EQ(model().getComboDes(*pair[0]), "FarmIIILv.3+MillIIILv.3");
    // A member's text is the name of the building of that type and level, then "Lv." and the
    // level, so "FarmI" and level 1 run together as "FarmILv.1". Members are joined by a plus
    // sign.
    EXPECT_EQ(model().getComboDes(*pair[2]), "FarmILv.1+MillILv.1");
    Module::village::vo::VillageBuildComboVo odd;
    // Type 3 has rows for levels 1 to 3, so level 7 matches no building. The name is then left out
    // and the level remains.
    odd.builds = {{3, 7}};
    EXPECT_EQ(model().getComboDes(odd), "Lv.7");
}

TEST_F(VillageModel, SpeedUpPricesByRemainingMinutes) {
    // Seconds are rounded to minutes with halves going up: 89 is 1 minute, 90 is 2, and -30 is 0.
    // The prices then follow bands of minutes m. Up to 10 they fit 2m + 5 for buildings and m + 2
    // for mines, and go no lower than 0. From 11 to 60 they fit 3m and m, so a mine costs 12 at 10
    // minutes but 11 at 11. From 61 to 600 they fit m + 240 and 2m - 20. Beyond 600 both are 0.
    const struct {
        int32_t seconds;
        int32_t build, dun;
    } cases[] = {
        {89, 7, 3},         {90, 9, 4},    {30, 7, 3},    {-30, 5, 2},     {-90, 3, 1},
        {-600, 0, 0},       {600, 25, 12}, {660, 33, 11}, {3600, 180, 60}, {3660, 301, 102},
        {36000, 840, 1180}, {36060, 0, 0}, {40000, 0, 0},
    };
    for (const auto& c : cases) {
        // Both prices take the end time, not the time left, so the case's seconds are added to the
        // test clock.
        EXPECT_EQ(model().calSpeedCost(NOW + c.seconds), c.build) << c.seconds;
        EXPECT_EQ(model().calDunSpeedCost(NOW + c.seconds), c.dun) << c.seconds;
    }
}

TEST_F(VillageModel, BuildingCounts) {
    // The fifth value is the end time of running work. The ends sit just after, exactly at and
    // well after NOW so that the count of buildings in progress shows where its limit lies.
    setBuildings({{1, HALL2, 1}, {2, FARM1, 2, 0, NOW + 1}, {3, FARM2, 3, 1, NOW}, {4, MILL3, 4, 1, NOW + 60}});
    auto& m = model();
    EXPECT_EQ(m.getMainLv(), 2);
    EXPECT_EQ(m.getLand(), FREE_LAND + 2 + 1);
    EXPECT_EQ(m.getPros(), 20 + 2);
    // Both farms count, the one that is not standing yet included.
    EXPECT_EQ(m.getBuildNumByType(2), 2);
    // These are buildings 2 and 4. The work on building 3 ends exactly at NOW and no longer
    // counts, so the end must lie strictly in the future.
    EXPECT_EQ(m.getInBuildMun(), 2);
    EXPECT_EQ(m.getBuildingByPos(3)->a_id, 3);
    EXPECT_EQ(m.getBuildingByPos(7), nullptr);
    m.dispose();
    // A main building that does not stand gives neither its level nor its land; what is left is
    // the free land.
    setBuildings({{1, HALL3, 1, 0}});
    EXPECT_EQ(m.getMainLv(), 0);
    EXPECT_EQ(m.getLand(), FREE_LAND);
}

TEST_F(VillageModel, ExpeditionsMergeInPlace) {
    // A mine is written as id, end time, waiting awards and crew.
    setMines({{1, NOW + 50, 0, {7}}, {2, 0, 0, {8, 9}}});
    auto first = model().getDunInfoById(1);
    // The second message names mine 1 again and adds mine 3, but leaves out mine 2. A mine that is
    // not named stays as it was, so three are known afterwards.
    setMines({{1, NOW - 5, 3, {7, 11}}, {3}});
    EXPECT_EQ(model().getDunInfo().size(), 3u);
    // The record is updated in place: a pointer taken before the message is the same object and
    // shows the new end time and award count.
    EXPECT_EQ(model().getDunInfoById(1), first);
    EXPECT_EQ(first->c_end_time, NOW - 5);
    EXPECT_EQ(first->f_award_num, 3);
    // The heroes in use are collected anew from the mines in order. Hero 7 was already on mine 1
    // and appears once, and mine 2 still contributes 8 and 9.
    EXPECT_EQ(model()._useRoles, (std::vector<int32_t>{7, 11, 8, 9}));
    EXPECT_EQ(model().getCurMinerNum(), 4);
    model()._curDun = 2;
    EXPECT_EQ(model().getCurDunRoles(), (std::vector<int32_t>{8, 9}));
    // No mine has id 5, and the crew of an unknown mine is empty.
    model()._curDun = 5;
    EXPECT_TRUE(model().getCurDunRoles().empty());
}

TEST_F(VillageModel, ReadyAwards) {
    // A mine counts once when it has awards waiting or its end has been reached, so an ended mine
    // with two awards still adds 1. An end equal to the current second is enough here, while
    // dunShow still says Running at that millisecond. Ends of 0 and below do not mean finished.
    const struct {
        Mine mine;
        int32_t ready;
    } cases[] = {{{1, NOW}, 1}, {{1, NOW + 1}, 0}, {{1, 0}, 0}, {{1, 0, 2}, 1}, {{1, NOW - 9, 2}, 1}, {{1, -5}, 0}};
    for (const auto& c : cases) {
        model().dispose();
        setMines({c.mine});
        EXPECT_EQ(model().getDunAwardNum(), c.ready) << c.mine.end << " " << c.mine.awards;
    }
}

TEST_F(VillageModel, MinesTheNextMainLevelOpens) {
    // Writes a record as id/start/end. In these records the start is -1, the mark dunShow reads as
    // locked, and the end field carries the main level that opens the mine instead of a time.
    auto ids = [] {
        std::string out;
        for (const auto& r : model().getNextOpenDunArr())
            out += std::to_string(r->a_id->value) + "/" + std::to_string(r->b_start_time) + "/" +
                   std::to_string(r->c_end_time) + " ";
        return out;
    };
    // Without a main building the level counts as 0, so the mines of level 1 come next.
    EXPECT_EQ(ids(), "1/-1/1 2/-1/1 ");
    auto before = model().getNextOpenDunArr();
    setBuildings({{1, HALL1, 1}});
    EXPECT_EQ(ids(), "3/-1/2 ");
    EXPECT_EQ(model().getNextOpenDunArr().front(), before.front()) << "the records are reused";
    setBuildings({{1, HALL2, 1}});
    EXPECT_EQ(ids(), "4/-1/3 5/-1/3 6/-1/3 7/-1/3 8/-1/3 ") << "five records at most";
    setBuildings({{1, HALL3, 1}});
    EXPECT_EQ(ids(), "");
}

TEST_F(VillageModel, ALoopingMainChainEnds) {
    // The two levels name each other as next, 1 to 2 and 2 to 1, so following next_id without a
    // stop would not end.
    writeTable(VillageMgr::BUILD_FILE, R"(<r id="1" type="1" level="1" next_id="2" value="1"/>
                                          <r id="2" type="1" level="2" next_id="1" value="1"/>)");
    // The instance is dropped after the table is written, so that the next model() loads the new
    // rows.
    VillageMgr::resetInstance();
    setBuildings({{1, 1, 1}});
    EXPECT_TRUE(model().getNextOpenDunArr().empty());
}

// A main level that opens more mines than the list holds says so once while the
// levels stay: the refreshes after it log nothing; another level says it again.
TEST_F(VillageModel, MoreMinesThanCanBeListedAreSaidOncePerLevel) {
    // The value column rises from 1 to 10 to 20, so both steps open more mines than
    // NEXT_OPEN_RECORDS.
    writeTable(VillageMgr::BUILD_FILE, R"(<r id="1" type="1" level="1" next_id="2" value="1"/>
                                          <r id="2" type="1" level="2" next_id="3" value="10"/>
                                          <r id="3" type="1" level="3" next_id="0" value="20"/>)");
    VillageMgr::resetInstance();
    testsupport::LoggedLines log;
    // Counts the matching lines and then empties the log, so a check covers only what was logged
    // since the check before it.
    auto said = [&] {
        const auto n = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.find("opens more mines than can be listed") != std::string::npos;
        });
        log.lines.clear();
        return n;
    };
    setBuildings({{1, 1, 1}});
    EXPECT_EQ(model().getNextOpenDunArr().size(), static_cast<size_t>(VillageMgr::NEXT_OPEN_RECORDS));
    EXPECT_EQ(said(), 1);
    for (int refresh = 0; refresh < 3; ++refresh) model().getNextOpenDunArr();
    EXPECT_EQ(said(), 0);
    // The main building moves to level 2, so the message is about another level and is due once
    // more, though the list is asked for twice.
    setBuildings({{1, 2, 1}});
    model().getNextOpenDunArr();
    model().getNextOpenDunArr();
    EXPECT_EQ(said(), 1);
}

TEST_F(VillageModel, DisposeForgetsTheAccountsVillage) {
    setBuildings({{1, HALL1, 1}});
    setMines({{1, NOW}});
    model()._hasReqMine = true;
    model().dispose();
    EXPECT_TRUE(model().getBuildings().empty());
    EXPECT_TRUE(model().getDunInfo().empty());
    EXPECT_EQ(model().getDunAwardNum(), 0);
    EXPECT_FALSE(model()._hasReqMine);
    EXPECT_EQ(model().getBuildCfg(HALL1)->name, "HallI") << "the tables stay";
}

// ---- expedition slots, crew speeds, reward kinds and wood tools

TEST_F(VillageModel, AnExpeditionsStateAtItsTimeBoundaries) {
    using S = VillageMgr::DunState;
    // Start and end are in seconds while the current time is in milliseconds, which is why T
    // multiplies NOW by 1000.
    struct Case {
        int32_t start, end, process, awards;
        double nowMs;
        S state;
        double progress;
    };
    constexpr double T = NOW * 1000.0;
    const Case cases[] = {
        {-1, 4, 0, 1, T, S::Locked, 0},                      // locked, even with a reward count
        {NOW - 100, NOW - 50, 0, 1, T, S::Award, 1},         // a waiting reward before the clock
        {NOW - 100, 0, 50, 0, T, S::Paused, 0.5},            // no crew: where the progress left it
        {NOW - 100, -3, 0, 0, T, S::Paused, 0},
        {NOW - 100, NOW, 0, 0, T, S::Running, 1},            // up to and including the end's millisecond
        {NOW - 100, NOW, 0, 0, T + 1, S::Settling, 1},       // the first millisecond after
        {NOW - 100, NOW + 100, 0, 0, T, S::Running, 0.5},
        {NOW - 100, NOW + 100, 0, 0, T - 100'000, S::Running, 0},
        {NOW, NOW, 0, 0, T, S::Running, 1},                  // a run without length is a full bar
        {NOW + 5, NOW, 0, 0, T - 10'000, S::Running, 1},     // nor one that ends before it starts
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto info = mine({1, c.end, c.awards});
        // The short form of a mine has no place for the start or the process, so both are set on
        // the finished record.
        info->b_start_time = c.start;
        info->d_process = c.process;
        const auto show = VillageMgr::dunShow(*info, c.nowMs);
        EXPECT_EQ(show.state, c.state) << "case " << i;
        EXPECT_DOUBLE_EQ(show.progress, c.progress) << "case " << i;
    }
}

TEST_F(VillageModel, CrewSpeedFollowsStarsAndRank) {
    auto& m = model();
    struct Case {
        int32_t star, rank;
        std::optional<int32_t> speed;
    };
    // A rank above 0 picks the second of the two speeds, and how far above makes no difference: 5
    // stars give 10 at ranks 1 and 3, and 6 at ranks 0 and -1. Star 3 has no row and gives no
    // value, which is distinct from a speed of 0.
    const Case cases[] = {{5, 0, 6}, {5, 1, 10}, {5, 3, 10}, {5, -1, 6}, {1, 0, 1}, {1, 2, 2}, {3, 1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(m.getDunSpeed(c.star, c.rank), c.speed) << c.star << "/" << c.rank;
}

TEST_F(VillageModel, RewardKindsShowTheirIconNameAndColour) {
    struct Case {
        int32_t type;
        std::string icon;
        int32_t textId;
        std::string name;
        uint32_t colour;
    };
    // A kind is named either by a text id, with the name empty, or by a fixed name, with the id 0.
    const Case cases[] = {
        {3, "Assets/GoodsIcon/45.png", 297, "", 0xFFFFFF},       {4, "Assets/GoodsIcon/44.png", 296, "", 0xFFFFFF},
        {5, "Assets/GoodsIcon/43.png", 298, "", 0xFFFFFF},       {6, "Assets/GoodsIcon/52.png", 299, "", 0xFFFFFF},
        {7, "Assets/GoodsIcon/55.png", 0, "天赋", 0xFFFFFF},     {8, "Assets/GoodsIcon/55.png", 0, "精灵积分", 0xFFFFFF},
        {9, "Assets/GoodsIcon/55.png", 0, "公会战积分", 0xFFFFFF}, {10, "Assets/GoodsIcon/55.png", 0, "徽章积分", 0xFFFFFF},
        {11, "Assets/GoodsIcon/55.png", 0, "召唤积分", 0xFFFFFF}, {12, "Assets/GoodsIcon/241.png", 0, "团队经验", 0xFFFFFF},
        {13, "Assets/GoodsIcon/243.png", 0, "上阵英灵经验", 0xFFFFFF}, {14, "Assets/GoodsIcon/42.png", 0, "木材", 0x00FF00},
    };
    for (const auto& c : cases) {
        const auto* kind = VillageMgr::dunAwardKind(c.type);
        ASSERT_NE(kind, nullptr) << c.type;
        EXPECT_EQ(kind->icon, c.icon) << c.type;
        EXPECT_EQ(kind->textId, c.textId) << c.type;
        EXPECT_EQ(kind->name, c.name) << c.type;
        EXPECT_EQ(kind->colour, c.colour) << c.type;
    }
    // Items and heroes take their pictures from their own stores; other types show only the count.
    for (int32_t type : {1, 2, 0, 15, -1}) EXPECT_EQ(VillageMgr::dunAwardKind(type), nullptr) << type;
}

TEST_F(VillageModel, ToolDurationsInHours) {
    // Minutes that make whole hours show no decimal; others show one, rounded. So 0 gives "0h" but
    // 1 gives "0.0h", 100 is 1.67 hours and shows 1.7, and 59 shows "1.0h" where 60 shows "1h".
    const std::pair<int32_t, std::string> cases[] = {{60, "1h"},    {120, "2h"},   {90, "1.5h"}, {100, "1.7h"},
                                                     {0, "0h"},     {1, "0.0h"},   {3, "0.1h"},  {59, "1.0h"},
                                                     {1440, "24h"}, {-90, "-1.5h"}};
    for (const auto& [minutes, shown] : cases) EXPECT_EQ(VillageMgr::toolHours(minutes), shown) << minutes;
}

TEST_F(VillageModel, UsingAToolAsksOnlyWhatItMust) {
    auto& m = model();
    m._tool_add_rate = 30;
    m._tool_add_time = NOW + 10;
    auto tool = [](int32_t type, int32_t rate, int32_t canBuy) {
        Module::village::vo::VillageToolCfg t;
        t.id = 501;
        t.type = type;
        t.rate = rate;
        t.canBuy = canBuy;
        return t;
    };
    struct Ask {
        int32_t type, rate;
        double now;
        bool asks;
    };
    // With a rate of 30 running until NOW + 10, the question comes up for a type 2 tool with a
    // higher rate while the old one still runs. An equal or lower rate passes without it, and so
    // does the exact second of the end; half a second earlier it still asks.
    const Ask asks[] = {
        {2, 50, NOW, true},        {2, 30, NOW, false},        {2, 10, NOW, false},
        {1, 50, NOW, false},       {2, 50, NOW + 10, false},   {2, 50, NOW + 9.5, true},
    };
    for (const auto& a : asks)
        EXPECT_EQ(m.toolAsksFirst(tool(a.type, a.rate, 1), a.now), a.asks) << a.type << " " << a.rate << " " << a.now;

    struct Use {
        int32_t canBuy, owned;
        bool tick, sale;
        int32_t flag;
    };
    // A sale is needed when the tool can be bought (canBuy exactly 1), none is owned and the box
    // is ticked. The flag ignores how many are owned: with two in hand and the box ticked it is
    // still 1. A canBuy of 2 counts as not for sale.
    const Use uses[] = {
        {1, 0, true, true, 1},  {1, 0, false, false, 0}, {1, 2, true, false, 1},
        {0, 0, true, false, 0}, {2, 0, true, false, 0},  {0, 3, false, false, 0},
    };
    for (const auto& u : uses) {
        const auto t = tool(2, 10, u.canBuy);
        EXPECT_EQ(VillageMgr::toolNeedsSale(t, u.owned, u.tick), u.sale) << u.canBuy << u.owned << u.tick;
        EXPECT_EQ(VillageMgr::toolAutoFlag(t, u.tick), u.flag) << u.canBuy << u.owned << u.tick;
    }
}

}  // namespace
}  // namespace villagetest
