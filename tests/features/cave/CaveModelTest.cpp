// The cave model: the grid's neighbour rules over corners, edges and middle,
// the open-neighbour and guard tests, and messages 5200 and 5201 into heroes,
// carried items, hint flags and blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/vo/CaveEventCfg.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "tests/features/cave/support/CaveEnv.h"

namespace cavetest {
namespace {

using Module::cave::manager::CaveMgr;
using Ids = std::vector<int32_t>;

class CaveModel : public CaveEnv {};

TEST_F(CaveModel, NeighboursFollowTheSixColumnGrid) {
    struct Case {
        int32_t id;
        Ids near;
        Ids near9;
    };
    const std::vector<Case> cases = {
        {1, {2, 7}, {2, 7, 8}},                           // top-left corner
        {6, {5, 12}, {5, 12, 11}},                        // top-right corner
        {25, {26, 19}, {26, 19, 20}},                     // bottom-left corner
        {30, {29, 24}, {29, 24, 23}},                     // bottom-right corner
        {3, {4, 2, 9}, {4, 2, 9, 10, 8}},                 // top edge
        {12, {11, 6, 18}, {11, 6, 18, 5, 17}},            // right edge
        {13, {14, 7, 19}, {14, 7, 19, 8, 20}},            // left edge
        {8, {9, 7, 2, 14}, {9, 7, 2, 14, 3, 15, 1, 13}},  // middle
        {28, {29, 27, 22}, {29, 27, 22, 23, 21}},         // bottom edge
        {0, {}, {}},                                      // outside the grid
        {31, {}, {}},
        {-1, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaveMgr::get_near_ids(c.id), c.near) << c.id;
        EXPECT_EQ(CaveMgr::get_near_ids9(c.id), c.near9) << c.id;
    }
}

TEST_F(CaveModel, OpenNeighboursAndGuardsReadOnlyOpenFirstEvents) {
    // 8 open and empty; 10 an open monster; 22 closed over a monster; 27 open with a monster second.
    model().setBlockInfo(
        blocks({{8, 1}, {10, 1, {{MONSTER}}}, {22, 0, {{MONSTER}}}, {27, 1, {{KEY}, {MONSTER}}}, {16, -1}})->a_list);
    struct Case {
        int32_t id;
        bool nearOpen;
        bool guarded;
    };
    const std::vector<Case> cases = {
        {2, true, false},    // below is 8
        {9, true, true},     // beside 8 and 10
        {3, false, true},    // diagonal to 10 only
        {17, false, true},   // diagonal to 10; 16 below zero is not open
        {18, false, false},  // nothing open around
        {21, true, false},   // beside 27, whose monster is second
        {30, false, false},  // corner with no records around
        {0, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model().is_near_open(c.id), c.nearOpen) << c.id;
        EXPECT_EQ(model().is_mon_around(c.id), c.guarded) << c.id;
    }
}

TEST_F(CaveModel, TheRunRebuildsHeroesCarriedItemsAndHints) {
    model().setCaveInfo(*run({.lv = 3,
                              .heroes = {{11, 101, 30, 60}, {12, 102, 0, 50}},
                              .carried = {SWORD, LAMP, BOX_HINT, BUFF, 999, KEY, MONSTER_HINT, AXE},
                              .anger = 37}));
    auto& m = model();
    ASSERT_EQ(m.getCondictionArr().size(), 2u);
    EXPECT_EQ(m.getCondictionArr()[0]->battleId, 11);
    EXPECT_EQ(m.getCondictionArr()[0]->hp, 30);
    EXPECT_EQ(m.getCondictionArr()[1]->maxHp, 50);
    auto ids = [](const std::vector<CaveMgr::EventPtr>& rows) {
        Ids out;
        for (const auto& r : rows) out.push_back(r->id);
        return out;
    };
    EXPECT_EQ(ids(m.getWeapons()), (Ids{SWORD, AXE}));
    EXPECT_EQ(ids(m.getTools()), (Ids{LAMP, BOX_HINT, MONSTER_HINT}));
    EXPECT_EQ(ids(m.getBuffs()), (Ids{BUFF}));
    EXPECT_TRUE(m._showBox);
    EXPECT_TRUE(m._showMonster);
    EXPECT_FALSE(m._showKey) << "a key row that is not a tool";
    EXPECT_EQ(m._level, 3);
    EXPECT_EQ(m._anger, 37);
    EXPECT_EQ(m._max_level, 4);
    EXPECT_EQ(m._mon, 3);
    EXPECT_EQ(m._max_mon, 9);
    EXPECT_EQ(m._reset_times, 2);
    EXPECT_EQ(m._lives, 2);

    m.setCaveInfo(*run({.lv = 3}));
    EXPECT_TRUE(m.getCondictionArr().empty());
    EXPECT_TRUE(m.getWeapons().empty() && m.getTools().empty() && m.getBuffs().empty());
    EXPECT_FALSE(m._showBox || m._showMonster || m._showKey);
}

// The deepest floor travels in one byte: floor 200 came as -56 and the entry
// window showed it so.
TEST_F(CaveModel, TheDeepestFloorPast127ReadsUnsigned) {
    auto state = run({.lv = 150});
    for (const auto& [wire, shown] : {std::pair{-56, 200}, {-1, 255}, {127, 127}, {0, 0}}) {
        state->f_max_lv = Socket::Int8(wire);
        model().setCaveInfo(*state);
        EXPECT_EQ(model()._max_level, shown) << "byte " << wire;
    }
}

TEST_F(CaveModel, BlocksReplaceTheirOwnIdsAndListInAscendingOrder) {
    model().setBlockInfo(blocks({{9, 0}, {2, 1}, {30, 0}, {31, 1}, {0, 1}, {-4, 1}})->a_list);
    model().setBlockInfo(blocks({{9, 1, {{DOOR}}}})->a_list);
    Ids ids;
    for (const auto& b : model().getAllBlock()) ids.push_back(b->a_id->value);
    EXPECT_EQ(ids, (Ids{2, 9, 30})) << "ids outside the grid are left out";
    EXPECT_EQ(model().getBlock(9)->b_state->value, 1);
    EXPECT_EQ(model().getBlock(9)->c_events.size(), 1u);
    EXPECT_EQ(model().getBlock(30)->b_state->value, 0) << "untouched by the second message";
}

TEST_F(CaveModel, EventTypesComeFromTheFirstEventsRow) {
    auto events = [](std::vector<Event> list) { return block({1, 1, std::move(list)})->c_events; };
    EXPECT_TRUE(model().event_has_type(events({{MONSTER}, {KEY}}), 7));
    EXPECT_FALSE(model().event_has_type(events({{KEY}, {MONSTER}}), 7));
    EXPECT_FALSE(model().event_has_type(events({}), 7));
    EXPECT_FALSE(model().event_has_type(events({{777}}), 7)) << "a row the table lacks";
    EXPECT_EQ(model().getEventCfg(777), nullptr);
    ASSERT_NE(model().getEventCfg(LOCKED_BOX), nullptr);
    EXPECT_EQ(model().getEventCfg(LOCKED_BOX)->need_key, 1);
    EXPECT_EQ(model().getEventCfg(LOCKED_BOX)->name, "Chest");
}

}  // namespace
}  // namespace cavetest
