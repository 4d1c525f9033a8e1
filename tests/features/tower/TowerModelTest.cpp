// The tower models over small tables: floors, big levels and their halves,
// seats and exchange rows of the emblem tower; the hero hall's information
// and its composite-keyed tables; the gem tower's stages (null while the
// table is read), hero choice and automatic run on the server clock.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/vo/GemCopyVo.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyEventDefine.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "features/tower/Module/huizhangcopy/vo/HZCopyVo.h"
#include "features/tower/Module/huizhangcopy/vo/HZJifenVo.h"
#include "features/tower/Module/huizhangcopy/vo/HZLeiZhuVo.h"
#include "features/tower/Module/huizhangcopy/vo/YLDMonsterGroupVo.h"
#include "features/tower/Module/huizhangcopy/vo/YLDRandomMonsterVo.h"
#include "net/Socket/gemcopyCmd/CCMD2301.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901GoodsInfo.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"
#include "net/Socket/ylhouse/SCMD4902.h"
#include "services/common/Events/XMLEventDefine.h"
#include "tests/features/tower/support/TowerEnv.h"
#include "tests/support/LoopWait.h"

namespace towertest {
namespace {

using Module::gemcopy::model::GemCopyMgr;
using Module::huizhangcopy::model::HZCopyEventDefine;
using Module::huizhangcopy::model::HZCopyMgr;
using Module::huizhangcopy::model::YingLingDianMgr;
namespace ylh = Socket::ylhouse;

// An empty list gives an empty text, which stays distinct from the "null" that the tests write for
// a missing half.
std::string ids(const HZCopyMgr::FloorList& floors) {
    std::string out;
    for (const auto& f : floors) out += (out.empty() ? "" : ",") + std::to_string(f->id);
    return out;
}

// Floor ids start at 1, so 0 can stand for no floor in the tables of expected values.
int32_t idOf(const HZCopyMgr::Floor& floor) { return floor ? floor->id : 0; }

class TowerModel : public TowerEnv {};

TEST_F(TowerModel, FloorsGroupIntoBigLevelsOfAtMostTen) {
    auto tower = HZCopyMgr::getInstance();
    ASSERT_NE(tower->getHzCopyVo(7), nullptr);
    EXPECT_EQ(tower->getHzCopyVo(7)->name, "F7");
    EXPECT_EQ(tower->getHzCopyVo(7)->scendId, 9007);
    EXPECT_EQ(tower->getHzCopyVo(LAST_FLOOR + 1), nullptr);
    std::string seats;
    // Floors 1 to 17 make up the first two big levels. The text strings together each boss floor's
    // place in its big level without separators: 6, 7, 8, 9, 10 from the first, then 6, 7 from
    // floors 16 and 17.
    for (int32_t id = 1; id <= 17; ++id)
        if (tower->getHzCopyVo(id)->hasBoss()) seats += std::to_string(tower->getHzCopyVo(id)->secondLev);
    EXPECT_EQ(seats, "67891067") << "seats from the sixth floor of each big level";
    EXPECT_EQ(ids(tower->getByBigLev(1)), "1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(ids(tower->getByBigLev(2)), "11,12,13,14,15,16,17");
    // The table holds these rows in descending order, so sorting has to come before the cut to
    // ten; cutting first would keep the highest ids instead.
    EXPECT_EQ(ids(tower->getByBigLev(3)), "18,19,20,21,22,23,24,25,26,27") << "the first ten by id, written backwards";
    // getByBigLev returns a reference, so equal addresses mean one stored list and not merely
    // equal contents.
    EXPECT_EQ(&tower->getByBigLev(3), &tower->getByBigLev(3)) << "cached";
    EXPECT_TRUE(tower->getByBigLev(4).empty());
}

TEST_F(TowerModel, TheCurrentFloorFollowsTheServersFloor) {
    // freshCopyVo falls back to the nearest floor below the server's id, while curHZCopyVo wants
    // an exact match. For LAST_FLOOR + 1 the first gives LAST_FLOOR and the second nothing,
    // written as 0. Ids of 0 and below give no floor and no halves.
    struct Case {
        int32_t towerId;
        int32_t fresh, cur, firstId;
        const char* half0;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, nullptr},
        {-5, 0, 0, 0, nullptr},
        {1, 1, 1, 1, "1,2,3,4,5"},
        {14, 14, 14, 11, "11,12,13"},
        {LAST_FLOOR, LAST_FLOOR, LAST_FLOOR, 18, "18,19,20,21,22"},
        {LAST_FLOOR + 1, LAST_FLOOR, 0, 18, "18,19,20,21,22"},
        // Far past the table: the walk down starts at the last floor.
        {INT_MAX, LAST_FLOOR, 0, 18, "18,19,20,21,22"},
    };
    auto tower = HZCopyMgr::getInstance();
    for (const auto& c : cases) {
        // One manager goes through all the cases, so each also shows that nothing derived from the
        // previous floor is kept.
        tower->setCurTowerId(c.towerId);
        EXPECT_EQ(idOf(tower->freshCopyVo()), c.fresh) << c.towerId;
        EXPECT_EQ(idOf(tower->curHZCopyVo()), c.cur) << c.towerId;
        EXPECT_EQ(tower->curBigLevFirstId(), c.firstId) << c.towerId;
        auto half = tower->getDivideArrByIndex(0);
        EXPECT_EQ(half ? ids(*half) : std::string("null"), c.half0 ? c.half0 : "null") << c.towerId;
    }
}

// getByBigLevDivide2 hands out the same two lists on each call and refills them. A caller that
// wants to keep a split has to copy it before asking for another, since the pointers it holds will
// show the new one.
TEST_F(TowerModel, HalvesAreTwoSharedListsRefilledInPlace) {
    auto tower = HZCopyMgr::getInstance();
    auto first = tower->getByBigLevDivide2(1);
    EXPECT_EQ(ids(*first[0]), "1,2,3,4,5");
    EXPECT_EQ(ids(*first[1]), "6,7,8,9,10");
    // Big level 2 has seven floors. The first half takes 7 / 2 = 3 of them, rounded down, and the
    // second half the remaining 4.
    auto second = tower->getByBigLevDivide2(2);
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[1], second[1]);
    EXPECT_EQ(ids(*first[0]), "11,12,13") << "a kept half shows the latest split";
    EXPECT_EQ(ids(*first[1]), "14,15,16,17");
    tower->setCurTowerId(3);
    EXPECT_EQ(ids(*tower->getDivideArrByIndex(1)), "6,7,8,9,10");
    // Only 0 and 1 name a half; any other index gives null. A big level without floors, such as 4
    // below, gives two empty lists instead.
    for (uint32_t index : {2u, 3u, 100u}) EXPECT_EQ(tower->getDivideArrByIndex(index), nullptr) << index;
    EXPECT_TRUE(tower->getByBigLevDivide2(4)[0]->empty());
}

TEST_F(TowerModel, SeatsExchangeRowsAndTheirEvents) {
    auto tower = HZCopyMgr::getInstance();
    EXPECT_EQ(tower->getLeiZhuVoById(1), nullptr) << "no seat message yet";
    ASSERT_EQ(tower->getLeiZhuCofigArr().size(), 2u);
    EXPECT_EQ(tower->getLeiZhuCfgById(2)->bossGroupId, 72);
    EXPECT_EQ(tower->getLeiZhuCfgById(3), nullptr);
    EXPECT_EQ(tower->getHZJifenVo(2)->goodsId, 3002);
    EXPECT_EQ(tower->getHZJifenVo(9), nullptr);
    std::vector<std::string> seen;
    runtime::Subscriptions subs;
    // type is captured by value because the loop variable is gone by the time an event fires; seen
    // is captured by reference and collects from both listeners.
    for (const char* type : {HZCopyEventDefine::HZTOWER_CHANGE, HZCopyEventDefine::HZTOWER_INTEGRAL_CHANGE})
        subs += tower->addEventListener(type, runtime::Listener([&seen, type] { seen.push_back(type); }));
    tower->setCurTowerIntegral(40);
    // Setting the same points again announces them again. The setter does not compare, and the
    // exchange relies on the event following each points message, not each change.
    tower->setCurTowerIntegral(40);
    tower->setCurTowerId(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"HZTOWER_INTEGRAL_CHANGE", "HZTOWER_INTEGRAL_CHANGE", "HZTOWER_CHANGE"}));
    EXPECT_EQ(tower->curTowerIntegral(), 40);
}

// A table that cannot be parsed behaves like one without rows: lists are empty and look-ups give
// null, so callers need no separate error path.
TEST_F(TowerModel, AnUnreadableTableIsEmptyAndLoggedOnce) {
    bundle.write(std::string("Assets/Config/LoadJIT/") + HZCopyMgr::JIFEN_FILE, "<root><item id=");
    writeTable(HZCopyMgr::COPY_FILE, "");
    auto tower = HZCopyMgr::getInstance();
    EXPECT_TRUE(tower->hzJifenArr().empty());
    EXPECT_EQ(tower->getHZJifenVo(1), nullptr);
    // With no floors there is no last floor to start the walk down from, so even the largest id
    // must end in null.
    tower->setCurTowerId(INT_MAX);
    EXPECT_EQ(tower->freshCopyVo(), nullptr);
    EXPECT_EQ(tower->getDivideArrByIndex(0), nullptr);
}

// Builds the entry of one difficulty. Each goods id gets the count 2, and empty lists stand for a
// difficulty without enemies or rewards.
std::shared_ptr<ylh::SCMD4901Info> hallEntry(int32_t type, int32_t enemyType, std::vector<int32_t> monsters,
                                             std::vector<int32_t> goods) {
    auto info = std::make_shared<ylh::SCMD4901Info>();
    info->a_type = Socket::Int8(type);
    info->c_monsterTypeId = Socket::Int8(enemyType);
    info->d_monsterArr.clear();
    for (int32_t id : monsters) {
        auto m = std::make_shared<ylh::SCMD4901MonsterInfo>();
        m->a_monsterId = Socket::Int32(id);
        info->d_monsterArr.push_back(m);
    }
    info->b_goodsArr.clear();
    for (int32_t id : goods) {
        auto g = std::make_shared<ylh::SCMD4901GoodsInfo>();
        g->a_goodsId = Socket::Int32(id);
        g->b_goodsNum = Socket::Int32(2);
        info->b_goodsArr.push_back(g);
    }
    return info;
}

// Puts what the model says about a difficulty on one line: enemy type, enemy name, goods ids. A
// difficulty without an entry reads "0 none goods", so a missing entry and an entry without
// enemies differ in the leading number.
std::string hall(YingLingDianMgr& m, int32_t type) {
    auto monster = m.getMonsterVoByType(type);
    std::string out = std::to_string(m.getMonsterTypeByDifficutType(type)) + " " +
                      (monster ? monster->typeName : std::string("none")) + " goods";
    for (const auto& g : m.getGoodsArrByType(type)) out += " " + std::to_string(g->a_goodsId->value);
    return out;
}

TEST_F(TowerModel, HeroHallInformationByDifficulty) {
    auto& m = *YingLingDianMgr::getInstance();
    auto change = std::make_shared<ylh::SCMD4902>();
    change->a_type = Socket::Int8(2);
    change->b_monsterTypeId = Socket::Int8(4);
    // A 4902 carries the same kind of enemy list as an entry, so the list is borrowed from a built
    // entry and the rest of that entry is thrown away.
    change->c_monsterArr = hallEntry(2, 4, {701}, {})->d_monsterArr;
    // A change that comes before the first 4901 is dropped, not kept for later: once the 4901 is
    // in, difficulty 2 reads type 3 and not 4.
    m.updateScmd4901Info(change.get());
    for (int32_t type : {1, 2}) EXPECT_EQ(hall(m, type), "0 none goods") << "before any 4901";

    auto info = std::make_shared<ylh::SCMD4901>();
    // Difficulty 1 has a known enemy, 2 has none and 3 has one without a table row. The last two
    // both read "none" but keep their enemy type 3.
    info->a_yingLingDianInfo = {hallEntry(1, 3, {700, 701}, {1001}), hallEntry(2, 3, {}, {1002, 1003}),
                                hallEntry(3, 3, {999}, {})};
    m.scmd4901 = info;
    EXPECT_EQ(hall(m, 1), "3 Beasts again goods 1001") << "the later of two rows with one key";
    EXPECT_EQ(hall(m, 2), "3 none goods 1002 1003") << "no enemies";
    EXPECT_EQ(hall(m, 3), "3 none goods") << "an enemy the table does not know";
    EXPECT_EQ(hall(m, 4), "0 none goods");
    // Now that an entry exists, the same change takes hold: type 3 becomes 4 and enemy 701 is
    // found as "Spirits", while goods 1002 and 1003 stay, since a 4902 carries no rewards.
    m.updateScmd4901Info(change.get());
    EXPECT_EQ(hall(m, 2), "4 Spirits goods 1002 1003") << "new enemies, rewards kept";
    EXPECT_EQ(hall(m, 1), "3 Beasts again goods 1001");
    // A null change is ignored and leaves the entry as it was.
    m.updateScmd4901Info(nullptr);
    EXPECT_EQ(hall(m, 2), "4 Spirits goods 1002 1003");
}

TEST_F(TowerModel, HeroHallTablesByCompositeKeys) {
    auto& m = *YingLingDianMgr::getInstance();
    struct Case {
        std::function<YingLingDianMgr::Monster()> find;
        const char* name;
    };
    // Two numbers form each key and their order counts: (3, 700) finds a row, (700, 3) does not.
    // Both parts must match as well: 12 exists together with 4, but (12, 3) gives null and not the
    // nearest row.
    const std::vector<Case> cases = {
        {[&] { return m.getYLDRandomMonsterByIdAndModelId(3, 700); }, "Beasts again"},
        {[&] { return m.getYLDRandomMonsterByIdAndModelId(700, 3); }, nullptr},
        {[&] { return m.getYLDRandomMonsterByMainId(11, 3); }, "Beasts again"},
        {[&] { return m.getYLDRandomMonsterByMainId(12, 4); }, "Spirits"},
        {[&] { return m.getYLDRandomMonsterByMainId(12, 3); }, nullptr},
        {[&] { return m.getMonsterVoByTypeAndZhuanzhi(41, 1); }, "Spirits"},
        {[&] { return m.getMonsterVoByTypeAndZhuanzhi(31, 2); }, "Beasts again"},
        {[&] { return m.getMonsterVoByTypeAndZhuanzhi(31, 3); }, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        auto row = cases[i].find();
        EXPECT_EQ(row ? row->typeName : std::string("none"), cases[i].name ? cases[i].name : "none") << "case " << i;
    }
    auto beasts = m.getYLDRandomMonsterByMainId(11, 3);
    ASSERT_NE(beasts, nullptr);
    // The duplicate key replaced the first Beasts row; the scan by id finds the one kept.
    EXPECT_DOUBLE_EQ(beasts->ylAttrValue, 0.05);
    // This look-up takes no argument and reads zeroLevel instead, so the level has to be set
    // before each call.
    for (int32_t level : {50, 40}) {
        m.zeroLevel = level;
        EXPECT_EQ(m.getOneShowMonsterByLevel(), nullptr) << "no row or no catalogue group at level " << level;
    }
}

// The factors are doubles that hold whole numbers, and a missing attribute reads as 0 rather than
// 1. Levels must match exactly: 30 finds group 401, 31 finds nothing and does not fall back to 30.
TEST_F(TowerModel, HeroHallFactorsKeepTheirWholePart) {
    auto& m = *YingLingDianMgr::getInstance();
    auto group = m.getMonsterGroupByLevel(30);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->monsterGroupId, 401);
    EXPECT_DOUBLE_EQ(group->simpFactor, 1.0);
    EXPECT_DOUBLE_EQ(group->normalFactor, 2.0);
    EXPECT_DOUBLE_EQ(group->difficultFactor, 0.0) << "a missing attribute";
    EXPECT_EQ(m.getMonsterGroupByLevel(31), nullptr);
}

class GemModel : public TowerEnv {
protected:
    // Each row is floor, points, gold, end time in seconds, and needs all four values because they
    // are read by position. The rows are 64-bit so that an end time such as 4294967290 arrives
    // whole before it is cut to its unsigned 32-bit field.
    static std::shared_ptr<Socket::gemcopyCmd::SCMD2015> run(std::vector<std::vector<int64_t>> floors) {
        auto report = std::make_shared<Socket::gemcopyCmd::SCMD2015>();
        report->a_list.clear();
        for (const auto& f : floors) {
            auto entry = std::make_shared<Socket::gemcopyCmd::SCMD2015Info>();
            entry->a_floor = Socket::Int16(static_cast<int32_t>(f[0]));
            entry->b_point = static_cast<int32_t>(f[1]);
            entry->c_gold = static_cast<int32_t>(f[2]);
            entry->d_end_time = static_cast<uint32_t>(f[3]);
            report->a_list.push_back(entry);
        }
        return report;
    }
};

TEST_F(GemModel, StageLookUpsAreNullWhileTheTableIsRead) {
    auto gem = GemCopyMgr::getInstance();
    bool done = false;
    runtime::Subscriptions subs;
    // The look-up inside the listener checks the order: the table has to be stored before the
    // event goes out, or a page that redraws on the event would still find nothing.
    subs += gem->addEventListener(::common::Events::XMLEventDefine::CFG_PARSE_COMPLETE, runtime::Listener([&] {
                                      done = true;
                                      EXPECT_NE(gem->getGemCopyVo(1, 2), nullptr) << "in place when announced";
                                  }));
    // The listener is registered above because this look-up starts the read; subscribing
    // afterwards could miss the announcement.
    EXPECT_EQ(gem->getGemCopyVo(1, 2), nullptr) << "the first look-up starts the read";
    EXPECT_TRUE(gem->reading());
    // The read completes on the event loop, so the test has to turn the loop until the listener
    // has run.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return done; }));
    EXPECT_EQ(gem->getGemCopyVo(1, 2)->description, "R1S2");
    // Asked for stage 3 of round 2, getRetuen gives that round's first stage.
    EXPECT_EQ(gem->getRetuen(2, 3)->description, "R2S1");
    EXPECT_EQ(gem->getGemCopyVo(3, 1), nullptr);
}

TEST_F(GemModel, HeroChoiceFollowsTheStageAndLineUp) {
    readStages();
    auto gem = GemCopyMgr::getInstance();
    // The number of heroes allowed comes from the stage, so without one no hero can be chosen.
    EXPECT_FALSE(gem->selectMerc(HERO_A)) << "no current stage";
    gem->setProgress(1, 2);
    gem->addPaiChu(HERO_C);
    gem->addPaiChu(HERO_C);
    EXPECT_EQ(gem->paichu().size(), 1u);
    struct Case {
        uint32_t hero;
        bool added;
    };
    // HERO_C is refused as excluded and the second HERO_A as a duplicate. HERO_OUT is accepted
    // although it is not in the line-up; the reading methods leave it out instead, so a true
    // result does not mean that the hero counts.
    const std::vector<Case> cases = {
        {HERO_C, false}, {HERO_A, true}, {HERO_A, false}, {HERO_OUT, true}, {HERO_B, true}};
    for (const auto& c : cases) EXPECT_EQ(gem->selectMerc(c.hero), c.added) << c.hero;
    EXPECT_EQ(gem->CurSelects(), (std::vector<uint32_t>{HERO_A, HERO_B}));
    gem->setCurSelects({HERO_A, HERO_B, HERO_OUT});
    EXPECT_EQ(gem->selectedNum(), 2u) << "a hero out of line-up 1 never counts";
    // With the exclusion lifted, HERO_C joins HERO_A and HERO_B and fills the stage's three
    // places, so the next hero is refused for lack of room.
    gem->clearPaichu();
    EXPECT_TRUE(gem->selectMerc(HERO_C));
    EXPECT_FALSE(gem->selectMerc(HERO_OUT)) << "three of three";
    // HERO_B is not deselected here, only taken out of the line-up. That is enough for it to
    // vanish from CurSelects, isSelected and the challenge command, which therefore cannot send a
    // hero who has left the team.
    setTeam(HERO_B, 0);
    EXPECT_EQ(gem->CurSelects(), (std::vector<uint32_t>{HERO_A, HERO_C}));
    EXPECT_FALSE(gem->isSelected(HERO_B));
    std::vector<int32_t> sent;
    const auto cmd = gem->challengeCmd();
    for (const auto& merc : cmd->a_mercs) sent.push_back(merc->a_mercId);
    EXPECT_EQ(sent, (std::vector<int32_t>{HERO_A, HERO_C}));
    gem->unSelectedMerc(HERO_A);
    // Removing a hero who does not count changes nothing.
    gem->unSelectedMerc(HERO_OUT);
    EXPECT_EQ(gem->CurSelects(), (std::vector<uint32_t>{HERO_C}));
    gem->clearCurSelectes();
    EXPECT_EQ(gem->selectedNum(), 0u);
}

// An excluded hero is still offered, just ahead of the others; HERO_OUT does not appear at all.
TEST_F(GemModel, ExcludedHeroesComeFirstInTheOffer) {
    auto gem = GemCopyMgr::getInstance();
    gem->addPaiChu(HERO_C);
    std::vector<uint32_t> offered;
    for (const auto& merc : gem->mercArr()) offered.push_back(merc->mercId);
    EXPECT_EQ(offered, (std::vector<uint32_t>{HERO_C, HERO_A, HERO_B}));
}

TEST_F(GemModel, TheAutomaticRunOnTheServerClock) {
    auto gem = GemCopyMgr::getInstance();
    struct Case {
        const char* name;
        std::vector<std::vector<int64_t>> floors;  // floor, points, gold, end (seconds)
        double now;                                // seconds
        int32_t floor;
        int64_t point, gold;
        bool isEnd;
        int64_t endTime;
    };
    // Finished floors add up and the floor in progress adds nothing. At 1050 floor 1 is done, so
    // the points are 10 while floor 2 runs. At 1100 floor 2 is done as well, because a floor
    // counts as ended in the very second of its end time: 10 + 15 = 25 points, 5 + 6 = 11 gold.
    // The second 899, 101 before the first end, counts as not begun; 90 before the end, in the
    // last case, counts as begun.
    const std::vector<Case> cases = {
        {"no report", {}, 1050, 0, 0, 0, true, 0},
        {"one ended, the next begun", {{1, 10, 5, 1000}, {2, 15, 6, 1100}}, 1050, 2, 10, 5, false, 1100},
        {"nothing begun yet", {{1, 10, 5, 1000}, {2, 15, 6, 1100}}, 899, 0, 0, 0, false, 1100},
        {"both ended", {{1, 10, 5, 1000}, {2, 15, 6, 1100}}, 1100, 2, 25, 11, true, 1100},
        {"two ended, a third begun",
         {{1, 10, 0, 1000}, {2, 15, 0, 1100}, {3, 20, 0, 1200}},
         1150,
         3,
         25,
         0,
         false,
         1200},
        // Unsigned end times near the top of their range: no wrap, no overflow.
        {"far end", {{4, 1, 1, 4294967290LL}}, 1050, 0, 0, 0, false, 4294967290LL},
        {"far end begun", {{4, 1, 1, 4294967290LL}}, 4294967200.0, 4, 0, 0, false, 4294967290LL},
    };
    for (const auto& c : cases) {
        // A case without floors stores null, meaning that no report has come. An empty report is a
        // different state and is checked after the loop, where it must read the same.
        gem->scmd2015 = c.floors.empty() ? nullptr : run(c.floors);
        setNow(c.now);
        const auto info = gem->CurrentAutoInfo();
        EXPECT_EQ(gem->AutoMode(), c.floors.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(info.floor, c.floor) << c.name;
        EXPECT_EQ(info.point, c.point) << c.name;
        EXPECT_EQ(info.gold, c.gold) << c.name;
        EXPECT_EQ(info.isEnd, c.isEnd) << c.name;
        EXPECT_EQ(gem->AutoEndTime(), c.endTime) << c.name;
    }
    gem->scmd2015 = run({});
    EXPECT_EQ(gem->AutoMode(), 0) << "an empty report is no run";
    EXPECT_EQ(gem->AutoEndTime(), 0);
}

}  // namespace
}  // namespace towertest
