// The dungeon scene with a 16 x 13 fog grid over 208 map pieces, 12 units and
// a seeded weather of both generators, on the recording context: the engine's
// whole frame with the map layer flattened (as the scene keeps it) or not
// (draw calls, allocations, CPU time and caught render errors), and one walk
// step of the role with its frame (flattens of the map layer per step: one
// expected). Each frame first runs the loop's posted work, as a game turn does
// (the weather's pictures load through it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapData.h"
#include "battle/GameBase/Map/model/MapRes.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "bench/battle/Singletons.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "support/AllocCounter.h"
#include "support/AppFolder.h"
#include "support/RecordingEngine.h"
#include "tests/support/SeededWeather.h"

namespace {

using engine::core::Engine;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::MinorFight::view::MinorScene;
using GameBase::MinorFight::view::unit::MSUnit;

constexpr int kColumns = 16;
constexpr int kRows = 13;
constexpr int kUnits = 12;

// Writes the files that the scene, its map and its units load. File names and ids here must agree
// with those SceneWorld uses: dungeon 1, "tile.png" and unit picture 7.
class SceneBundle : benchsupport::AppFolder {
public:
    SceneBundle() : AppFolder("velmora_scene_bench") {
        const std::string xml = Config::ConfigManager::CONFIG_DATA_PATH;
        write(xml + "sys.xml", "<sys><item id=\"79\" value=\"0\"/></sys>");
        write(xml + "sys_open.xml", "<root/>");
        write(xml + "main_role_index.xml", "<root/>");
        write(xml + MSSceneManger::AREA_FILE, "<root><item id=\"1\" name=\"A\"/></root>");
        auto copies = std::make_shared<runtime::Dictionary>();
        // One dungeon, with id 1 for the manager's sceneId and areaId 1 for the single area
        // written above.
        copies->set(runtime::Value(1), runtime::Value::object({{"id", 1}, {"areaId", 1}, {"type", 1}, {"bgRes", 1}}));
        runtime::ByteArray table;
        runtime::writeObject(table, runtime::Value(copies));
        write(Config::ConfigManager::CONFIG_BIN_PATH + MSSceneManger::COPY_FILE, table.toString());

        const std::string ui = Config::ConfigManager::UI_FILE_PATH;
        // The image is plain white; the four regions below fit inside its 64 x 64 pixels.
        write(ui + MinorScene::ATLAS_IMAGE, png(64, 64, 0xFFFFFFFF));
        write(ui + MinorScene::ATLAS_XML,
              "<TextureAtlas><SubTexture name='fight_icon_old_x01' x='0' y='0' width='4' height='40'/>"
              "<SubTexture name='fight_icon_old_x02' x='8' y='0' width='40' height='4'/>"
              "<SubTexture name='fight_icon_x03' x='8' y='8' width='40' height='4'/>"
              "<SubTexture name='fight_icon_x04' x='8' y='16' width='4' height='40'/></TextureAtlas>");
        std::string layout =
            "<view><component type='Sprite' name='scene' x='0' y='0'><component type='EmptyContainer' "
            "name='_N_bitmapex_bg3' x='0' y='140' scaleX='1' scaleY='1' visible='true' index='0'/></component></view>";
        // The layout is stored compressed, so it is written as raw bytes. The string is built from
        // a begin and end pair, since a zero byte would cut a C string short.
        runtime::ByteArray packed(reinterpret_cast<const uint8_t*>(layout.data()), layout.size());
        packed.compress();
        write(ui + MinorScene::LAYOUT, std::string(packed.data().begin(), packed.data().end()));
        write(Config::ConfigManager::MAP_RES_DIR + "tile.png", png(40, 40, 0xFF8D6E63));
        // 640 x 520 is the whole grid, 16 x 13 cells of 40 pixels.
        write(Config::ConfigManager::MAP_RES_NEW_DIR + "1.jpg", png(640, 520, 0xFF1A237E));
        write(std::string(MSUnit::BASE_PATH) + MSUnit::ICON_FOLDER + MSUnit::OLD_FOLDER + "7.png",
              png(24, 32, 0xFFD50000));
        for (const char* picture : {"cloud.png", "leaf1.png", "leaf2.png"})
            write(ui + "minorFight/weather/" + picture, png(48, 32, 0xC0FFFFFF));
    }
};

// Owns everything one benchmark needs and brings the scene to a steady state in its constructor.
// If the engine or the skin fails, scene stays null, and callers must check it before calling
// frame().
struct SceneWorld {
    // The first member is the last destroyed, so the manual clock outlasts the other members. Time
    // moves only when advance() is called, which makes the animation independent of the machine's
    // speed.
    runtime::ScopedManualClock clock;
    SceneBundle files;
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    // Filled in by startRecordingEngine() and not owned here; frame() reads the draw calls through
    // it.
    runtime::RecordingContext3D* recorder = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<MinorScene> scene;
    runtime::Event enterFrame{runtime::Event::ENTER_FRAME};
    runtime::TraceHandler previousTrace;
    int errors = 0;
    // At 33 ms a frame this is 1,056 s of simulated time.
    static constexpr int WARM_UP_FRAMES = 32000;

    SceneWorld() {
        ::common::Seams::Seam<scene::weather::WeatherRandomAsks>::provide(
            std::make_shared<testsupport::SeededWeather>(20261229));
        // Quiet, but the engine's caught render errors are counted.
        previousTrace = runtime::setTraceHandler([this](const std::string& line) {
            // The handler writes to this object, so the destructor puts the previous handler back.
            if (line.find("Uncaught error") != std::string::npos) ++errors;
        });
        engine = benchsupport::startRecordingEngine(nativeStage, stage3D, &recorder);
        if (!Engine::context()) return;
        scene = MinorScene::getInstance();
        // The skin loads in the background, and the map can't be set up before it is there.
        if (!turnUntil([this] { return scene->skinLoaded; })) {
            scene.reset();
            return;
        }

        auto map = std::make_shared<GameBase::Map::model::MapData>();
        map->smallMapBlockWidth = map->smallMapBlockHeight = 40;
        map->mapWidth = 40 * kColumns;
        map->mapHeight = 40 * kRows;
        std::string explored;
        for (int i = 0; i < kColumns * kRows; ++i) {
            // Multiples of 17 come first, so cell 187, a multiple of both 17 and 11, gets "2";
            // cell 11 gets "1" and cell 1 gets "0".
            map->smallMapNodeList.push_back(i % 17 == 0 ? "2" : i % 11 == 0 ? "1" : "0");
            // The first 104 of the 208 cells are explored, which is six and a half rows, so the
            // fog has an edge inside the grid.
            explored += i < kColumns * kRows / 2 ? '1' : '0';
            auto piece = std::make_shared<GameBase::Map::model::MapRes>();
            piece->filePath = "tile.png";
            // Pieces go row by row: number 17 is in column 1 of row 1, at x 40, y 40.
            piece->x = 40.0 * (i % kColumns);
            piece->y = 40.0 * (i / kColumns);
            map->imageList.push_back(piece);
        }
        // initMap() takes no arguments, so the dungeon id, the map and the explored cells are put
        // in the manager before it is called.
        auto& manager = *MSSceneManger::getInstance();
        manager.sceneId = 1;
        manager.mapData = map;
        manager.explorationStatus(explored);
        manager.actionPower = 1000000;
        scene->initMap();
        // Unit 0 is the role, the one BM_SceneWalkStep moves; the others are collection points.
        // Grid points count from 1, and the multipliers scatter the units without two sharing a
        // cell: unit 0 is at (1, 1), unit 4 at (5, 13).
        for (int i = 0; i < kUnits; ++i) {
            auto unit = std::make_shared<MSUnit>();
            unit->setEffect(6, runtime::Value(7), true, false, false);
            scene->addUnit(i, i == 0 ? MinorScene::ROLE : MinorScene::COLLECTION, unit,
                           runtime::Point(1 + (i * 5) % kColumns, 1 + (i * 3) % kRows));
        }
        // Lets the queued pictures finish loading, so that they don't arrive in the middle of the
        // measured frames.
        turnUntil([] { return !GameBase::AssetsMgr::GAssetsMgr::getInstance()->isQueueBusy(); });
        scene->updateWeather(6);
        engine->stage()->addChild(scene);
        // Past the last frame on which this seeded weather makes a picture: it
        // makes one only when more elements of one picture fly at once than ever
        // before (frame 31,000 or so; none more in the 200,000 after).
        for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    }
    // The singletons go while the engine still exists, then the engine, then the loop with
    // whatever was posted to it. The trace handler is restored last, so lines written during the
    // teardown still reach the counting one.
    ~SceneWorld() {
        battlebench::endSingletons();
        if (engine) engine->dispose();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(previousTrace);
    }
    // Runs the loop until the condition holds, for at most 20,000 turns of 1 ms on the manual
    // clock. Returns whether it was met.
    bool turnUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000; ++i) {
            if (done()) return true;
            clock->advance(1);
            runtime::EventLoop::instance().runPending();
            // The skin is read and decoded by background jobs: give them real
            // time, or a loaded machine runs out of turns before they finish.
            runtime::EventLoop::instance().waitForPost(1);
        }
        // The last turn may have met the condition, so it is asked once more.
        return done();
    }
    // One game turn: posted work runs before the engine draws, so what it changed is in the same
    // picture. The records are cleared after counting; otherwise the next frame would count these
    // draws again and the list would grow without end.
    size_t frame() {
        clock->advance(33);
        runtime::EventLoop::instance().runPending();
        nativeStage->dispatchEvent(enterFrame);
        const size_t draws = recorder->draws().size();
        recorder->clearRecords();
        return draws;
    }
};

void BM_SceneFrame(benchmark::State& state) {
    SceneWorld world;
    if (!world.scene) return state.SkipWithError("no scene");
    // The scene keeps the layer flattened by itself, so the comparison case has to undo it.
    if (state.range(0) == 0) world.scene->mapLayer()->unflatten();
    // Lets the change settle before anything is counted.
    for (int i = 0; i < 30; ++i) world.frame();
    size_t draws = 0;
    uint64_t allocations = 0;  // counted around the frame alone: the loop's own start allocates
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        draws += world.frame();
        allocations += benchsupport::allocationCount() - before;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draws/frame"] = static_cast<double>(draws) / frames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    // A total and not a rate: it includes errors caught while the world was being built.
    state.counters["render errors"] = static_cast<double>(world.errors);
}
BENCHMARK(BM_SceneFrame)->ArgName("flattened")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_SceneWalkStep(benchmark::State& state) {
    SceneWorld world;
    if (!world.scene) return state.SkipWithError("no scene");
    int flattens = 0;
    auto counting = world.scene->mapLayer()->addEventListener(
        engine::events::Event::FLATTEN, engine::events::EventListener([&flattens, &world](engine::events::Event* e) {
            // Counts flattens of the map layer itself; an event that came up from a sprite inside
            // it has another target.
            if (e->target() == world.scene->mapLayer().get()) ++flattens;
        }));
    int step = 0;
    for (auto _ : state) {
        // A snake over the grid, one cell per step.
        const int row = (step / kColumns) % kRows, along = step % kColumns;
        // Odd rows run backwards, so the role moves to a neighbouring cell: step 15 is column 15
        // of row 0, step 16 column 15 of row 1. After 208 steps the walk starts again in the first
        // corner.
        const int column = row % 2 ? kColumns - 1 - along : along;
        // The scene's grid points count from 1, hence the + 1 on both.
        world.scene->moveUnit(0, MinorScene::ROLE, runtime::Point(column + 1, row + 1), false);
        // The frame belongs to the step: the time covers the move and the drawing that follows
        // from it.
        world.frame();
        ++step;
    }
    state.counters["flattens/step"] = static_cast<double>(flattens) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SceneWalkStep)->Unit(benchmark::kMicrosecond);

}  // namespace
