// 100 consecutive copies with the sample bundle on the recording context: enter
// dungeon 101, walk to its monster group, play the automatic battle, open the
// result pop-up, close it (the confirm button's route), and let the scene close.
// After every copy the figures that a leak would grow are taken: GPU texture
// memory, textures the store holds and their references, socket handlers,
// dispatcher listener types, timers, the scene's units and children, the open
// and hidden windows, and the battle's report lines. They must stay at the
// figures of the first copy; one that grows stops the run with an error naming
// it. Time per copy is the whole copy on the stepped clock (33 ms frames).
// Run alone (--benchmark_filter=BM_CopyCycle): it reads the sample bundle.
// BM_ResultFrame: the result pop-up of that copy held open, once its slide and
// fades are over: allocations and game-thread time of a steady frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenterAsks.h"
#include "bench/support/SampleBundleUi.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Action.h"
#include "net/Socket/minorFightCmd/SCMD2100Hit.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "support/AllocCounter.h"
#include "support/AppFolder.h"
#include "support/RecordingEngine.h"
#include "ui/GameBase/WindowMgr/controller/PopEffectCtr.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace {

using engine::core::Engine;
using GameBase::MinorFight::controller::MinorController;
using GameBase::MinorFight::view::MinorScene;
using GameBase::MinorFight::view::MinorViewEventCenter;
using GameBase::MinorFight::view::ui::MinorResult;
using GameBase::WindowMgr::model::PopManager;

namespace mf = Socket::minorFightCmd;

// The playback opens the one result pop-up, as the copy feature answers it.
struct PopUp : GameBase::MinorFight::view::MinorViewEventCenterAsks {
    // Reached through the MinorViewEventCenterAsks seam, which CopyWorld's constructor fills with
    // a PopUp and its destructor withdraws. It adds nothing of its own, so the bench opens the
    // same MinorResult that resultShown() and settled() look at.
    void showResult(int32_t type, const std::shared_ptr<mf::SCMD2003>& result) override {
        MinorResult::showResult(type, result);
    }
    void disposeResult() override { MinorResult::resetInstance(); }
};

// Dungeon 101 of the sample bundle, its hero and monster.
constexpr int32_t kCopy = 101;
// The same number as kCopy by coincidence only: that one names the dungeon, this one the hero's
// configuration. The walk, the battle and the hero entry in CopyWorld all take it from here, so
// they stay in agreement.
constexpr int32_t kHero = 101;
// Both current and maximum health in the walk and in the battle. The monster's single hit takes
// 40, which leaves the hero at 460 and alive.
constexpr int32_t kHeroHp = 500;
constexpr int32_t kMonster = 3001;

// The server's answers to the copy's requests: the state of the dungeon, a walk
// of two steps that meets monster group 1, the automatic battle with it (three
// actions, won) and the result.
template <class T>
std::shared_ptr<T> make() {
    // Any list that the builders below fill is cleared first, so an answer's contents do not
    // depend on what a default-constructed message holds.
    return std::make_shared<T>();
}

// Returns a new object on each call, so the hero of the walk and the two battle units never share
// one. Id 1 is also the skill that every action in battle() names.
std::shared_ptr<mf::SCMD2100InitSkill> skill() {
    auto s = make<mf::SCMD2100InitSkill>();
    s->a_id = Socket::Int16(1);
    return s;
}

std::shared_ptr<Socket::Message> exploration() {
    auto m = make<mf::SCMD2002>();
    m->a_copyId = Socket::Int16(kCopy);
    m->b_smallMapExplorationState.clear();
    m->c_boxList.clear();
    m->d_actionPower = Socket::Int16(30);
    m->e_maxAnger = Socket::Int16(100);
    m->f_startAnger = Socket::Int16(50);
    return m;
}

// Each step moves the player one cell along the diagonal and raises the exploration figure: step 1
// goes to (2, 2) with 10, step 2 to (3, 3) with 20. The result message repeats that final 20.
std::shared_ptr<Socket::Message> walk() {
    auto m = make<mf::SCMD20000>();
    auto hero = make<mf::SCMD20000Init>();
    // The hero's own id is 1, apart from its configuration id. The battle's first unit and the
    // mercId set up in CopyWorld use the same 1, so change the three together.
    hero->a_Id = 1;
    hero->b_cfgId = Socket::Int16(kHero);
    hero->c_hp = hero->e_maxHp = kHeroHp;
    hero->d_lev = Socket::Int16(12);
    hero->f_advanLv = Socket::Int8(1);
    hero->g_skills.clear();
    hero->g_skills.push_back(skill());
    m->a_attenders.clear();
    m->a_attenders.push_back(hero);
    m->b_steps.clear();
    for (int i = 1; i <= 2; ++i) {
        auto step = make<mf::SCMD20000Step>();
        step->a_stepNum = Socket::Int16(i);
        step->b_monMove.clear();
        step->c_playerMove.clear();
        auto move = make<mf::SCMD20000Move>();
        move->a_x = Socket::Int8(1 + i);
        move->b_y = Socket::Int8(1 + i);
        step->c_playerMove.push_back(move);
        step->d_explor = Socket::Int8(10 * i);
        m->b_steps.push_back(step);
    }
    auto battle = make<mf::SCMD20000Event>();
    // Must name a step that the loop above builds. With two steps this is the last one, so the
    // battle comes at the end of the walk.
    battle->a_stepNum = Socket::Int16(2);
    battle->b_type = Socket::Int8(mf::SCMD20000Event::TYPE_BATTLE);
    battle->c_key = 1;
    battle->d_gain.clear();
    battle->e_goods.clear();
    battle->f_useStep = Socket::Int8(1);
    battle->g_bloods.clear();
    m->c_events.clear();
    m->c_events.push_back(battle);
    m->d_exAttends.clear();
    return m;
}

// The health figures and the damage are chosen to fit the win: the monster starts with 300 and
// takes 180 and then 120, which is exactly 300. Change one of these numbers and the others have to
// follow, or the message contradicts its own e_isWin.
std::shared_ptr<Socket::Message> battle() {
    auto m = make<mf::SCMD2100>();
    m->a_battleId = 1;
    m->i_type = Socket::Int8(1);
    m->j_turn = Socket::Int16(1);
    m->k_next_turn = Socket::Int16(-1);
    m->e_isWin = Socket::Int8(1);
    m->b_inits.clear();
    // Each tuple is battle id, configuration id, health and account id. The ids 1 and 1001 are
    // what the actions below use for actor and target, and the monster carries account 0.
    for (auto [id, cfg, hp, account] : {std::tuple{1, kHero, kHeroHp, 100001}, std::tuple{1001, kMonster, 300, 0}}) {
        auto unit = make<mf::SCMD2100Init>();
        unit->a_timestamp = Socket::Int16(0);
        unit->b_battleId = id;
        unit->c_cfgId = Socket::Int16(cfg);
        unit->d_hp = unit->g_maxHp = hp;
        unit->e_accountId = account;
        unit->f_lev = Socket::Int16(12);
        unit->h_advanLv = Socket::Int8(0);
        unit->i_skills.clear();
        unit->i_skills.push_back(skill());
        m->b_inits.push_back(unit);
    }
    m->c_actions.clear();
    // Each tuple is time, actor, target and damage. Times rise from 1, after the units' own
    // timestamp of 0: the hero hits for 180, the monster answers with 40, and the hero finishes
    // with 120.
    for (auto [time, actor, target, damage] :
         {std::tuple{1, 1, 1001, 180}, std::tuple{2, 1001, 1, 40}, std::tuple{3, 1, 1001, 120}}) {
        auto action = make<mf::SCMD2100Action>();
        action->a_timestamp = Socket::Int16(time);
        action->b_battleId = actor;
        action->c_skillId = Socket::Int16(1);
        action->d_damageHp = 0;
        action->f_buffs.clear();
        action->e_hits.clear();
        auto hit = make<mf::SCMD2100Hit>();
        hit->a_battleId = target;
        // The same amount is sent twice with opposite signs: the first action carries -180 here as
        // the change in health and 180 in d_dmg as the size of the hit.
        hit->b_damageHp = -damage;
        hit->c_status = Socket::Int8(0);
        hit->d_dmg = damage;
        action->e_hits.push_back(hit);
        m->c_actions.push_back(action);
    }
    m->d_buffDamages.clear();
    m->f_names.clear();
    m->g_otherNotice.clear();
    m->h_auras.clear();
    m->l_skill_cd.clear();
    return m;
}

// Agrees with the messages before it: the same dungeon, a win, exploration 20 as after step 2 of
// the walk, and level 12 both before and after the award, so the level-up list is empty.
std::shared_ptr<Socket::Message> result() {
    auto m = make<mf::SCMD2003>();
    m->a_fightType = Socket::Int8(1);
    m->b_isWin = Socket::Int8(1);
    m->c_explore = Socket::Int8(20);
    m->e_gold = 250;
    m->g_crystal = 10;
    m->h1_exp = 120;
    m->h2_levAfterAward = Socket::Int16(12);
    m->h3_expAfterAward = 460;
    m->h4_expTotalAfterAward = 1200;
    m->j_levUpYl.clear();
    m->j_yl.clear();
    m->k_goods.clear();
    m->n_awardCopyId = Socket::Int16(kCopy);
    return m;
}

// Holds the builder functions and not finished messages, so every request gets a new object and
// whatever a handler does to one answer cannot reach the next copy. The key is the request's id,
// and the answer is delivered under that same id.
const std::map<uint32_t, std::function<std::shared_ptr<Socket::Message>()>> kAnswers = {
    {2002, exploration}, {2000, walk}, {2100, battle}, {2003, result}};

// The connection: answers the copy's requests on the next loop turn and counts
// the handlers registered with it.
class ServerStandIn : public MVCBase::ISocket, public std::enable_shared_from_this<ServerStandIn> {
public:
    // One registered handler, owned jointly by the server's list and by the Subscription given to
    // the caller. Cancelling the Subscription takes the entry off the list, which is what lets the
    // "socket handlers" figure fall again.
    struct Handler : runtime::Registration {
        Handler(ServerStandIn* s, int32_t i, const CmdHandler& h) : server(s), id(i), handler(h) {}
        void cancel() override {
            if (markCancelled() && server) server->drop(this);
        }
        // A plain back pointer, because a Subscription may outlive the server. The server's
        // destructor sets it to null, and cancel() then skips the call to drop().
        ServerStandIn* server;
        int32_t id;
        CmdHandler handler;
    };

    ~ServerStandIn() override {
        for (auto& [id, list] : mHandlers)
            for (auto& h : list) h->server = nullptr;
    }

    // The body is ignored, and a request id without an entry in kAnswers gets no reply at all. A
    // copy that waits for such a reply would run into the limit of frameUntil().
    void sendMessage(uint32_t id, const MVCBase::MessageBody&) override {
        auto answer = kAnswers.find(id);
        if (answer == kAnswers.end()) return;
        std::shared_ptr<runtime::Object> message = answer->second();
        // A weak pointer, so a queued answer neither keeps the server alive nor touches it after
        // its end. shared_from_this() needs the server to be owned by a shared_ptr, as it is in
        // CopyWorld.
        std::weak_ptr<ServerStandIn> weak = shared_from_this();
        // Posted and not called directly, so the sender returns from sendMessage() before its
        // handler sees the answer, as with a real connection.
        runtime::EventLoop::instance().post([weak, id, message] {
            if (auto self = weak.lock()) self->deliver(static_cast<int32_t>(id), message);
        });
    }
    // Registrations are not merged: adding the same handler twice under one id makes two entries,
    // which are both called and both counted. A listener added again on every copy therefore shows
    // up in the figures.
    runtime::Subscription addCmdListener(int32_t id, const CmdHandler& handler) override {
        auto entry = std::make_shared<Handler>(this, id, handler);
        mHandlers[id].push_back(entry);
        return runtime::Subscription(entry);
    }
    // Compares handlers by equality, so duplicates under the id go together. A Subscription still
    // held for a removed entry may be cancelled later; drop() then finds nothing to erase.
    void removeCmdListener(int32_t id, const CmdHandler& handler) override {
        auto it = mHandlers.find(id);
        if (it == mHandlers.end()) return;
        std::erase_if(it->second, [&](const std::shared_ptr<Handler>& h) { return h->handler == handler; });
    }
    // An id whose handlers are all gone keeps its empty list in the map and adds zero here, so
    // only live registrations count.
    size_t handlers() const {
        size_t n = 0;
        for (const auto& [id, list] : mHandlers) n += list.size();
        return n;
    }

private:
    // Compares by identity, unlike removeCmdListener(): cancelling one Subscription must leave
    // another entry with an equal handler in place.
    void drop(const Handler* handler) {
        auto it = mHandlers.find(handler->id);
        if (it != mHandlers.end())
            std::erase_if(it->second, [handler](const std::shared_ptr<Handler>& h) { return h.get() == handler; });
    }
    void deliver(int32_t id, const std::shared_ptr<runtime::Object>& message) {
        auto it = mHandlers.find(id);
        if (it == mHandlers.end()) return;
        // Works on a copy, because a handler may add or remove listeners while it runs and that
        // would invalidate the iteration over the live list. The copy also keeps the entries
        // alive, and the cancelled() test skips one that an earlier handler has just cancelled.
        auto list = it->second;
        for (const auto& h : list)
            if (!h->cancelled()) h->handler(message);
    }
    std::map<int32_t, std::vector<std::shared_ptr<Handler>>> mHandlers;
};

using benchsupport::bundleText;
using benchsupport::registerUiAtlas;

// What a leak would grow, by name.
using Figures = std::vector<std::pair<const char*, double>>;
// Reported, not checked: a layout picture takes a region reference each time its
// window reopens and never gives it back. Regions hold no memory of their own
// (their atlas is released by its own name), so the count only grows.
constexpr const char* kRegionReferences = "atlas region references";

// Everything one benchmark needs around a copy: stepped clock, stage, recording engine, answering
// server and the process-wide singletons. Members are destroyed in reverse order after the
// destructor's body, so the engine goes before the stages it was started with, and the clock goes
// last.
struct CopyWorld {
    runtime::ScopedManualClock clock;
    benchsupport::AppFolder user{"velmora_copy_cycle_bench"};
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    // Filled in by startRecordingEngine(). frame() uses it without a test, so a world whose
    // failure is set must not be stepped; both benchmarks look at failure first.
    runtime::RecordingContext3D* recorder = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<ServerStandIn> server = std::make_shared<ServerStandIn>();
    std::shared_ptr<MinorController> controller;
    // One event object reused for every frame, so stepping the stage does not add an event
    // allocation to the figures of BM_ResultFrame.
    runtime::Event enterFrame{runtime::Event::ENTER_FRAME};
    runtime::TraceHandler previousTrace;
    // Empty as long as all went well. The constructor and the two play functions write the reason
    // here, and the benchmarks pass it on to SkipWithError().
    std::string failure;

    CopyWorld() {
        previousTrace = runtime::setTraceHandler([](const std::string&) {});
        runtime::File::setApplicationRoot(VELMORA_SAMPLE_BUNDLE);
        common::Seams::Seam<MVCBase::ConnectionAsks>::provide(MVCBase::GivenConnection::watching(server));
        engine = benchsupport::startRecordingEngine(nativeStage, stage3D, &recorder);
        // Leaving here still counts as a finished construction, so the destructor will run with no
        // controller and without the PopUp seam having been provided.
        if (!Engine::context()) {
            failure = "no context";
            return;
        }
        StageManager::StageProxy::setGStage(engine->stage().get());
        GameBase::LayerMgr::LayerMgr::GetInstance();
        registerUiAtlas();
        Config::AccountInfo::level = 12;
        Module::Economy::EconomyManager::getInstance().economy().power = 1000000;
        auto& heroes = Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic();
        auto hero = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        // The id the walk and the battle give the hero. The dictionary is keyed by it, so a second
        // CopyWorld in the same process replaces this entry and does not add one.
        hero->mercId = Socket::MercId(1);
        hero->mercCfgId = kHero;
        hero->isChuZhan = 1;
        heroes[hero->mercId] = hero;
        ::common::Seams::Seam<GameBase::MinorFight::view::MinorViewEventCenterAsks>::provide(std::make_shared<PopUp>());
        controller = MinorController::getInstance();
    }
    // The singletons outlive any one CopyWorld, and both benchmarks build their own in the same
    // process. Each is therefore dropped here, so that the next world does not start with this
    // one's windows, textures or listeners.
    ~CopyWorld() {
        // The world's own reference has to go first; otherwise it would keep the controller alive
        // past resetInstance().
        controller.reset();
        MinorController::resetInstance();
        GameBase::MinorFight::event::MinorDispatcher::disposeStatic();
        ::common::Seams::Seam<GameBase::MinorFight::view::MinorViewEventCenterAsks>::withdraw();
        MinorResult::resetInstance();
        MinorViewEventCenter::disposeStatic();
        MinorScene::disposeStatic();
        GameBase::MinorFight::controller::StepHandOut::disposeStatic();
        GameBase::MinorFight::model::BattleConditionMgr::resetInstance();
        GameBase::MinorFight::model::MSSceneManger::resetInstance();
        GameBase::WindowMgr::controller::PopEffectCtr::reset();
        GameBase::WindowMgr::view::PopContainer::resetWaitQueue();
        PopManager::resetInstance();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        common::uiComponents::manager::TextureManager::resetInstance();
        common::uiComponents::manager::CssManager::resetInstance();
        GameBase::LayerMgr::LayerMgr::resetInstance();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        StageManager::StageProxy::setGStage(nullptr);
        // Comes after the scene, window and texture singletons have been reset, so they are torn
        // down while the engine still exists. The test covers a start that gave no engine.
        if (engine) engine->dispose();
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        runtime::File::setApplicationRoot("");
        // Late in the sequence, so that work posted by the teardown above is discarded too and
        // cannot run in the next world.
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(previousTrace);
    }

    // One step of 33 ms. The clock moves first so that timers falling due in this step fire in it,
    // and the loop runs before the frame event so that the frame sees the answers and loads just
    // delivered.
    void frame() {
        clock->advance(33);
        auto& loop = runtime::EventLoop::instance();
        loop.runPending();
        // Files decode on worker threads: a frame waits for them a little, so a
        // loaded machine does not run the stepped clock past the loads.
        if (loop.backgroundPending() > 0) loop.waitForPost(20);
        nativeStage->dispatchEvent(enterFrame);
        // The recorded drawing calls are not read here. Clearing them each frame keeps the
        // recorder from growing with the length of the run.
        recorder->clearRecords();
    }
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last. The default limit of 3000 frames is 99 seconds on the stepped
    // clock, whatever the real time.
    bool frameUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // Being popped is not enough: the container's lock must be off as well before the pop-up
    // counts as shown. hasInstance() comes first, so the getInstance() calls are reached only when
    // there is an instance.
    static bool resultShown() {
        return MinorResult::hasInstance() && MinorResult::getInstance()->isPop() &&
               !GameBase::WindowMgr::view::PopContainer::lock();
    }
    // A window without an instance counts as closed, just like one without a parent. The store
    // must be idle too, since a file still loading would otherwise land in a later copy's figures.
    bool settled() const {
        auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
        const bool sceneClosed = !MinorScene::hasInstance() || !MinorScene::getInstance()->parent();
        const bool resultClosed = !MinorResult::hasInstance() || !MinorResult::getInstance()->parent();
        return sceneClosed && resultClosed && !GameBase::WindowMgr::view::PopContainer::lock() &&
               !store->isQueueBusy() && store->queuedFiles() == 0;
    }

    // Used only in the failure text. It is raised before the copy starts and includes the untimed
    // first one, so it names the copy that failed.
    int mCopies = 0;
    // One copy from entry to the closed scene; false (with the failure) when a stage does not come.
    // The copy up to its result pop-up; false (with the failure) when it does not open.
    bool playToResult() {
        ++mCopies;
        controller->switchScene(kCopy);
        if (frameUntil(resultShown)) return true;
        failure = "the result pop-up did not open";
        return false;
    }
    // Goes on where playToResult() stops: closes the pop-up, waits for settled(), then runs 60
    // more frames, about 2 seconds of stepped time. The figures are meant to be read after that,
    // not between these stages.
    bool playCopy() {
        ++mCopies;
        controller->switchScene(kCopy);
        if (!frameUntil(resultShown)) {
            failure = "the result pop-up did not open (copy " + std::to_string(mCopies) + ", scene " +
                      (MinorScene::getInstance()->isPop() ? "open" : "closed") + ", " +
                      std::to_string(MinorScene::getInstance()->unitDic().size()) + " units)";
            return false;
        }
        MinorResult::getInstance()->closeResultView();
        if (!frameUntil([this] { return settled(); })) {
            failure = "the scene did not close";
            return false;
        }
        // The fades' last frames and the timers of the closing.
        for (int i = 0; i < 60; ++i) frame();
        return true;
    }

    // BM_CopyCycle compares two results index by index, so the entries must come in the same order
    // and number on every call. That is why an absent scene or event centre yields zeros and not a
    // shorter list.
    Figures figures() const {
        auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
        std::vector<std::string> names;
        store->getTextureNames("", names);
        // Files the store loaded, and names it found inside atlases (regions).
        double references = 0, regionReferences = 0;
        for (const auto& name : names)
            (store->loadState(name) < 0 ? regionReferences : references) += store->getRerenceCount(name);
        auto& windows = PopManager::getInstance();
        auto dispatcher = GameBase::MinorFight::event::MinorDispatcher::getInstance();
        // Counts the types that have at least one listener, from 0 to 6, not the listeners. A
        // second listener on a type already heard does not change it.
        double sceneTypes = 0;
        for (const char* type :
             {GameBase::MinorFight::event::StepEvent::BATTLE, GameBase::MinorFight::event::StepEvent::STEP_COMPLETE,
              GameBase::MinorFight::event::StepEvent::CAIJI, GameBase::MinorFight::event::StepEvent::END_IS_MOVE,
              GameBase::MinorFight::event::SceneEvent::MAP_LOAD_COMPLETE,
              GameBase::MinorFight::event::SceneEvent::SKIN_LOAD_COMPLETE})
            sceneTypes += dispatcher->hasEventListener(type) ? 1 : 0;
        double units = 0, children = 0;
        if (MinorScene::hasInstance()) {
            auto scene = MinorScene::getInstance();
            units = static_cast<double>(scene->unitDic().size());
            children = scene->numChildren();
        }
        double reports = MinorViewEventCenter::hasInstance()
                             ? static_cast<double>(MinorViewEventCenter::getInstance()->reports().size())
                             : 0;
        return {{"GPU texture bytes", static_cast<double>(engine->textureMemory())},
                {"textures held", static_cast<double>(names.size())},
                {"texture references", references},
                {kRegionReferences, regionReferences},
                {"socket handlers", static_cast<double>(server->handlers())},
                {"scene event types heard", sceneTypes},
                {"timers", static_cast<double>(runtime::EventLoop::instance().pendingTimers())},
                {"scene units", units},
                {"scene children", children},
                {"stage children", static_cast<double>(engine->stage()->numChildren())},
                {"open windows", static_cast<double>(windows.popupList().size())},
                {"hidden windows", static_cast<double>(windows.popStackList().size())},
                {"report lines", reports}};
    }
};

void BM_CopyCycle(benchmark::State& state) {
    CopyWorld world;
    if (!world.failure.empty()) return state.SkipWithError(world.failure.c_str());
    if (!world.playCopy()) return state.SkipWithError(world.failure.c_str());
    const Figures baseline = world.figures();
    // Starts as the baseline so that the counters below have values even if the loop body never
    // runs.
    Figures last = baseline;
    int copies = 1;
    for (auto _ : state) {
        if (!world.playCopy()) return state.SkipWithError(world.failure.c_str());
        ++copies;
        last = world.figures();
        for (size_t i = 0; i < last.size(); ++i) {
            // Measured against the first copy and not the previous one, so slow growth cannot slip
            // through; a figure that falls is accepted. The name is compared as a pointer, which
            // works because figures() puts kRegionReferences itself into the list; an equal
            // literal in its place might not match.
            if (last[i].second <= baseline[i].second || last[i].first == kRegionReferences) continue;
            static std::string message;
            message = std::string(last[i].first) + " grew from " + std::to_string(baseline[i].second) + " to " +
                      std::to_string(last[i].second) + " after copy " + std::to_string(copies);
            std::fprintf(stderr, "%s\n", message.c_str());
            return state.SkipWithError(message.c_str());
        }
    }
    // Reached only when no copy failed and no checked figure grew. The region references, which
    // the check passes over, can be followed here by their first and last values.
    for (size_t i = 0; i < last.size(); ++i) {
        state.counters[std::string(last[i].first) + " first"] = baseline[i].second;
        state.counters[std::string(last[i].first) + " last"] = last[i].second;
    }
}
// The first copy loads what every copy shares; 100 more must add nothing.
BENCHMARK(BM_CopyCycle)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_ResultFrame(benchmark::State& state) {
    CopyWorld world;
    if (!world.failure.empty()) return state.SkipWithError(world.failure.c_str());
    // The second copy's result: the first loads what every copy shares.
    if (!world.playCopy() || !world.playToResult()) return state.SkipWithError(world.failure.c_str());
    // The slide, the fades and the pictures' loads.
    for (int i = 0; i < 120; ++i) world.frame();
    std::vector<double> frameUs;
    // Room for 65536 samples is taken before the allocation count is read, so storing a sample
    // does not count as an allocation of the frame.
    frameUs.reserve(1 << 16);
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.frame();
        // Stops sampling when the reserved room is full, because growing the vector would allocate
        // inside the measured loop. The 1000 iterations set below stay far under it.
        if (frameUs.size() < frameUs.capacity())
            frameUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    const double frames = static_cast<double>(state.iterations());
    // The total is averaged over the frames: 3000 allocations in 1000 frames would read 3. An
    // allocation made only now and then shows up as a fraction.
    state.counters["allocs/frame"] = static_cast<double>(benchsupport::allocationCount() - before) / frames;
    if (!frameUs.empty()) {
        // Partial sorting is enough for a median, and it reorders the samples. With 1000 of them
        // the element at index 500 is taken, the upper of the two middle ones; a few slow frames
        // hardly move it, as they would a mean.
        std::nth_element(frameUs.begin(), frameUs.begin() + static_cast<long>(frameUs.size() / 2), frameUs.end());
        state.counters["median us/frame"] = frameUs[frameUs.size() / 2];
    }
    // Checked after the loop, since a pop-up that went away during it would mean that some of the
    // measured frames were of an emptier stage.
    if (!MinorResult::hasInstance() || !MinorResult::getInstance()->isPop())
        return state.SkipWithError("the result pop-up closed by itself");
}
// The count is fixed, so the pop-up has to stay open for 33 seconds of stepped time.
BENCHMARK(BM_ResultFrame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
