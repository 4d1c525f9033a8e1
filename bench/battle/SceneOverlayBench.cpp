// The battle overlay on the recording context: seven hero and five monster
// items with bars, the full anger bar pulsing; a steady frame of the engine
// (allocations and draws per frame), and one whole action at normal speed
// (an attack, two hits with their shakes and damage numbers, the frames until
// all is still; allocations per action).
// The playback of a battle of 100 actions with 5 hits each at triple speed on
// the stepped clock: logic time per frame, allocations per action, and the
// pooled damage numbers before and after.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/scene/effect/NumTxt.h"
#include "battle/scene/tween/TweenGroup.h"
#include "bench/battle/Singletons.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Action.h"
#include "net/Socket/minorFightCmd/SCMD2100Hit.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/ObjectPool/ObjectPool.h"
#include "support/AllocCounter.h"
#include "support/AppFolder.h"
#include "support/FrameCost.h"
#include "support/RecordingEngine.h"
#include "tests/support/AtfBytes.h"

namespace {

using engine::core::Engine;
using GameBase::MinorFight::model::BattleCondition;
using GameBase::MinorFight::model::BattleConditionMgr;
using GameBase::MinorFight::view::MinorScene;

// The rows become one AMF3 dictionary keyed by each row's id, so two rows with the same id would
// share a key. An empty list still gives the bytes of an encoded empty dictionary, not an empty
// file.
std::string table(const std::vector<runtime::Value>& rows) {
    auto dict = std::make_shared<runtime::Dictionary>();
    for (const auto& row : rows) dict->set(row.get("id"), row);
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, runtime::Value(dict));
    return bytes.toString();
}

// Builds one component element of the layout XML. Nothing is escaped, so a name must hold no quote
// or angle bracket. Numbers go through std::to_string, so a width of 640 is written as 640.000000.
// Only a Label gets the extra text attributes.
std::string part(const char* type, const std::string& name, double x, double y, double w, double h, int index) {
    std::string extra = std::string(type) == "Label" ? " text='' size='16' HAlign='left'" : "";
    return "<component type='" + std::string(type) + "' name='" + name + "' x='" + std::to_string(x) + "' y='" +
           std::to_string(y) + "' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
           "' scaleX='1' scaleY='1' visible='true' index='" + std::to_string(index) + "'" + extra + "/>";
}

// The constructor writes the whole folder in one go, so the object must stand before an engine or
// a scene asks for a file. The ids in these tables are tied to those BattleWorld and playBattles
// use: change them together.
class OverlayBundle : public benchsupport::AppFolder {
public:
    // `sceneEffects`: also the battle's own fog and result movies (a whole battle
    // plays them).
    explicit OverlayBundle(bool sceneEffects) : AppFolder("velmora_overlay_bench") {
        const std::string xml = Config::ConfigManager::CONFIG_DATA_PATH;
        const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
        write(xml + "sys.xml", "<sys><item id=\"30\" value=\"[1001]\"/></sys>");
        write(xml + "sys_open.xml", "<root/>");
        write(xml + "main_role_index.xml", "<root/>");
        // Id 101 is the cfgId BattleWorld gives its seven heroes.
        write(bin + "yl_cs.cfg",
              table({runtime::Value::object({{"id", 101}, {"name", "A"}, {"resId", 1}, {"mainId", 5}, {"star", 3}})}));
        // Id 3001 is the cfgId BattleWorld gives its five monsters.
        write(bin + GameBase::MinorFight::model::MSSceneManger::MONSTER_FILE,
              table({runtime::Value::object({{"id", 3001}, {"name", "W"}, {"headId", 1}, {"showLev", 5}})}));
        // Skill 1 is the one the recorded actions cast, and its 5 is also the name of the effect
        // movie written further down.
        write(bin + GameBase::SkillMgr::Model::SkillMgr::SKILL_MAIN_FILE,
              table({runtime::Value::object({{"id", 1}, {"type", 1}, {"attackId", 5}, {"showId", 5}})}));
        const std::string ui = Config::ConfigManager::UI_FILE_PATH;
        write(ui + MinorScene::ATLAS_IMAGE, png(64, 64, 0xFFFFFFFF));
        std::string atlas = "<TextureAtlas>";
        // The eleven glyphs share one rectangle of the white image: the benchmarks count draws and
        // allocations, so the digits need not differ to the eye.
        for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-"})
            atlas += "<SubTexture name='fight_icon_" + std::string(digit) + "' x='0' y='0' width='8' height='14'/>";
        write(ui + MinorScene::ATLAS_XML, atlas + "</TextureAtlas>");
        int index = 0;
        // One statement per part: the indexes must follow the order of the parts.
        std::string layout = "<view><component type='Sprite' name='scene' x='0' y='0'>";
        // C++ leaves the order in which the operands of a sum are evaluated open, so several
        // index++ in one expression could number the parts out of order.
        layout += part("EmptyContainer", "_N_bitmapex_bg3", 0, 140, 640, 520, index++);
        layout += part("BitmapEx", "_greenline", 0, 0, 120, 6, index++);
        layout += part("BitmapEx", "_N_bitmapex_head", 10, 20, 50, 60, index++);
        layout += part("EmptyContainer", "_headIconPoint", 60, 80, 1, 1, index++);
        layout += part("BitmapEx", "_N_bitmapex_bot_1", 10, 720, 300, 10, index++);
        layout += part("BitmapEx", "_N_bitmapex_max", 10, 720, 300, 10, index++);
        layout += part("Label", "_N_label_anger", 320, 716, 80, 20, index++);
        // Appends one unit's item with its children. The item takes the next index of the scene,
        // while its children count from 0 again in their own parent. The seven parts above hold 0
        // to 6, so the heroes get 7 to 13 and the monsters 14 to 18.
        auto item = [&](const std::string& name, double x, double y) {
            std::string text = "<component type='Sprite' name='" + name + "' x='" + std::to_string(x) + "' y='" +
                               std::to_string(y) + "' index='" + std::to_string(index++) + "'>";
            int inner = 0;
            text += part("BitmapEx", "_N_bitmapex_head", 10, 20, 50, 60, inner++);
            text += part("BitmapEx", "_bg", 0, 86, 120, 6, inner++);
            text += part("BitmapEx", "_greenline", 0, 86, 120, 6, inner++);
            text += part("Label", "_N_label_name", 0, 0, 80, 16, inner++);
            text += part("Label", "_N_label_level", 64, 40, 50, 16, inner++);
            // The four buff icons stand side by side: x is 12, 24, 36 and 48, each 12 wide.
            for (int b = 1; b <= 4; ++b)
                text += part("BitmapEx", "_N_bitmapex_buff" + std::to_string(b), 12.0 * b, 64, 12, 12, inner++);
            layout += text + "</component>";
        };
        // Heroes stand 90 apart, from x 0 to 540. The monsters below stand 125 apart, from 10 to
        // 510, so both rows start within the stage's width of 640.
        for (int i = 1; i <= 7; ++i) item("_N_mc_mercItem" + std::to_string(i), 90.0 * (i - 1), 600);
        for (int i = 1; i <= 5; ++i) item("_N_mc_monItem" + std::to_string(i), 125.0 * (i - 1) + 10, 200);
        layout += "</component></view>";
        runtime::ByteArray packed(reinterpret_cast<const uint8_t*>(layout.data()), layout.size());
        // Compresses in place, so the write below must take its bytes from packed and not from the
        // layout string.
        packed.compress();
        write(ui + MinorScene::LAYOUT, std::string(packed.data().begin(), packed.data().end()));
        // Every text of the report lines, and the tables a battle reads (empty
        // where the battle only looks rows up).
        std::vector<runtime::Value> texts;
        // Both ends are included: 28 rows here and 5 in the next loop. Each text carries its own
        // id, which keeps the rows distinct.
        for (int id = 951; id <= 978; ++id)
            texts.push_back(runtime::Value::object({{"id", id}, {"name", "text {0} of {1} " + std::to_string(id)}}));
        for (int id = 1133; id <= 1137; ++id)
            texts.push_back(runtime::Value::object({{"id", id}, {"name", "label " + std::to_string(id)}}));
        write(bin + "lang.cfg", table(texts));
        // These files hold an encoded empty dictionary, so a lookup finds a readable table without
        // the row instead of no file.
        for (const char* name : {"minorFight_specialMG.cfg", "minorFight_scene.cfg", "minorFight_collection.cfg",
                                 "copy_monsterGroup.cfg"})
            write(bin + name, table({}));
        for (const char* name : {"area.xml", "minorFight_dropYL.xml"}) write(xml + name, "<root/>");
        // The effect movies a battle plays: the skill's and the scene's own.
        for (const std::string& movie : {std::string(MinorScene::FIGHT_EFFECT_DIR) + "5",
                                        std::string("Assets/Effects/Battle/common/old/win0"),
                                        std::string("Assets/Effects/Battle/common/old/fog")}) {
            // The win0 and fog paths contain /old/, so without sceneEffects they are left out and
            // the small benchmarks do not write movies they do not play.
            if (!sceneEffects && movie.find("/old/") != std::string::npos) continue;
            auto atf = testsupport::atfBytes(5, 5, 1);
            write(movie + ".atf", std::string(atf->data().begin(), atf->data().end()));
            // Each movie has two frames of 16 by 16 side by side, so playing it does change the
            // picture's region from frame to frame.
            write(movie + ".xml",
                  "<TextureAtlas><SubTexture name='f_00' x='0' y='0' width='16' height='16'/>"
                  "<SubTexture name='f_01' x='16' y='0' width='16' height='16'/></TextureAtlas>");
        }
        write("Assets/ModelPic/Player/Fight/1.png", png(50, 60, 0xFF3F51B5));
        write("Assets/ModelPic/Monster/Head/1.png", png(50, 60, 0xFF795548));
        write(MinorScene::UNDER_ATTACK, png(50, 60, 0x80FF0000));
    }
};

// One stage, engine and scene with twelve units, built and torn down for each benchmark run. The
// order of the members matters: they are destroyed in reverse, so the manual clock and the files
// outlast the engine and the scene. A null scene after construction means the set-up failed, and
// callers must check it before calling frame().
struct BattleWorld {
    runtime::ScopedManualClock clock;
    OverlayBundle files;
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    // Stays null when gles is set; frame() uses that to tell the two kinds of context apart.
    runtime::RecordingContext3D* recorder = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<MinorScene> scene;
    // One event object is dispatched for every frame, so the harness does not build a new one
    // inside the measured frames.
    runtime::Event enterFrame{runtime::Event::ENTER_FRAME};
    runtime::TraceHandler previousTrace;

    // `gles`: OpenGL ES on the machine's software rasteriser instead of the
    // recording context, under a picture filling the stage as a map would.
    explicit BattleWorld(bool sceneEffects = false, bool gles = false) : files(sceneEffects) {
        // Trace output is dropped while the world lives, so printing does not enter the measured
        // times. The handler it replaces is put back in the destructor.
        previousTrace = runtime::setTraceHandler([](const std::string&) {});
        // This dictionary is static and would carry the texts of an earlier world into this one.
        Config::LanguageConfig::_langCfgDic.reset();
        if (gles) {
            engine = std::make_unique<Engine>(Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
                                              std::nullopt, stage3D, "auto", "baseline");
            runtime::EventLoop::instance().runUntilIdle();
            engine->start();
        } else {
            engine = benchsupport::startRecordingEngine(nativeStage, stage3D, &recorder);
        }
        // Returning here leaves scene null, the sign on which the benchmarks skip with an error.
        if (!Engine::context()) return;
        if (gles)
            engine->stage()->addChildAt(
                std::make_shared<engine::display::Image>(engine::textures::Texture::fromColor(640, 960, 0xFF2E4A2E)), 0);
        scene = MinorScene::getInstance();
        // The skin arrives over many turns of the event loop. If it does not come in time, the
        // scene is dropped so that callers see the same null as without a context.
        if (!turnUntil([this] { return scene->skinLoaded; })) {
            scene.reset();
            return;
        }
        auto& battle = BattleConditionMgr::getIntance();
        std::vector<std::shared_ptr<BattleCondition>> heroes, monsters;
        // Battle ids run from 10 to 21: i below 7 gives the heroes 10 to 16, the rest the monsters
        // 17 to 21. The benchmarks name attackers and targets by these numbers, so a change here
        // must be made there too.
        for (int i = 0; i < 12; ++i) {
            auto unit = std::make_shared<BattleCondition>();
            unit->battleId = 10 + i;
            unit->cfgId = i < 7 ? 101 : 3001;
            // A recorded battle takes 1 from each monster per action, 100 in all, so a million
            // keeps the units far from death and the length of a battle does not depend on their
            // health.
            unit->hp = unit->maxHp = 1000000;
            (i < 7 ? heroes : monsters).push_back(unit);
            if (i < 7)
                battle.addYlConditions(unit);
            else
                battle.addMonConditions(unit);
        }
        scene->initMercBlood(heroes);
        scene->initMonsterBlood(monsters);
        scene->enterFight();
        scene->updateAnger(100, 100);
        // Lets the queued assets finish before the scene goes on the stage, so their loading does
        // not fall into the measured frames.
        turnUntil([] { return !GameBase::AssetsMgr::GAssetsMgr::getInstance()->isQueueBusy(); });
        engine->stage()->addChild(scene);
        // Thirty frames advance the clock by 990, which lets first-time work happen before a
        // caller takes its starting counts.
        for (int i = 0; i < 30; ++i) frame();
    }
    // The order counts. The singletons end first, while the engine still exists; the pooled
    // numbers are cleared before dispose() because their buffers belong to its context; the event
    // loop is reset after that, so what is still queued does not reach the next world.
    ~BattleWorld() {
        battlebench::endSingletons();
        // Pooled numbers keep vertex buffers of this world's context: the next
        // world's engine makes its own.
        common::ObjectPool::ObjectPool::getPool<scene::effect::NumTxt>().clear();
        Config::LanguageConfig::_langCfgDic.reset();
        if (engine) engine->dispose();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(previousTrace);
    }
    // Turns the event loop until done() holds, and returns whether it did. The test comes before
    // each turn, so a condition already met costs no time, and once more after the last turn, so a
    // result from turn 20000 still counts. The clock moves by 1 per turn, far finer than the 33 of
    // a frame.
    bool turnUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000; ++i) {
            if (done()) return true;
            clock->advance(1);
            runtime::EventLoop::instance().runPending();
            // The skin is read and decoded by background jobs: give them real
            // time, or a loaded machine runs out of turns before they finish.
            runtime::EventLoop::instance().waitForPost(1);
        }
        return done();
    }
    // Plays one frame and returns its draws, or 0 on OpenGL ES where nothing is recorded. The
    // clock moves first, so that the pending events and then the enter-frame listeners see the new
    // time.
    size_t frame() {
        clock->advance(33);
        runtime::EventLoop::instance().runPending();
        nativeStage->dispatchEvent(enterFrame);
        if (!recorder) {
            // Reading a single pixel is enough to make the call wait for the drawing, and keeps
            // the copying out of the frame's cost.
            uint32_t pixel = 0;
            Engine::context()->drawToPixels(&pixel, 1, 1);  // waits until the frame's pixels exist
            return 0;
        }
        // The count must be read before the records are cleared. Clearing after each frame keeps
        // the next count to that frame alone and stops the list from growing over a long run.
        const size_t draws = recorder->draws().size();
        recorder->clearRecords();
        return draws;
    }
};

void BM_OverlayFrame(benchmark::State& state) {
    BattleWorld world;
    if (!world.scene) return state.SkipWithError("no scene");
    size_t draws = 0;
    // The counter only runs on, so the difference to this value is what the loop allocated; the
    // set-up of the world lies before it.
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) draws += world.frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["draws/frame"] = static_cast<double>(draws) / frames;
    state.counters["allocs/frame"] = static_cast<double>(benchsupport::allocationCount() - before) / frames;
}
BENCHMARK(BM_OverlayFrame)->Unit(benchmark::kMicrosecond);

// Measures an action by parts, with the argument as a bit mask: 4 plays only the numbers on units
// 17 and 18, 7 plays attack, hits and numbers. Each setting runs the same 40 frames, so the
// results can be compared.
void BM_OverlayAction(benchmark::State& state) {
    BattleWorld world;
    if (!world.scene) return state.SkipWithError("no scene");
    GameBase::MinorFight::model::HitInfo hit;
    // Unit 17 is the first monster; the attacker 10 below is the first hero.
    hit.hitId = 17;
    hit.damageHp = -120;
    const std::vector<GameBase::MinorFight::model::HitInfo> hits{hit};
    const int what = static_cast<int>(state.range(0));
    // Ten frames pass between the attack and the hits, then thirty more let the effects run out,
    // so that one action does not pile up on the one before.
    auto action = [&] {
        if (what & 1) world.scene->playAttackEffect(10, 1, hits);
        for (int i = 0; i < 10; ++i) world.frame();
        for (int target : {17, 18}) {
            if (what & 2) world.scene->playHitEffect(target, -120, 1, false);
            if (what & 4) world.scene->playBloodEffect(target, -120, 0);
        }
        for (int i = 0; i < 30; ++i) world.frame();
    };
    // Three uncounted actions fill the pools and load what the effects need, so the counter shows
    // the repeated cost and not the first one.
    for (int i = 0; i < 3; ++i) action();
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) action();
    state.counters["allocs/action"] =
        static_cast<double>(benchsupport::allocationCount() - before) / static_cast<double>(state.iterations());
}
// Parts of the action: 1 the attack, 2 the hits, 4 the numbers.
BENCHMARK(BM_OverlayAction)->ArgName("parts")->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

// Plays the same recorded battle once per iteration in a single world. Each round stores a record,
// dispatches BATTLE and steps frames until STEP_COMPLETE arrives; the later rounds are also
// counted apart from the first. With missing set, files are withdrawn beforehand; with gles set,
// the frames are really drawn.
void playBattles(benchmark::State& state, bool missing, bool gles) {
    namespace mf = Socket::minorFightCmd;
    using GameBase::MinorFight::view::MinorViewEventCenter;
    using GameBase::MinorFight::event::MinorDispatcher;
    BattleWorld world(true, gles);
    if (!world.scene) return state.SkipWithError("no scene");
    // The text table and the skill's effect movie are missing.
    if (missing) {
        // Removed only now, after the world stands, so the scene could still load its skin from a
        // full folder.
        world.files.remove(std::string(Config::ConfigManager::CONFIG_BIN_PATH) + "lang.cfg");
        world.files.remove(std::string(MinorScene::FIGHT_EFFECT_DIR) + "5.atf");
        world.files.remove(std::string(MinorScene::FIGHT_EFFECT_DIR) + "5.xml");
    }
    GameBase::MinorFight::controller::StepHandOut::multiple = 6;
    auto centre = MinorViewEventCenter::getInstance();
    int completes = 0;
    runtime::Subscriptions subs;
    // The listener holds completes by reference, so it must be gone before this function's locals
    // are.
    subs += MinorDispatcher::getInstance()->addEventListener(
        GameBase::MinorFight::event::StepEvent::STEP_COMPLETE, runtime::Listener([&] { ++completes; }));
    constexpr int kActions = 100;
    // Builds a fresh record for each battle, so nothing the playback may change in one carries
    // over into the next.
    auto record = [] {
        auto r = std::make_shared<mf::SCMD2100>();
        r->a_battleId = 1;
        r->b_inits.clear();
        r->d_buffDamages.clear();
        r->f_names.clear();
        r->g_otherNotice.clear();
        r->h_auras.clear();
        r->l_skill_cd.clear();
        r->c_actions.clear();
        r->e_isWin = Socket::Int8(1);
        r->i_type = Socket::Int8(1);
        r->k_next_turn = Socket::Int16(-1);
        for (int a = 0; a < kActions; ++a) {
            auto action = std::make_shared<mf::SCMD2100Action>();
            // Timestamps run from 0 to 990. They must fit 16 bits: with steps of 10, more than
            // 3277 actions would overflow the cast.
            action->a_timestamp = Socket::Int16(static_cast<int16_t>(a * 10));
            // The heroes take turns: action 0 is by unit 10, action 6 by 16, and action 7 by 10
            // again.
            action->b_battleId = 10 + a % 7;
            action->c_skillId = Socket::Int16(1);
            action->d_damageHp = 0;
            action->e_hits.clear();
            action->f_buffs.clear();
            for (int h = 0; h < 5; ++h) {
                auto hit = std::make_shared<mf::SCMD2100Hit>();
                // The five hits of an action strike units 17 to 21, each monster once.
                hit->a_battleId = 17 + h;
                hit->b_damageHp = -1;
                hit->c_status = Socket::Int8(0);
                hit->d_dmg = 0;
                action->e_hits.push_back(hit);
            }
            r->c_actions.push_back(action);
        }
        return r;
    };
    double logicNs = 0;
    int64_t frames = 0;
    uint64_t allocs = 0;
    size_t poolBefore = 0, poolAfter = 0;
    size_t reportsLeft = 0;
    // The frames alone: what a steady frame of a battle playing costs (the battle's
    // start, its dispatch of the record, is outside them). On the recording context
    // the game thread's CPU time, so the machine's load does not make the tail.
    const auto clock = gles ? benchsupport::FrameCost::WALL : benchsupport::FrameCost::THREAD_CPU;
    benchsupport::FrameCost cost(clock);
    // The frames of the later battles alone: the first one has loaded the files.
    benchsupport::FrameCost steady(clock);
    // Counts the battles finished so far; 0 marks the first, whose frames stay out of the steady
    // figures.
    int battle = 0;
    uint64_t laterAllocs = 0;
    // Taken after the world is built, so reading the skin and the first assets is not charged to
    // the battles.
    const uint64_t readsBefore = runtime::FileStream::readsTried();
    for (auto _ : state) {
        // The record must be in place before BATTLE is dispatched, since the event itself carries
        // no data.
        BattleConditionMgr::getIntance().setBattleProcess(record());
        // Cleared before the dispatch, so the loop below waits for this battle's own completion
        // and not for the last one's.
        completes = 0;
        poolBefore = common::ObjectPool::ObjectPool::getPoolSize<scene::effect::NumTxt>();
        // The record is already built at this point, so its allocations are not counted, while
        // those of the battle's start are.
        const uint64_t before = benchsupport::allocationCount();
        MinorDispatcher::getInstance()->simpleDispatch(GameBase::MinorFight::event::StepEvent::BATTLE);
        // The limit ends a battle that never completes; completes is then still 0 and the run is
        // skipped with an error below.
        for (int i = 0; i < 20000 && completes == 0; ++i) {
            const auto start = std::chrono::steady_clock::now();
            if (battle > 0)
                steady.measure([&] { cost.measure([&] { world.frame(); }); });
            else
                cost.measure([&] { world.frame(); });
            logicNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
            ++frames;
        }
        // Read before the settling frames below, so those do not count as part of an action.
        allocs += benchsupport::allocationCount() - before;
        if (battle > 0) laterAllocs += benchsupport::allocationCount() - before;
        // Sixty more frames let the last numbers finish before the pool is read. They and the
        // building of the record do fall into the benchmark's own time, but not into the frame
        // counters.
        for (int i = 0; i < 60; ++i) world.frame();
        poolAfter = common::ObjectPool::ObjectPool::getPoolSize<scene::effect::NumTxt>();
        reportsLeft = centre->reports().size();
        // This catches two cases: 0 when the frame limit was reached, and 2 or more when a
        // completion came again, even during the settling frames.
        if (completes != 1) return state.SkipWithError("the battle did not complete");
        ++battle;
    }
    const double runs = static_cast<double>(state.iterations());
    // Whole frames on the recording context: the playback's logic and the overlay's staging.
    state.counters["us/frame"] = logicNs / 1000.0 / static_cast<double>(frames);
    state.counters["frames/battle"] = static_cast<double>(frames) / runs;
    // An average over all battles, the first included: 60000 allocations in 3 battles of 100
    // actions would show as 200.
    state.counters["allocs/action"] = static_cast<double>(allocs) / runs / kActions;
    // The later battles' whole cost (their start included) an action.
    if (battle > 1)
        state.counters["steady allocs/action"] = static_cast<double>(laterAllocs) / (battle - 1) / kActions;
    // The pool sizes and the report lines are overwritten each round, so the last battle's values
    // are shown.
    state.counters["numbers pooled before"] = static_cast<double>(poolBefore);
    state.counters["numbers pooled after"] = static_cast<double>(poolAfter);
    state.counters["report lines left"] = static_cast<double>(reportsLeft);
    state.counters["file reads/battle"] = static_cast<double>(runtime::FileStream::readsTried() - readsBefore) / runs;
    cost.report(state);
    steady.report(state, "steady ");
    // The later battles' worst frame, against twice their median.
    state.counters["steady max us/frame"] = steady.percentile(1.0);
    // Ends the subscription while completes and the world still exist.
    subs.clear();
}
// Argument 1 plays the battle with the files removed, 0 with the full folder.
void BM_PlaybackBattle(benchmark::State& state) { playBattles(state, state.range(0) == 1, false); }
// On the software rasteriser: "median us/frame" is a frame's wall time with its pixels drawn.
void BM_PlaybackBattleOnGles(benchmark::State& state) { playBattles(state, false, true); }

// Three battles in the same scene per run: the later ones find the movies held.
BENCHMARK(BM_PlaybackBattle)->ArgName("missing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
// Three iterations give one battle that loads its files and two that feed the steady counters.
BENCHMARK(BM_PlaybackBattleOnGles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
