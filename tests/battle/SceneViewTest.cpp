// The scene view built from a fixture layout: the stack of layers, the status
// bar and mask, the reminder, the report panel, the hero items; the map with its
// fog grid and walls in both map styles, the unit registry; the speed button;
// the scene emptied between copies and the view made again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapData.h"
#include "battle/GameBase/Map/model/MapRes.h"
#include "battle/GameBase/Map/view/FlatMap.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/unit/MSGrid.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "battle/scene/weather/MinorWeather.h"
#include "battle/scene/weather/WeatherGenerator.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/common/BitmapSprite.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "display/text/TextField.h"
#include "net/Socket/copyCmd/SCMD203ExplorationState.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/battle/support/SceneEnv.h"
#include "tests/display/support/GoldenImage.h"
#include "tests/support/ScopedTexts.h"

namespace battletest {
namespace {

using GameBase::MinorFight::controller::StepHandOut;
using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::SceneEvent;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::MinorFight::view::MinorScene;
using GameBase::MinorFight::view::unit::MSGrid;
using GameBase::MinorFight::view::unit::MSUnit;
using runtime::Point;
using runtime::Value;
namespace mf = Socket::minorFightCmd;

constexpr int32_t kBoxCopy = 101;  // its box: collection 5

// Fixture that starts a fresh scene for each test and leaves copy 101 current. Points passed to
// units and wall lists count cells from 1, while cell() and gridList() count from 0, so unit {3,2}
// stands in cell(2, 1).
class SceneView : public SceneEnv {
protected:
    void SetUp() override {
        SceneEnv::SetUp();
        // The two texts are captions set before the numbers in the status bar, so the tests
        // compare only the ends of those labels. They have to be in place before the scene starts
        // and are dropped last in TearDown.
        texts = std::make_unique<testsupport::ScopedTexts>(
            std::initializer_list<std::pair<int32_t, std::string>>{{944, "Explored "}, {945, "Moves "}});
        // With the flag at 0, setType keeps the current speed. A value of 1 would make it apply
        // the default speed from the system values, which only the login test wants.
        Config::AccountInfo::isLogout = 0;
        // A failed start ends SetUp here and the test body is skipped, so no test runs with a null
        // scene. TearDown still runs.
        ASSERT_TRUE(startScene());
        scene = MinorScene::getInstance();
        manager().sceneId = kBoxCopy;
    }
    void TearDown() override {
        // AccountInfo and StepHandOut hold static state that outlives the fixture, so a level or
        // speed left here would change the next test.
        Config::AccountInfo::isLogout = 1;
        Config::AccountInfo::level = 0;
        StepHandOut::disposeStatic();
        SceneEnv::TearDown();
        texts.reset();
    }
    static MSSceneManger& manager() { return *MSSceneManger::getInstance(); }

    // A flat map of 3 x 2 cells by default, node values row by row, walls "{x,y}" (from 1) per side.
    static std::shared_ptr<GameBase::Map::model::MapData> mapOf(std::vector<std::string> nodes, int columns = 3,
                                                                std::array<std::string, 4> walls = {}) {
        auto map = std::make_shared<GameBase::Map::model::MapData>();
        map->smallMapBlockWidth = map->smallMapBlockHeight = 40;
        map->mapWidth = 40 * columns;
        // The row count is rounded up: 6 nodes in 3 columns give (6 + 2) / 3 = 2 rows, a height of
        // 80. It must be worked out before the next line moves the nodes away and leaves their
        // size unreliable.
        map->mapHeight = 40 * static_cast<uint32_t>((nodes.size() + columns - 1) / columns);
        map->smallMapNodeList = std::move(nodes);
        // One list per side: index 0 is the top, 2 the left and 3 the right, as the wall tests
        // below show. An empty string adds no wall on that side.
        map->blockInfo = walls;
        return map;
    }
    // Builds the map of the manager's current record; the map has no pieces, so it is shown at once.
    void build(std::shared_ptr<GameBase::Map::model::MapData> map, const std::string& explored) {
        // initMap takes no argument, so the map and the explored record must be in the manager
        // before it is called. The record has one character per cell, row by row, and may be
        // shorter than the grid.
        manager().mapData = std::move(map);
        manager().clear();
        manager().explorationStatus(explored);
        scene->initMap();
    }
    // The row stride is fixed at 3, so this works only for maps of the default width: cell(2, 1)
    // is index 2 + 1 * 3 = 5. The two-column map further down is checked through gridList()
    // instead.
    MSGrid& cell(int x, int y) { return *scene->gridList()[static_cast<size_t>(x + y * 3)]; }
    // Visibility is tested first, so a hidden cell is reported as hidden whatever its alpha. A dim
    // cell is one that is seen from an explored neighbour but not explored itself.
    static std::string fog(const MSGrid& g) { return !g.visible() ? "hidden" : g.alpha() < 1 ? "dim" : "shown"; }
    // The returned pointer keeps the unit alive after the scene has dropped it, which lets tests
    // check the parent and listeners of removed units.
    std::shared_ptr<MSUnit> unitAt(int id, int type, Point at) {
        auto unit = std::make_shared<MSUnit>();
        scene->addUnit(id, type, unit, at);
        return unit;
    }
    engine::text::TextField& label(const char* name) { return *scene->t(name); }

    std::shared_ptr<MinorScene> scene;
    std::unique_ptr<testsupport::ScopedTexts> texts;
};

TEST_F(SceneView, BuildsTheLayersAroundTheMapFrame) {
    auto& skin = *scene->skin();
    auto* frame = skin.getChildByName("_N_bitmapex_bg3");
    const int at = skin.getChildIndex(frame);
    std::vector<engine::display::DisplayObject*> order;
    // Takes the frame and the five siblings just beneath it, in drawing order from back to front.
    // Checking positions relative to the frame leaves the rest of the skin free to change.
    for (int i = at - 5; i <= at; ++i) order.push_back(skin.getChildAt(i));
    EXPECT_EQ(order,
              (std::vector<engine::display::DisplayObject*>{
                  scene->weatherBackgroundLayer().get(), skin.getChildByName("_N_bitmapex_bg1"),
                  scene->sceneContainer().get(), scene->weatherLayer().get(), scene->actionPowerMask().get(), frame}));
    EXPECT_EQ(skin.getChildAt(0), scene->bgImage().get());
    EXPECT_EQ(scene->getChildAt(0), scene->backdrop().get());
    // The last child is drawn over all the others, so effects in this layer cover the whole scene.
    EXPECT_EQ(scene->getChildAt(scene->numChildren() - 1), scene->overEffectLayer().get());
    EXPECT_EQ(scene->sceneContainer()->x(), 20);
    EXPECT_EQ(scene->sceneContainer()->y(), 100);
    EXPECT_EQ(scene->actionPowerMask()->y(), 140);
    EXPECT_EQ(scene->mapLayer()->parent(), scene->sceneContainer().get());
    // The map must not take touches itself, whatever lies in it.
    EXPECT_FALSE(scene->mapLayer()->touchable());

    EXPECT_EQ(scene->bloodOriginWidth(), 120);
    EXPECT_EQ(scene->angerOriginWidth(), 300);
    EXPECT_EQ(scene->q("_N_bitmapex_bot_1")->width(), 0);
    EXPECT_FALSE(scene->q("_N_mc_mercItem3")->visible());
    EXPECT_FALSE(scene->q("_N_mc_monItem5")->visible());
    EXPECT_EQ(scene->q("_N_canvas_speedHitArea")->alpha(), 0);
    EXPECT_EQ(scene->q("_N_speedup_canvas")->x(), 440);
    EXPECT_EQ(scene->q("_N_speedup_label")->y(), 55);
    EXPECT_EQ(scene->q("_N_bitmapex_fightbgnew_2")->scaleY(), -1);
    // The escape takes exactly four hex digits, so this is the multiplication sign followed by the
    // digit 1.
    EXPECT_EQ(label("_N_label_speedUp").text(), "\u00d71");
}

TEST_F(SceneView, StatusBarMaskAndColoursFollowTheMovesLeft) {
    // Only cells of value 0 count towards the rate. Two of the six have it and both are explored,
    // so the rate is 2 of 2, or 100, though the record says nothing about the other four.
    build(mapOf({"0", "0", "1", "1", "1", "1"}), "11");  // the manager's rate: 100
    struct Case {
        int power;
        int rate;
        double alpha;
        uint32_t moves;
        std::string shown;
    };
    // A rate of -1 makes updateTxt use the manager's own rate, here 100; another value is shown as
    // given. The moves turn red between 16 and 15. The mask darkens step by step as moves run out,
    // reaches 0.7 at 0 and is clear again below 0.
    for (const Case& c : std::vector<Case>{{21, -1, 0, 0x00FF00, "100%"},
                                           {16, 40, 0.3, 0x00FF00, "40%"},
                                           {15, -1, 0.4, 0xFF0000, "100%"},
                                           {6, -1, 0.5, 0xFF0000, "100%"},
                                           {1, -1, 0.6, 0xFF0000, "100%"},
                                           {0, -1, 0.7, 0xFF0000, "100%"},
                                           {-2, -1, 0, 0xFF0000, "100%"}}) {
        SCOPED_TRACE(c.power);
        manager().actionPower = c.power;
        scene->updateTxt(c.rate);
        EXPECT_DOUBLE_EQ(scene->actionPowerMask()->alpha(), c.alpha);
        EXPECT_EQ(label("_N_label_move").color(), c.moves);
        EXPECT_TRUE(label("_N_label_move").text().ends_with(std::to_string(c.power)));
        EXPECT_TRUE(label("_N_label_disrate").text().ends_with(c.shown));
        EXPECT_EQ(label("_N_label_disrate").color(), 0xFFFE36u);  // the manager's rate decides
    }
    EXPECT_EQ(label("_N_label_mapname").text(), "Copy 101");
    // Now one of the two counted cells is explored, so the manager's rate drops to 50 and the
    // label changes colour.
    manager().explorationStatus("10");
    scene->updateTxt(-1);
    EXPECT_EQ(label("_N_label_disrate").color(), 0x00FF00u);
}

TEST_F(SceneView, TheReminderPlaysOncePerTenthReached) {
    writeAtlas(MinorScene::REMINDER_EFFECT, 2, 20, 20);
    std::vector<int> played;
    // Only an exact multiple of ten counts: 25 passes 20 without playing. The second 10 and the
    // second 100 are repeats, 101 is no tenth, and 0 never plays.
    for (int rate : {5, 10, 10, 25, 30, 100, 100, 101, 0}) {
        scene->updateTxt(rate);
        if (scene->explorateTixing()) {
            played.push_back(rate);
            // The effect has to load and finish before the next rate is sent, because a reminder
            // still playing would hold back the following one.
            ASSERT_TRUE(settle());
            frame(1);  // the effect ends and leaves
            EXPECT_FALSE(scene->explorateTixing());
        }
    }
    EXPECT_EQ(played, (std::vector<int>{10, 30, 100}));
    // The next copy starts where the last one stopped.
    scene->dispose();
    // The last tenth taken was 100 and it survives dispose, so a second 100 is no news and nothing
    // plays.
    scene->updateTxt(100);
    EXPECT_FALSE(scene->explorateTixing());
    // Not while one plays; the rate is taken anyway.
    scene->updateTxt(20);
    // The reminder for 20 has not been given time to end, so 40 arrives while it is still up. No
    // second effect starts, but 40 becomes the current rate.
    scene->updateTxt(40);
    EXPECT_EQ(scene->curExplorate(), 40);
}

TEST_F(SceneView, AReminderWhoseFileFailsEndsAndLaterOnesStillPlay) {
    // The atlas description has the same path as the texture with its three-letter extension
    // replaced by xml.
    const std::string description =
        std::string(MinorScene::REMINDER_EFFECT).substr(0, std::string(MinorScene::REMINDER_EFFECT).size() - 3) + "xml";
    struct Case {
        const char* name;
        std::function<void()> files;
    };
    const std::vector<Case> cases = {
        {"missing", [] {}},
        {"undecodable",
         [&] {
             bundle.write(MinorScene::REMINDER_EFFECT, "not a texture");
             bundle.write(description, "<TextureAtlas");
         }},
    };
    // The rate grows by ten across the cases, giving 10, 20 and 30, because a repeated tenth would
    // not start a reminder at all.
    int rate = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.files();
        scene->updateTxt(rate += 10);
        // The flag is already up while the file is loading. If a failed load did not lower it
        // again, every later reminder would be blocked.
        ASSERT_TRUE(scene->explorateTixing());
        ASSERT_TRUE(settle());
        EXPECT_FALSE(scene->explorateTixing());
    }
    // With good files in place the same path must load now, so the earlier failures may not be
    // remembered.
    writeAtlas(MinorScene::REMINDER_EFFECT, 2, 20, 20);
    scene->updateTxt(rate += 10);
    ASSERT_TRUE(scene->explorateTixing());
    ASSERT_TRUE(settle());
    frame(1);
    EXPECT_FALSE(scene->explorateTixing());
}

TEST_F(SceneView, ReportPanelTogglesAndSlidesAnchoredAtItsBottom) {
    auto* panel = scene->q("_reportPanel");
    auto* slide = scene->q("_bmExReportSlide");
    // The first touch hides the panel and the second shows it again, which leaves it visible for
    // the slide checks.
    scene->_btnDetailTouchHandler();
    EXPECT_FALSE(panel->visible());
    scene->_btnDetailTouchHandler();
    EXPECT_TRUE(panel->visible());
    const double firstY = panel->y();
    scene->_bmExReportSlideTouchHandler();
    EXPECT_EQ(slide->scaleY(), -1);
    // The bottom edge stays at 635, so when the panel grows its y has to shrink by the same
    // amount. The background goes from 160 to 340 high and back.
    EXPECT_DOUBLE_EQ(panel->y() + panel->height(), 635);
    EXPECT_DOUBLE_EQ(scene->q("_bg")->height(), 340);
    scene->_bmExReportSlideTouchHandler();
    EXPECT_EQ(slide->scaleY(), 1);
    EXPECT_DOUBLE_EQ(scene->q("_bg")->height(), 160);
    EXPECT_DOUBLE_EQ(panel->y() + panel->height(), 635);
    EXPECT_DOUBLE_EQ(panel->y(), firstY);  // the layout's panel already sat on that edge
}

TEST_F(SceneView, TapsReachTheirHandlersByName) {
    // The touch processor finds its targets by position on the stage, so the scene has to be
    // attached before any tap.
    engineInstance->stage()->addChild(scene);
    auto tap = [this](const char* name) {
        auto* target = scene->q(name);
        // A point just inside the target's corner, turned into stage coordinates. The tap goes
        // through real hit testing, not straight to the handler.
        const runtime::Point at = target->localToGlobal(runtime::Point(2, 2));
        for (const char* phase : {engine::events::TouchPhase::BEGAN, engine::events::TouchPhase::ENDED}) {
            engineInstance->touchProcessor()->enqueue(0, phase, at.x, at.y);
            // Each phase is processed before the next is queued, so the button sees a press and
            // then a release.
            engineInstance->touchProcessor()->advanceTime(0.1);
        }
    };
    // Each value holds the level needed, the hint and a copy id; 97 governs double speed and 89
    // triple speed. Level 1 opens both, so two taps can go from 1 to 3.
    writeSysValues({{97, R"([1,"d",101])"}, {89, R"([1,"t",101])"}});
    Config::AccountInfo::level = 1;
    tap("_N_bitmapex_accelerate");
    EXPECT_EQ(label("_N_label_speedUp").text(), "\u00d72");
    tap("_N_canvas_speedHitArea");  // invisible, and a speed button too
    EXPECT_EQ(label("_N_label_speedUp").text(), "\u00d73");
    tap("_btnDetail");
    EXPECT_FALSE(scene->q("_reportPanel")->visible());
    scene->q("_reportPanel")->setVisible(true);
    tap("_bmExReportSlide");
    EXPECT_EQ(scene->q("_bmExReportSlide")->scaleY(), -1);
}

TEST_F(SceneView, HeroItemsAreBoundInOrder) {
    std::vector<std::shared_ptr<GameBase::MinorFight::model::BattleCondition>> heroes;
    for (int id : {11, 12, 13}) {
        heroes.push_back(std::make_shared<GameBase::MinorFight::model::BattleCondition>());
        heroes.back()->battleId = id;
    }
    // Heroes take the items by position in the list, not by id: the third hero, 13, gets item 3.
    // Items beyond the number of heroes stay hidden.
    scene->initMercBlood(heroes);
    ASSERT_EQ(scene->mercItemDic().size(), 3u);
    EXPECT_EQ(scene->mercItemDic().at(13), scene->q("_N_mc_mercItem3"));
    EXPECT_TRUE(scene->q("_N_mc_mercItem3")->visible());
    EXPECT_FALSE(scene->q("_N_mc_mercItem4")->visible());
}

TEST_F(SceneView, WeatherStartsByTheCopysMaskAndStopsWithTheScene) {
    // Reads the frame counter of each generator in order. The cast to a reference throws if a
    // generator is of another type, so a wrong type fails the test instead of being skipped.
    auto frames = [this] {
        std::vector<int> counted;
        for (const auto& g : scene->minorWeather()->generators())
            counted.push_back(dynamic_cast<scene::weather::WeatherGenerator&>(*g).frames());
        return counted;
    };
    // The argument is a mask of weather kinds. Value 4 starts the second generator alone, so after
    // three frames the counters read 0 and 3.
    scene->updateWeather(4);  // leaves only
    for (int i = 0; i < 3; ++i) frame(0.03);
    EXPECT_EQ(frames(), (std::vector<int>{0, 3}));
    scene->dispose();
    // One more frame after dispose: a generator still running would show 1 here.
    frame(0.03);
    EXPECT_EQ(frames(), (std::vector<int>{0, 0}));  // stopped and cleared
}

TEST_F(SceneView, FlatGridPlacesCellsAndUnitsAndDrawsItsWalls) {
    // Row 0: 1 0 2, row 1: 0 0 0; the block list's wall right of cell (1, 1).
    build(mapOf({"1", "0", "2", "0", "0", "0"}, 3, {"", "", "", "{2,2}"}), "");
    ASSERT_EQ(scene->gridList().size(), 6u);
    EXPECT_EQ(scene->map()->parent(), scene->mapLayer().get());
    EXPECT_EQ(scene->mapLayer()->getChildIndex(scene->map()), 0);
    EXPECT_TRUE(scene->mapLayer()->visible());
    // Cells are 40 wide and 40 high, so cell(2, 1) lies at (2 * 40, 1 * 40). The monster placed at
    // {3,2} lands on the same corner, since the flat map does not centre units.
    EXPECT_EQ(cell(2, 1).x(), 80);
    EXPECT_EQ(cell(2, 1).y(), 40);
    auto monster = unitAt(3, MinorScene::MONSTER_GROUP, {3, 2});
    EXPECT_EQ(monster->x(), 80);
    EXPECT_EQ(monster->y(), 40);

    auto sides = [](const MSGrid& g) {
        return std::string(g.topBlock() ? "T" : "-") + (g.buttomBlock() ? "B" : "-") + (g.leftBlock() ? "L" : "-") +
               (g.rightBlock() ? "R" : "-");
    };
    std::vector<std::string> all;
    for (const auto& g : scene->gridList()) all.push_back(sides(*g));
    // A side gets a wall where the neighbour's value differs, at the outer edge of the map unless
    // the cell's value is 1, or where the block list names it. A listed wall belongs to one cell
    // only: the fifth entry has R, but the sixth has no L.
    EXPECT_EQ(all, (std::vector<std::string>{"-B-R",  // value 1: no edge; its neighbours differ
                                             "T-LR",  // edge on top; values 1 and 2 beside it
                                             "TBLR",  // value 2 differs from both neighbours
                                             "TBL-",  // edges; value 1 above
                                             "-B-R",  // the block list's wall
                                             "TB-R"}));
}

TEST_F(SceneView, TheRoleExploresPaysAndSeesPastOpenSidesOnly) {
    // A wall on the right of cell (1, 1); everything else open.
    build(mapOf({"0", "0", "0", "0", "0", "0"}, 3, {"", "", "", "{1,1}"}), "");
    manager().actionPower = 10;
    // The box stands right behind the wall. Collections are hidden by fog while monster groups
    // show through it, which the next checks compare.
    auto box = unitAt(5, MinorScene::COLLECTION, {2, 1});
    auto monster = unitAt(2, MinorScene::MONSTER_GROUP, {2, 2});
    EXPECT_FALSE(box->visible());  // in the fog
    EXPECT_TRUE(monster->visible());
    // Placing the role explores its own cell and dims the neighbours it can see. The right side is
    // walled, so only the cell below is dimmed.
    auto role = unitAt(0, MinorScene::ROLE, {1, 1});
    EXPECT_EQ(manager().actionPower, 10);  // placing the role is free
    EXPECT_EQ(fog(cell(0, 0)), "shown");
    EXPECT_EQ(fog(cell(1, 0)), "hidden");  // behind the wall
    EXPECT_EQ(fog(cell(0, 1)), "dim");
    EXPECT_EQ(manager().explorationStatus().substr(0, 1), "1");

    // The wall limits sight, not this call: moveUnit takes the role straight across it. The step
    // costs one move, uncovers the box and dims the next cell to the right.
    scene->moveUnit(0, MinorScene::ROLE, {2, 1}, false);
    EXPECT_EQ(manager().actionPower, 9);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(fog(cell(2, 0)), "dim");
    scene->moveUnit(0, MinorScene::ROLE, {1, 1}, false);  // explored already: still paid
    EXPECT_EQ(manager().actionPower, 8);
    scene->moveUnit(0, MinorScene::ROLE, {9, 9}, false);  // off the grid: placed, nothing paid
    EXPECT_EQ(manager().actionPower, 8);
    // Column 9 becomes (9 - 1) * 40 = 320 even though the grid has only three columns.
    EXPECT_EQ(role->x(), 320);
    // No role with id 4 is registered, so the call reports failure and costs nothing.
    EXPECT_FALSE(scene->moveUnit(4, MinorScene::ROLE, {1, 1}, false));
    EXPECT_EQ(manager().actionPower, 8);
}

TEST_F(SceneView, TheRolesCellIsClearedAfterABattleOrACollection) {
    build(mapOf({"0", "0", "0", "0", "0", "0"}), "");
    auto box = unitAt(5, MinorScene::COLLECTION, {2, 1});
    auto herb = unitAt(8, MinorScene::COLLECTION, {2, 1});
    auto group = unitAt(4, MinorScene::BOSS_GROUP, {2, 1});
    auto far = unitAt(3, MinorScene::MONSTER_GROUP, {3, 2});
    unitAt(0, MinorScene::ROLE, {2, 1});
    // Works on the cell where the role stands: the boss group is removed, while collections stay
    // and change their picture. Box 5 and herb 8 get different pictures, and the group in another
    // cell is left alone.
    scene->removeUnitsWhereRoleExists();
    EXPECT_FALSE(scene->getUnit(4, MinorScene::BOSS_GROUP));
    EXPECT_EQ(group->parent(), nullptr);
    EXPECT_EQ(scene->getUnit(3, MinorScene::MONSTER_GROUP), far);
    EXPECT_TRUE(box->textRecordName().ends_with("Icon/old/6.png"));
    EXPECT_TRUE(herb->textRecordName().ends_with("Icon/old/5.png"));

    // The registry keeps one unit per key; the first is disposed.
    auto second = std::make_shared<MSUnit>();
    // Same id and type as the far monster, so it takes over that registry entry and the old unit
    // leaves its layer. The key is the type, an underscore and the id.
    scene->addUnit(3, MinorScene::MONSTER_GROUP, second, {1, 1});
    EXPECT_EQ(far->parent(), nullptr);
    EXPECT_EQ(scene->getUnitKey(second.get()), "2_3");
    EXPECT_EQ(scene->getUnitKey(far.get()), std::nullopt);
    // Positions are returned in pixels, so column 1 gives 0. An unknown key gives an empty result
    // rather than a default point.
    EXPECT_EQ(scene->getUnitPosition(3, MinorScene::MONSTER_GROUP)->x, 0);
    EXPECT_FALSE(scene->getUnitPosition(9, MinorScene::MONSTER_GROUP));
    EXPECT_FALSE(scene->removeUnit(9, MinorScene::MONSTER_GROUP, true));

    // Effects go to the role's place unless told otherwise.
    auto spark = std::make_shared<engine::display::Sprite>();
    scene->addEffect(spark);
    // The role is in column 2, so the effect lands at (2 - 1) * 40 = 40.
    EXPECT_EQ(spark->x(), 40);
    scene->removeEffect(spark.get());
    EXPECT_EQ(spark->parent(), nullptr);
}

TEST_F(SceneView, OpenedBoxesAndTheCataloguesRecordReachTheFog) {
    build(mapOf({"0", "0", "0", "0", "0", "0"}), "");
    auto box = unitAt(5, MinorScene::COLLECTION, {3, 2});
    mf::SCMD2002 state;
    auto open = std::make_shared<mf::SCMD2002BoxNode>();
    // The opened box is matched to the unit by this id, so it has to equal the id the box was
    // added with.
    open->a_boxId = Socket::Int16(5);
    state.c_boxList.push_back(open);
    state.d_actionPower = Socket::Int16(30);
    manager().initExplorationStatus(state);  // raises the change: the view checks every cell
    EXPECT_TRUE(box->textRecordName().ends_with("Icon/old/6.png"));
    // The sixth character is cell(2, 1), since 2 + 1 * 3 = 5. Its left neighbour has no wall
    // between them and turns dim.
    manager().explorationStatus("000001");
    EXPECT_EQ(fog(cell(2, 1)), "shown");
    EXPECT_EQ(fog(cell(1, 1)), "dim");
    // The view refreshed the label from the change event; the test never calls updateTxt here.
    EXPECT_TRUE(label("_N_label_move").text().ends_with("30"));
}

TEST_F(SceneView, TheSlantedMapTakesItsWallsFromTheBlockListsAndCentresUnits) {
    // Value 79 selects the map style and is read while the map is built, so it has to be written
    // before build.
    writeSysValues({{79, "3"}});
    build(mapOf({"0", "1", "2", "0", "0", "0"}, 3, {"{1,1}", "", "{3,2}", ""}), "");
    EXPECT_TRUE(scene->isNewMap());
    EXPECT_EQ(scene->map()->className(), "Pseudo3DMap");
    EXPECT_TRUE(cell(0, 0).topBlock());
    EXPECT_FALSE(cell(1, 0).topBlock());  // no edge rule here
    EXPECT_TRUE(cell(2, 1).leftBlock());
    // On the flat map this side would have two reasons for a wall, the outer edge and the cell's
    // value. Here neither counts.
    EXPECT_FALSE(cell(2, 0).rightBlock());
    auto role = unitAt(0, MinorScene::ROLE, {1, 1});
    // The offset is measured from the cell's own origin, so the check does not depend on where the
    // slanted grid starts.
    EXPECT_DOUBLE_EQ(role->x() - cell(0, 0).x(), 38.5);
    EXPECT_DOUBLE_EQ(role->y() - cell(0, 0).y(), 26);
}

TEST_F(SceneView, FogOnTheSlantedMapHidesWhatStandsInUnexploredCells) {
    writeSysValues({{79, "3"}});
    build(mapOf({"0", "0", "0", "0", "0", "0"}), "");
    ASSERT_TRUE(scene->isNewMap());
    auto box = unitAt(5, MinorScene::COLLECTION, {3, 2});
    auto monster = unitAt(2, MinorScene::MONSTER_GROUP, {3, 2});
    EXPECT_FALSE(box->visible());
    EXPECT_TRUE(monster->visible());
    unitAt(0, MinorScene::ROLE, {1, 1});
    // Reaching the cell explores it, and that alone uncovers the box. The monster in the same cell
    // was visible all along.
    scene->moveUnit(0, MinorScene::ROLE, {3, 2}, true);
    EXPECT_TRUE(box->visible());
}

TEST_F(SceneView, DisposeEmptiesTheSceneForTheNextCopy) {
    build(mapOf({"0", "0", "0", "0", "0", "0"}), "");
    // Kept as a bare pointer only to compare identity later; the view is expected to survive
    // dispose.
    auto* view = scene->map();
    auto role = unitAt(0, MinorScene::ROLE, {1, 1});
    auto loose = unitAt(2, MinorScene::MONSTER_GROUP, {2, 1});
    // Clearing the layers alone would not reach this unit, so dispose also has to empty the
    // registry.
    loose->removeFromParent(false);  // registered but in no layer
    int completes = 0;
    role->addEventListener(MSUnit::EVENT_COMPLETE,
                           engine::events::EventListener([&completes](engine::events::Event*) { ++completes; }));
    scene->dispose();
    EXPECT_FALSE(scene->mapLayer()->visible());
    EXPECT_EQ(scene->mapLayer()->numChildren(), 0);
    EXPECT_EQ(scene->elementLayer()->numChildren(), 0);
    EXPECT_TRUE(scene->unitDic().empty());
    EXPECT_TRUE(scene->gridList().empty());
    role->dispatchEventWith(MSUnit::EVENT_COMPLETE);
    EXPECT_EQ(completes, 0);  // disposed: its listeners are gone

    manager().sceneId = 102;
    // A smaller map in another shape: cells left over from the first one would make the count
    // differ from 4.
    build(mapOf({"0", "0", "0", "0"}, 2), "1");
    EXPECT_EQ(scene->map(), view);  // the flat view is reused
    EXPECT_EQ(scene->gridList().size(), 4u);
    EXPECT_TRUE(scene->mapLayer()->visible());
    scene->updateTxt(-1);
    EXPECT_EQ(label("_N_label_mapname").text(), "Copy 102");
}

TEST_F(SceneView, ReleasingTexturesGivesBackTheAtlasAndTheBackground) {
    // The background file must exist before build, which starts loading it; settle then waits for
    // the load to finish.
    writePng(Config::ConfigManager::MAP_RES_NEW_DIR + "0.jpg", 64, 64);
    build(mapOf({"0", "0", "0", "0", "0", "0"}), "");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(scene->bgImage()->hasFill());
    const std::string atlas = Config::ConfigManager::UI_FILE_PATH + MinorScene::ATLAS_IMAGE;
    // The scene holds the only reference to the atlas, so one release brings the count to 0.
    EXPECT_EQ(store().getRerenceCount(atlas), 1);
    GameBase::WindowMgr::view::ModuleBaseView& view = *scene;  // as the window framework calls it
    view.releaseTextures();
    EXPECT_FALSE(scene->bgImage()->hasFill());
    EXPECT_EQ(store().getRerenceCount(atlas), 0);
}

TEST_F(SceneView, DisposeStaticForgetsTheViewAndItsListener) {
    build(mapOf({"0", "0", "0", "0", "0", "0"}), "");
    // A reference to the old view is kept so that its labels can still be read once the static
    // instance is gone.
    auto old = scene;
    MinorScene::disposeStatic();
    EXPECT_FALSE(MinorScene::hasInstance());
    MinorScene::disposeStatic();  // nothing to do
    ASSERT_TRUE(startScene());
    auto fresh = MinorScene::getInstance();
    EXPECT_NE(fresh, old);
    manager().actionPower = 7;
    // Setting the record raises the change event. Only the fresh view may react; if the old one
    // were still listening, its label would end with 7 as well.
    manager().explorationStatus("1");
    EXPECT_TRUE(fresh->t("_N_label_move")->text().ends_with("7"));
    EXPECT_FALSE(old->t("_N_label_move")->text().ends_with("7"));
}

TEST_F(SceneView, SpeedButtonCyclesWithinTheUnlockedSpeeds) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::string> shown;  // after each touch
        std::string hint;
    };
    const std::string twice = R"([5,"double at 5",101])", thrice = R"([10,"triple at 10",101])";
    // Each touch goes one speed up and falls back to 1 when the next is locked. At level 5 that
    // gives 2, then 1 with the triple hint, then 2 again with the hint still showing. At level 1
    // every touch stays at 1.
    for (const Case& c : std::vector<Case>{{"both open", 10, {"2", "3", "1", "2"}, ""},
                                           {"triple locked", 5, {"2", "1", "2"}, "triple at 10"},
                                           {"double locked", 1, {"1", "1"}, "double at 5"}}) {
        SCOPED_TRACE(c.what);
        writeSysValues({{97, twice}, {89, thrice}});
        Config::AccountInfo::level = c.level;
        // The multiple is twice the speed shown, so 2 means speed 1. It is reset because the case
        // before may have ended at another speed.
        StepHandOut::multiple = 2;
        scene->setType(1);  // runs speedInit
        EXPECT_EQ(label("_N_label_speedUp").text(), "\u00d71");
        std::vector<std::string> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            scene->N_bitmapex_accelerateTouchHandler_();
            // The multiplication sign takes two bytes in UTF-8, so cutting two characters leaves
            // the digit.
            shown.push_back(label("_N_label_speedUp").text().substr(2));
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(label("_N_speedup_label").visible(), !c.hint.empty());
        if (!c.hint.empty()) {
            EXPECT_EQ(label("_N_speedup_label").text(), c.hint);
        }
    }
    // A copy id the table lacks keeps the speed locked at any level.
    writeSysValues({{97, R"([1,"no such copy",999])"}, {89, thrice}});
    Config::AccountInfo::level = 50;
    scene->N_bitmapex_accelerateTouchHandler_();
    EXPECT_EQ(StepHandOut::multiple, 2);
}

TEST_F(SceneView, TheDefaultSpeedAppliesOnceAfterEachLogin) {
    writeSysValues({{97, R"([1,"d",101])"}, {89, R"([99,"t",101])"}, {128, "3"}});
    Config::AccountInfo::level = 1;
    Config::AccountInfo::isLogout = 1;
    scene->setType(1);
    // The default speed of 3 becomes 3 * 2 = 6 without a check of the level, though triple speed
    // needs level 99 here. The next touch goes back to 2, and later touches follow the locks
    // again.
    EXPECT_EQ(StepHandOut::multiple, 6);  // even with triple speed locked
    // setType lowers the flag itself, which is why the default applies only once per login.
    EXPECT_EQ(Config::AccountInfo::isLogout, 0);
    scene->N_bitmapex_accelerateTouchHandler_();
    EXPECT_EQ(StepHandOut::multiple, 2);
    scene->N_bitmapex_accelerateTouchHandler_();
    EXPECT_EQ(StepHandOut::multiple, 4);
    scene->setType(1);  // a later copy keeps the choice
    EXPECT_EQ(StepHandOut::multiple, 4);

    // Zero, too large, not a number and not whole: each falls back to speed 1. The multiple is 4
    // before the first pass, so a result of 2 shows that the old choice was replaced.
    for (const char* bad : {"0", "7", "x", "1.5"}) {
        writeSysValues({{128, bad}});
        // The previous setType call lowered the flag, so it has to be raised again for every
        // value.
        Config::AccountInfo::isLogout = 1;
        scene->setType(1);
        EXPECT_EQ(StepHandOut::multiple, 2) << bad;
    }
}

TEST_F(SceneView, AFlatCopyDrawsItsExploredCornerUnderTheFog) {
    // Six 40 x 40 pieces in two colours, the copy's background, three units.
    auto map = mapOf({"0", "0", "2", "0", "0", "0"}, 3, {"", "", "", "{1,2}"});
    for (int i = 0; i < 6; ++i) {
        const std::string file = "p" + std::to_string(i) + ".png";
        // With three columns the alternating index gives a chequerboard, so a piece drawn in the
        // wrong place shows up in the picture.
        writePng(Config::ConfigManager::MAP_RES_DIR + file, 40, 40, i % 2 ? 0xFF2E7D32 : 0xFF8D6E63);
        auto piece = std::make_shared<GameBase::Map::model::MapRes>();
        piece->filePath = file;
        // Column from the remainder, row from the whole division: piece 4 lies at x = 40, y = 40.
        piece->x = 40.0 * (i % 3);
        piece->y = 40.0 * (i / 3);
        map->imageList.push_back(piece);
    }
    writePng(Config::ConfigManager::MAP_RES_NEW_DIR + "0.jpg", 640, 520, 0xFF1A237E);
    const std::string icons = "Assets/Effects/Battle/Icon/old/";
    writePng(icons + "door.png", 30, 30, 0xFFFFD600);
    writePng(icons + "4.png", 24, 36, 0xFFD50000);
    writePng(icons + "7.png", 20, 20, 0xFF00B8D4);
    manager().actionPower = 14;
    build(map, "100000");
    // This map has pieces to load, so it is not shown at once as the other maps are. The units are
    // added after the loads have finished.
    ASSERT_TRUE(settle());
    for (auto [id, type, kind, name, at] :
         std::vector<std::tuple<int, int, int, Value, Point>>{{0, MinorScene::DOOR, 11, Value("door"), {1, 1}},
                                                              {4, MinorScene::BOSS_GROUP, 1, Value(4), {2, 2}},
                                                              {7, MinorScene::COLLECTION, 6, Value(7), {3, 2}}}) {
        auto unit = std::make_shared<MSUnit>();
        // The name picks the icon file written above: door, 4 or 7. A second settle is needed
        // afterwards, because these pictures load too.
        unit->setEffect(kind, name, true, false, false);
        scene->addUnit(id, type, unit, at);
    }
    ASSERT_TRUE(settle());
    scene->updateTxt(-1);
    scene->setIsPop(true);
    engineInstance->stage()->addChild(scene);
    // The whole stage is drawn and compared with the stored picture, so any change in layer order,
    // fog, walls or labels can make this fail.
    testdisplay::expectMatchesGolden(*engineInstance->stage()->drawToBitmapData(), "battle/scene-flat.png", 2, 40);
}

}  // namespace
}  // namespace battletest
