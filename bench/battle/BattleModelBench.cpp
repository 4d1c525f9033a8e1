// The battle models on synthetic data: a battle record of 500 actions x 5 hits
// through the preload, the build and the playback queries (budget 2 ms); a walk
// of 5,000 steps and 500 events over 5,000 ticks (budget 50 us per tick); the
// catalogue's badge queries over 2,000 dungeons in 100 areas and a full 2001 list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgrAsks.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "bench/battle/Singletons.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "support/AllocCounter.h"
#include "support/AppFolder.h"

namespace {

using GameBase::MinorFight::model::BattleConditionMgr;
using GameBase::MinorFight::model::MSSceneManger;
using runtime::Value;
namespace mf = Socket::minorFightCmd;

constexpr int kActions = 500;
constexpr int kHits = 5;
constexpr int kSteps = 5000;
// Has to divide kSteps: bigWalk() puts the events kSteps / kEvents = 10 steps apart.
constexpr int kEvents = 500;
constexpr int kAreas = 100;
// A multiple of kAreas, so the integer division kCopies / kAreas is exact and gives 20 dungeons to
// an area.
constexpr int kCopies = 2000;

// A bundle folder of its own with the tables the models read.
class Bundle : benchsupport::AppFolder {
public:
    Bundle() : AppFolder("velmora_battle_bench") {
        // The same account id that bigRecord() gives to units 1 to 5, which puts half of the ten
        // units on the player's account.
        Config::AccountInfo::id = 1;
        const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
        std::vector<Value> skills, heroes, monsters, copies;
        // Ids 1 to 50 cover the skill ids that bigRecord() uses (a % 50 + 1), so its actions find
        // their table row. The remainders mix the rows: skill 10 has type 2, skill 9 has
        // aoyiEffect 0, skill 7 has bulletId 0.
        for (int i = 1; i <= 50; ++i)
            skills.push_back(Value::object({{"id", i},
                                            {"type", i % 10 == 0 ? 2 : 1},
                                            {"aoyiEffect", i % 3},
                                            {"attackId", i},
                                            {"bulletId", i % 7}}));
        // Ids 1 to 10 here and in the monster table match the c_cfgId values of the record's ten
        // units.
        for (int i = 1; i <= 10; ++i) heroes.push_back(Value::object({{"id", i}, {"name", "Hero"}, {"resId", i}}));
        for (int i = 1; i <= 10; ++i) monsters.push_back(Value::object({{"id", i}, {"name", "Mon"}, {"headId", i}}));
        // Dungeons are dealt to areas in runs of 20: ids 1 to 20 give area 1, id 21 gives 20 / 20
        // + 1 = 2, and id 2000 gives 1999 / 20 + 1 = 100. The last dungeon of each run, a multiple
        // of 20, has type 7 and the others type 1.
        for (int i = 1; i <= kCopies; ++i)
            copies.push_back(Value::object(
                {{"id", i}, {"areaId", (i - 1) / (kCopies / kAreas) + 1}, {"type", i % 20 == 0 ? 7 : 1}}));
        write(bin + GameBase::SkillMgr::Model::SkillMgr::SKILL_MAIN_FILE, skills);
        write(bin + "yl_cs.cfg", heroes);
        write(bin + MSSceneManger::MONSTER_FILE, monsters);
        write(bin + MSSceneManger::COPY_FILE, copies);
        std::string areas = "<root>";
        // Area ids run from 1 to kAreas, the same range that the dungeons' areaId formula yields.
        for (int i = 1; i <= kAreas; ++i) areas += "<item id=\"" + std::to_string(i) + "\" name=\"A\"/>";
        AppFolder::write(Config::ConfigManager::CONFIG_DATA_PATH + MSSceneManger::AREA_FILE, areas + "</root>");
        // Preloads go nowhere: only the model is measured.
        struct NoPreloads : GameBase::MinorFight::model::BattleConditionMgrAsks {
            void preload(const std::vector<std::string>&) override {}
        };
        ::common::Seams::Seam<GameBase::MinorFight::model::BattleConditionMgrAsks>::provide(
            std::make_shared<NoPreloads>());
    }
private:
    // Packs the rows as one AMF3 dictionary keyed by their own "id", the form used for the binary
    // tables above. A row therefore needs an "id", and no two rows of a table may share one.
    void write(const std::string& name, const std::vector<Value>& rows) {
        auto dict = std::make_shared<runtime::Dictionary>();
        for (const auto& row : rows) dict->set(row.get("id"), row);
        runtime::ByteArray bytes;
        runtime::writeObject(bytes, Value(dict));
        AppFolder::write(name, bytes.toString());
    }
};

// The bundle for one benchmark, and none of the models it started after it.
struct ModelWorld {
    Bundle files;
    // A destructor's body runs before the members are destroyed, so the models end while the
    // bundle folder is still in place. The benchmarks declare their world first for a like reason:
    // it is the last local to go.
    ~ModelWorld() { battlebench::endSingletons(); }
};

// Builds the same record on every call, with no random source, so that runs can be compared. Lists
// are cleared before they are filled, which keeps the counts exact whatever a new message starts
// with.
std::shared_ptr<mf::SCMD2100> bigRecord() {
    auto r = std::make_shared<mf::SCMD2100>();
    r->b_inits.clear();
    for (int i = 1; i <= 10; ++i) {
        auto init = std::make_shared<mf::SCMD2100Init>();
        init->b_battleId = i;
        init->c_cfgId = Socket::Int16(i);
        init->d_hp = 1000;
        init->e_accountId = i <= 5 ? 1 : 0;
        init->i_skills.clear();
        r->b_inits.push_back(init);
    }
    r->c_actions.clear();
    for (int a = 0; a < kActions; ++a) {
        auto action = std::make_shared<mf::SCMD2100Action>();
        // Spreads the stamps out of order over 0 to 2999, so the model doesn't receive an already
        // sorted list: actions 0, 1, 2 and 3 get 0, 1919, 838 and 2757. 7919 and 3000 share no
        // factor, so the 500 stamps are all different.
        action->a_timestamp = Socket::Int16((a * 7919) % 3000);
        action->b_battleId = a % 10 + 1;
        action->c_skillId = Socket::Int16(a % 50 + 1);
        action->e_hits.clear();
        action->f_buffs.clear();
        for (int h = 0; h < kHits; ++h) {
            auto hit = std::make_shared<mf::SCMD2100Hit>();
            // The first hit lands on the acting unit itself and the rest on the units after it,
            // wrapping at ten: action 9 is by unit 10 and hits units 10, 1, 2, 3 and 4.
            hit->a_battleId = (a + h) % 10 + 1;
            hit->c_status = Socket::Int8(h * 37);
            action->e_hits.push_back(hit);
        }
        r->c_actions.push_back(action);
    }
    r->d_buffDamages.clear();
    for (int d = 0; d < kActions; ++d) {
        auto damage = std::make_shared<mf::SCMD2100BuffDamage>();
        // The same scattering with another multiplier, so that damages and actions interleave
        // differently: damages 0, 1 and 2 get 0, 2729 and 2458. The range is that of the action
        // stamps.
        damage->a_timestamp = Socket::Int16((d * 104729) % 3000);
        r->d_buffDamages.push_back(damage);
    }
    r->f_names.clear();
    r->h_auras.clear();
    r->l_skill_cd.clear();
    r->g_otherNotice.clear();
    for (int n = 0; n < 50; ++n) {
        auto notice = std::make_shared<mf::SCMD2100ON>();
        // Notices are in order, from 0 to 49 * 60 = 2940, and so span the time covered by the
        // actions.
        notice->a_timestamp = Socket::Int16(n * 60);
        r->g_otherNotice.push_back(notice);
    }
    return r;
}

void BM_BattleRecord(benchmark::State& state) {
    ModelWorld world;
    auto& model = BattleConditionMgr::getIntance();
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing and rebuilding happen with the timer paused. Each round gets a new record, so
        // nothing a previous round did to its own can change the work measured.
        model.clearBattleCondition();
        auto record = bigRecord();
        state.ResumeTiming();
        // Read after the record is built, which keeps the record's own allocations out of the
        // count.
        const uint64_t before = benchsupport::allocationCount();
        model.ResetAndPreLoadBattle(*record);
        model.setBattleProcess(record);
        // Asks both playback questions once per action, 500 times a round, as a replay of the
        // whole battle would.
        for (const auto& action : model.getBattleVectorCopy()) {
            benchmark::DoNotOptimize(model.getBattleNotifies(action->timestamp));
            benchmark::DoNotOptimize(model.getLaterBuffDamage(*action));
        }
        benchmark::DoNotOptimize(model.getRemainBuffDamage());
        // Plain assignment, so the reported figure is that of the last round and not a sum or an
        // average.
        state.counters["allocs"] = static_cast<double>(benchsupport::allocationCount() - before);
    }
}
BENCHMARK(BM_BattleRecord)->Unit(benchmark::kMillisecond);

std::shared_ptr<mf::SCMD20000> bigWalk() {
    auto walk = std::make_shared<mf::SCMD20000>();
    walk->a_attenders.clear();
    walk->d_exAttends.clear();
    walk->b_steps.clear();
    walk->c_events.clear();
    for (int s = 1; s <= kSteps; ++s) {
        auto step = std::make_shared<mf::SCMD20000Step>();
        // Steps are numbered from 1 to 5000 without gaps, and the events refer to these numbers.
        step->a_stepNum = Socket::Int16(s);
        step->b_monMove.clear();
        step->c_playerMove.clear();
        auto move = std::make_shared<mf::SCMD20000Move>();
        move->a_x = Socket::Int8(s % 50);
        move->b_y = Socket::Int8(s % 40);
        step->c_playerMove.push_back(move);
        step->d_explor = Socket::Int8(s % 100);
        walk->b_steps.push_back(step);
    }
    for (int e = 1; e <= kEvents; ++e) {
        auto event = std::make_shared<mf::SCMD20000Event>();
        // Events fall on steps 10, 20 and so on up to 5000, so the last one belongs to the last
        // step.
        event->a_stepNum = Socket::Int16(e * (kSteps / kEvents));
        event->b_type = Socket::Int8(2);
        event->d_gain.clear();
        event->e_goods.clear();
        event->g_bloods.clear();
        walk->c_events.push_back(event);
    }
    return walk;
}

void BM_Walk(benchmark::State& state) {
    using GameBase::MinorFight::controller::StepHandOut;
    using GameBase::MinorFight::event::MinorDispatcher;
    using GameBase::MinorFight::event::StepEvent;
    ModelWorld world;
    engine::animation::Juggler juggler;
    // The clock is driven by a local juggler, so time passes only through the advanceTime() calls
    // below. The pointer is borrowed and has to be withdrawn before this function returns.
    StepHandOut::useJuggler(&juggler);
    auto clock = StepHandOut::getInstance();
    auto dispatcher = MinorDispatcher::getInstance();
    // The scene answers each collection at once.
    auto answer = dispatcher->addEventListener(StepEvent::CAIJI, runtime::Listener([&](runtime::Event*) {
                                                   dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
                                               }));
    // Built once, outside the timed loop; each round hands the same walk to initSteps() again.
    auto walk = bigWalk();
    for (auto _ : state) {
        clock->start();
        GameBase::MinorFight::model::StepManager::getInstance()->initSteps(*walk);
        // One step gap per call makes one tick per call, 5,000 in a round. The time of start(),
        // initSteps() and stop() is measured along with them.
        for (int t = 0; t < kSteps; ++t) juggler.advanceTime(StepHandOut::moveStepGap());
        clock->stop();
    }
    // A rate that is inverted gives seconds per tick: 10 rounds in 0.5 s are 50,000 ticks,
    // reported as 10 us.
    state.counters["per_tick"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The listener holds the local dispatcher by reference, so it must be gone before the locals
    // are.
    answer.cancel();
    // The juggler is destroyed before world, whose destructor ends the singletons, so the clock is
    // disposed of and its juggler pointer cleared here.
    StepHandOut::disposeStatic();
    StepHandOut::useJuggler(nullptr);
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond);

mf::SCMD2001 fullList() {
    mf::SCMD2001 msg;
    msg.a_copyList.clear();
    for (int i = 1; i <= kCopies; ++i) {
        auto e = std::make_shared<mf::SCMD2001Copy>();
        e->a_copyId = Socket::Int16(i);
        // Every third dungeon is unexplored and the others are at 100, which gives the badge
        // queries 666 entries of one kind and 1,334 of the other.
        e->b_explorationStatus = Socket::Int8(i % 3 == 0 ? 0 : 100);
        e->c_hideExplorationRate = Socket::Int8(0);
        e->d_isHideOpen = Socket::Int8(0);
        msg.a_copyList.push_back(e);
    }
    return msg;
}

void BM_CatalogueFullList(benchmark::State& state) {
    ModelWorld world;
    // Fetched after world is built, because the tables must be on disk before the catalogue can
    // read them.
    auto scenes = MSSceneManger::getInstance();
    const auto msg = fullList();
    // From the second round on, the list is applied to a catalogue that already holds the same
    // entries.
    for (auto _ : state) scenes->initCopy(msg);
}
BENCHMARK(BM_CatalogueFullList)->Unit(benchmark::kMicrosecond);

void BM_CatalogueBadges(benchmark::State& state) {
    ModelWorld world;
    auto scenes = MSSceneManger::getInstance();
    scenes->initCopy(fullList());
    // The time reported is for the pair of queries together, on a catalogue filled once before the
    // loop.
    for (auto _ : state) {
        benchmark::DoNotOptimize(scenes->getNewCopyList());
        benchmark::DoNotOptimize(scenes->isNewCopyExist());
    }
}
BENCHMARK(BM_CatalogueBadges)->Unit(benchmark::kMicrosecond);

}  // namespace
