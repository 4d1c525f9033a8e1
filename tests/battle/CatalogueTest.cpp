// The dungeon catalogue and the run state over fixture tables and server messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapData.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Hide/model/HideVo.h"
#include "battle/Module/Copy/Monster/Collection.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "battle/Module/Copy/Monster/SpecialMG.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2008.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2012.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "tests/battle/support/BattleEnv.h"

namespace battletest {
namespace {

using GameBase::MinorFight::model::BattleConditionMgr;
using GameBase::MinorFight::model::MSSceneManger;
namespace mf = Socket::minorFightCmd;

// One dungeon entry of the state message in short form: id, exploration rate, rate of the hidden
// variant, and 1 if that variant is open.
struct State {
    int copy, rate, hideRate, hideOpen;
};

// Builds the server message that initCopy takes. Entries keep the order of the list.
mf::SCMD2001 states(std::vector<State> list) {
    mf::SCMD2001 msg;
    // Emptied first, so the message holds just the entries added below, whatever a new message
    // starts with.
    msg.a_copyList.clear();
    for (const auto& s : list) {
        auto e = std::make_shared<mf::SCMD2001Copy>();
        e->a_copyId = Socket::Int16(s.copy);
        // The rate travels as one signed byte. A -1 has the same bits as 255, and 255 is what the
        // dungeon record must give back.
        e->b_explorationStatus = Socket::Int8(static_cast<int8_t>(s.rate));
        e->c_hideExplorationRate = Socket::Int8(s.hideRate);
        e->d_isHideOpen = Socket::Int8(s.hideOpen);
        msg.a_copyList.push_back(e);
    }
    return msg;
}

// Builds a message that names one key maze for one area. The dungeon need not be open or even
// exist, which the tests use with 108 and 999.
mf::SCMD2012 keyMaze(int area, int copy) {
    mf::SCMD2012 msg;
    auto e = std::make_shared<mf::SCMD2012YCInfo>();
    e->a_areaId = Socket::Int16(area);
    e->b_copyId = copy;
    msg.a_ysCopys = {e};
    return msg;
}

// Reduces the records to their ids in the order given, so an expectation checks the sorting along
// with the content.
std::vector<int> ids(const MSSceneManger::Copies& list) {
    std::vector<int> out;
    for (const auto& c : list) out.push_back(c->id);
    return out;
}

// The manager is a single shared object, so what one call leaves in it is there for the next call
// of the same test, until dispose() or clear().
class CatalogueTest : public BattleEnv {
protected:
    MSSceneManger& scenes() { return *MSSceneManger::getInstance(); }
};

// Checks which events a state message raises. Several dungeons opening a new area give one area
// event, a single new dungeon in a known area gives its own opening event, and COPY_INFO_CHANGE
// closes every message, even one with an unknown dungeon.
TEST_F(CatalogueTest, DungeonStatesAndTheirEvents) {
    struct Case {
        const char* what;
        std::vector<State> message;
        std::vector<std::string> events;
    };
    // Run in order: each message builds on the state the earlier ones left.
    const std::vector<Case> cases = {
        {"two new dungeons open an area", {{101, 0, 0, 0}, {102, 0, 0, 0}}, {"AREA_INFO_CHANGE", "COPY_INFO_CHANGE"}},
        {"one new dungeon", {{107, 0, 0, 0}}, {"COPY_OPEN 107", "COPY_LEV_LIMIT_CHANGE", "COPY_INFO_CHANGE"}},
        {"hidden variant opens", {{101, 50, 10, 1}}, {"HIDE_OPEN 101", "COPY_INFO_CHANGE"}},
        {"hidden complete wins over a zero rate", {{102, 0, 100, 1}}, {"HIDE_COMPLETE 102", "COPY_INFO_CHANGE"}},
        {"unknown dungeon", {{999, 0, 0, 0}}, {"COPY_INFO_CHANGE"}},
        {"fresh area fully explored",
         {{101, 100, 10, 1}, {102, 100, 0, 0}},
         {"AREA_INFO_CHANGE_2", "COPY_INFO_CHANGE"}},
    };
    // takeEvents() has to run once per message: each expectation lists the events of its own
    // message. In the last case dungeon 107 is still at 0, yet the area counts as fully explored,
    // because key mazes are left out of that check.
    for (const auto& c : cases) {
        scenes().initCopy(states(c.message));
        EXPECT_EQ(takeEvents(), c.events) << c.what;
    }
    EXPECT_EQ(scenes().freshAreaVo()->id, 1);
    // Opening a dungeon of area 2 moves the fresh area on from 1 to 2.
    scenes().initCopy(states({{201, -1, 0, 0}}));
    EXPECT_EQ(scenes().getCopyVo(201)->searchRate, 255);
    EXPECT_EQ(scenes().freshAreaVo()->id, 2);
    // Open ids come highest first, and 999 is absent because it has no record.
    EXPECT_EQ(scenes().getAllOpenId(), (std::vector<int32_t>{201, 107, 102, 101}));
}

// An area's list holds its open ordinary dungeons and at most one key maze. The server's choice
// decides which one; without it the least explored open one is taken.
TEST_F(CatalogueTest, AreaListsAndKeyMazes) {
    scenes().initCopy(states({{101, 100, 0, 0}, {102, 100, 0, 0}, {107, 40, 0, 0}, {108, 20, 0, 0}, {301, 0, 0, 0}}));
    EXPECT_TRUE(scenes().isAllCopyComplete(1));  // only a key maze is unexplored
    std::vector<int> areas;
    for (const auto& a : scenes().getAreaList()) areas.push_back(a->id);
    // Highest area first. Area 2 is missing because none of its dungeons is open.
    EXPECT_EQ(areas, (std::vector<int>{3, 1}));

    struct Case {
        const char* what;
        std::vector<State> more;
        // Dungeon the server names for area 1 before the list is read.
        int keyMazeInfo;  // 0: none
        std::vector<int> list;
    };
    const std::vector<Case> cases = {
        {"least explored key maze", {}, 0, {101, 102, 108}},
        {"equal rates: the later one", {{109, 20, 0, 0}}, 0, {101, 102, 109}},
        {"the server's choice, even closed", {}, 999, {101, 102}},  // 999 has no record: left out
    };
    // The cases build on each other. Key maze 108 at 20 beats 107 at 40; then 109 arrives with 20
    // as well and replaces 108; then the named 999 overrides the search and leaves no key maze in
    // the list.
    for (const auto& c : cases) {
        if (!c.more.empty()) scenes().initCopy(states(c.more));
        if (c.keyMazeInfo) scenes().setYSCopyInfo(keyMaze(1, c.keyMazeInfo));
        EXPECT_EQ(ids(scenes().getCopyListByAreaId(1)), c.list) << c.what;
    }
    scenes().setYSCopyInfo(keyMaze(1, 108));
    // dispose() closes the dungeons but keeps the server's choice, so 108 alone remains in the
    // list of area 1.
    scenes().dispose();
    EXPECT_EQ(ids(scenes().getCopyListByAreaId(1)), std::vector<int>{108});  // named although closed
    EXPECT_TRUE(scenes().getAreaList().empty());
    EXPECT_FALSE(scenes().isShowGotoYaoshiCopyText());

    scenes().initCopy(states({{101, 0, 0, 0}, {102, 100, 0, 0}, {201, 0, 0, 0}}));
    // New means open with a rate of 0: 102 is at 100 and drops out. The highest id comes first, as
    // in the area list below.
    EXPECT_EQ(ids(scenes().getNewCopyList()), (std::vector<int>{201, 101}));
    EXPECT_TRUE(scenes().isNewCopyExist());
    std::vector<int> fresh;
    for (const auto& a : scenes().getNewAreaList()) fresh.push_back(a->id);
    EXPECT_EQ(fresh, (std::vector<int>{2, 1}));
    // This list asks for open key mazes, so 108 does not appear here although the server still
    // names it.
    EXPECT_EQ(ids(scenes().getYSOpenCopyList(1)), std::vector<int>{});
    EXPECT_FALSE(scenes().isShowGotoYaoshiCopyText());  // area 2 has an unexplored dungeon
    scenes().initCopy(states({{201, 100, 0, 0}}));
    EXPECT_TRUE(scenes().isShowGotoYaoshiCopyText());  // area 3 is next and closed
    scenes().initCopy(states({{301, 100, 0, 0}}));
    EXPECT_FALSE(scenes().isShowGotoYaoshiCopyText());  // the highest open area is the last one
    EXPECT_FALSE(scenes().isHideCopyExist(2));
    // The hidden variant of 201 is now open at 40, which is what makes area 2 report one.
    scenes().initCopy(states({{201, 100, 40, 1}}));
    EXPECT_TRUE(scenes().isHideCopyExist(2));
    EXPECT_TRUE(scenes().isFreshAreaCopy(scenes().getCopyVo(301).get()));
}

// Reads the fixture tables through the manager. Lookups of a single record give null when nothing
// fits, lookups of lists give an empty list, so callers need different checks.
TEST_F(CatalogueTest, MonstersPlacementsAndDrops) {
    EXPECT_EQ(scenes().getMonsterGroup(1)->monsters(), (std::vector<int32_t>{kWolf, kOgre}));
    EXPECT_EQ(scenes().getBossGroup(101)->id, 1);  // the first placement that holds a boss
    EXPECT_EQ(scenes().getBoss(101)->id, kOgre);
    // Dungeon 102 does have a placement, as the count below shows, but no boss in it.
    EXPECT_EQ(scenes().getBoss(102), nullptr);
    EXPECT_EQ(scenes().getMonsterGroupsByCopyId(101).size(), 2u);
    EXPECT_EQ(scenes().getMonsterGroupsByCopyId(102).size(), 1u);
    EXPECT_TRUE(scenes().getMonsterGroupsByCopyId(201).empty());
    EXPECT_EQ(scenes().getCollectionsByCopyId(101)[0]->id2, 5);
    EXPECT_TRUE(scenes().getCollectionsByCopyId(201).empty());
    EXPECT_TRUE(MSSceneManger::isJingying(scenes().getMonster(kElite).get()));
    // The two kinds exclude each other for this monster: an elite is not counted as a boss.
    EXPECT_FALSE(MSSceneManger::isBoss(scenes().getMonster(kElite).get()));
    EXPECT_EQ(scenes().getMonster(1), nullptr);
    EXPECT_TRUE(scenes().isSpecialType(7, 107));
    EXPECT_FALSE(scenes().isSpecialType(7, 999));

    EXPECT_EQ(scenes().getRecommendLev(101), 12);
    // An unknown dungeon falls back to level 1 instead of failing.
    EXPECT_EQ(scenes().getRecommendLev(999), 1);
    // Goods and heroes are separate drop lists: 101 has a hero to drop and no goods.
    EXPECT_TRUE(scenes().getDropGoods(101).empty());
    auto heroes = scenes().getDropYL(101);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].id, kAyla);
    EXPECT_EQ(heroes[0].num, 1);
    auto goods = scenes().getDropGoods(102);
    // Stops the test before the indexes below could run past the end.
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[1].id, 8);
    // The second entry is kept although its amount comes out as 0.
    EXPECT_EQ(goods[1].num, 0);
}

// Covers the hidden list, the remaining runs, and the listeners and records that outlive a
// dispose().
TEST_F(CatalogueTest, HiddenListRunsAndLimits) {
    mf::SCMD2008 hidden;
    hidden.c_hideList.clear();
    // Two entries are in state 2 and one in state 3. 999 has no dungeon record, to show what the
    // list makes of it.
    for (auto [id, state] : std::vector<std::pair<int, int>>{{101, 2}, {102, 3}, {999, 2}}) {
        auto e = std::make_shared<mf::SCMD2008Node>();
        e->a_id = Socket::Int16(id);
        e->b_state = Socket::Int8(state);
        e->c_discover = std::string("found");
        hidden.c_hideList.push_back(e);
    }
    scenes().updateHideList(hidden);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"HIDE_INFO_CHANGE"});
    // State 0 works as no filter and returns all three entries.
    EXPECT_EQ(scenes().getHideList(0).size(), 3u);
    auto notSearched = scenes().getHideList(Module::Copy::Hide::model::HideVo::STATE_NOT_SEARCH);
    ASSERT_EQ(notSearched.size(), 2u);
    EXPECT_EQ(notSearched[0]->name, "Copy 101");
    EXPECT_EQ(notSearched[0]->lev, 1);
    // 999 stays in the list with an empty name, so a reader cannot rely on a name being there.
    EXPECT_EQ(notSearched[1]->name, "");

    // Before any purchase message arrives, no runs are left for a dungeon.
    EXPECT_EQ(scenes().getResTimes(101), 0);
    auto buy = std::make_shared<mf::SCMD2013>();
    // The general number of runs. An entry in d_list goes before it: 101 has its own 2, while 102
    // has no entry and gets 5.
    buy->c_tiems = Socket::Int8(5);
    auto info = std::make_shared<mf::SCMD2013Info>();
    info->a_id = 101;
    info->b_times = Socket::Int8(2);
    buy->d_list = {info};
    scenes().setBuyInfo(buy);
    EXPECT_EQ(scenes().getResTimes(101), 2);
    EXPECT_EQ(scenes().getResTimes(102), 5);
    scenes().copyLevLimit(std::make_shared<mf::SCMD2011>());
    scenes().setYSCopyInfo(keyMaze(2, 201));
    EXPECT_EQ(scenes().getYSCopyInfo(2)->b_copyId, 201);
    EXPECT_EQ(scenes().getYSCopyInfo(1), nullptr);
    // One event for each of the three setters, in the order they were called. The event of the
    // hidden list was already taken above.
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"COPY_INFO_CHANGE", "COPY_LEV_LIMIT_CHANGE", "YSCOPY_INFO_CHANGE"}));

    auto area = scenes().getAreaList().empty() ? nullptr : scenes().getAreaList()[0];
    int selections = 0;
    // Fetched before the dungeon is opened, to compare with the record found after dispose().
    auto first = scenes().getCopyVo(101);
    scenes().initCopy(states({{101, 0, 0, 0}}));
    auto areaOne = scenes().getAreaList()[0];
    auto sub = areaOne->addEventListener(Module::Copy::Entry::model::AreaVo::SELECTED_CHANGED,
                                         runtime::Listener([&](runtime::Event*) { ++selections; }));
    areaOne->selected(false);  // the same value still announces
    // Closing everything deselects the area too and announces it, which is the second of the two
    // announcements counted.
    scenes().dispose();
    EXPECT_EQ(selections, 2);
    EXPECT_FALSE(first->isOpen);
    EXPECT_EQ(scenes().getCopyVo(101), first);  // the same record for the whole process
    (void)area;
}

// Builds the message that starts a run: the exploration bytes, the ids of opened boxes, and fixed
// power and anger values that the test reads back.
mf::SCMD2002 runState(std::vector<int> bytes, std::vector<int> boxes) {
    mf::SCMD2002 msg;
    msg.b_smallMapExplorationState.clear();
    for (int b : bytes) {
        auto s = std::make_shared<Socket::copyCmd::SCMD203ExplorationState>();
        // Values above 127 do not fit a signed byte: 160 is stored as -96, which has the same
        // bits, 10100000.
        s->a_state = Socket::Int8(static_cast<int8_t>(b));
        msg.b_smallMapExplorationState.push_back(s);
    }
    msg.c_boxList.clear();
    for (int id : boxes) {
        auto box = std::make_shared<mf::SCMD2002BoxNode>();
        box->a_boxId = Socket::Int16(id);
        msg.c_boxList.push_back(box);
    }
    msg.d_actionPower = Socket::Int16(30);
    msg.e_maxAnger = Socket::Int16(100);
    msg.f_startAnger = Socket::Int16(50);
    return msg;
}

// The exploration state is a string with one digit per map cell. The test follows it from the
// message through marks on the map to the explored percentage.
TEST_F(CatalogueTest, RunStateAndExploration) {
    scenes().clear();
    EXPECT_TRUE(takeEvents().empty());
    scenes().initExplorationStatus(runState({160, 1}, {5}));
    // Each byte gives eight cells, highest bit first: 160 is 10100000 and 1 is 00000001, joined in
    // message order.
    EXPECT_EQ(scenes().explorationStatus(), "1010000000000001");
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"EXPLORATE_INFO_CHANGE"});
    EXPECT_EQ(scenes().actionPower, 30);
    EXPECT_EQ(BattleConditionMgr::getIntance().maxAnger(), 100);
    // The anger values are passed on to the battle conditions, while the action power stays with
    // the scene manager.
    EXPECT_EQ(BattleConditionMgr::getIntance().teamAnger(), 50);
    EXPECT_TRUE(scenes().isBoxOpen(5));
    EXPECT_FALSE(scenes().isBoxOpen(6));

    auto map = std::make_shared<GameBase::Map::model::MapData>();
    // A position needs the map to become a cell: 500 / 100 gives 5 cells a row, so {2, 1} is 1 * 5
    // + 2 = 7, counted from 0.
    map->mapWidth = 500;
    map->smallMapBlockWidth = 100;  // 5 cells a row
    scenes().mapData = map;
    EXPECT_FALSE(scenes().getExplorateStatus({2, 1}));  // cell 7
    scenes().setPosExplorated({2, 1});
    EXPECT_TRUE(scenes().getExplorateStatus({2, 1}));
    EXPECT_EQ(scenes().explorationStatus(), "1010000100000001");
    EXPECT_EQ(takeEvents(), std::vector<std::string>{});  // the scene's own mark raises nothing

    // A cell past the end keeps its place.
    scenes().clear();
    // The state is empty after clear(), so marking cell 7 first fills cells 0 to 6 with zeros.
    // Without them the mark would land on cell 0.
    scenes().setPosExplorated({2, 1});
    EXPECT_EQ(scenes().explorationStatus(), "00000001");
    EXPECT_FALSE(scenes().getExplorateStatus({0, 0}));
    // Cell 9 * 5 + 4 = 49 lies past the end of the state and reads as unexplored.
    EXPECT_FALSE(scenes().getExplorateStatus({4, 9}));
    // A negative cell is ignored and leaves the state as it was.
    scenes().setPosExplorated({-3, 0});
    EXPECT_EQ(scenes().explorationStatus(), "00000001");

    struct RateCase {
        std::vector<std::string> cells;
        std::string explored;
        int rate;
    };
    // Cells of value 0 are the ones that count. In the first case these are cells 0 and 2, of
    // which cell 0 is explored: 1 of 2, or 50. Two of three is cut down to 66, digits beyond the
    // cells are ignored, and a map with no countable cell gives 0 instead of dividing by zero.
    for (const auto& c : std::vector<RateCase>{{{"0", "2", "0", "1"}, "1100", 50},
                                               {{"0", "0", "0"}, "110", 66},
                                               {{"0", "0"}, "1111", 100},
                                               {{"1"}, "1", 0}}) {
        map->smallMapNodeList = c.cells;
        scenes().explorationStatus(c.explored);
        EXPECT_EQ(scenes().explorationRate(), c.rate) << c.explored;
    }
    // Without a map there are no cells to count, so the rate is 0 whatever the state says.
    scenes().mapData = nullptr;
    EXPECT_EQ(scenes().explorationRate(), 0);
}

}  // namespace
}  // namespace battletest
