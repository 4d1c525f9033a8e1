/*
 * Plays the walk's steps on the scene and reports their end on the dispatcher that announced them.
 * A move is applied at once and sends no completion from here, an opened box is answered at once,
 * and a collection or the walk's end is answered when its effects have completed. The collection
 * under way lives in mCollect, and its callbacks hold it weakly, so replacing or dropping it
 * silences those still to come. The constructor's subscriptions feed these handlers and the battle
 * methods alike, and stopPlayback ends both kinds of playback without sending STEP_COMPLETE.
 * Dungeon results and boss offers bypass the scene's playback and go out through the ask seam.
 */
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"

#include <optional>

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/StepGain.h"
#include "battle/GameBase/MinorFight/model/StepGoods.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenterAsks.h"
#include "battle/GameBase/MinorFight/view/unit/GainUp.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "display/events/Event.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::MinorFight::view {

using Log::controller::SLOG;

using event::SceneEvent;
using event::StepEvent;

namespace {
// The slot is created on first use and shared by getInstance, hasInstance, disposeStatic and the
// constructor, which reads it to learn whether an instance is already registered.
std::shared_ptr<MinorViewEventCenter>& centreSlot() {
    static std::shared_ptr<MinorViewEventCenter> slot;
    return slot;
}

// An event of another type, or a null one, gives a null value, because dynamic_cast yields null
// for both.
runtime::Value payload(runtime::Event* event) {
    auto* param = dynamic_cast<common::Events::ParamEvent*>(event);
    return param ? param->param : runtime::Value::null();
}

constexpr const char* LOG = "[MinorViewEventCenter] ";
}  // namespace

// One collection point: its effect, then its gain pop-ups shown together.
struct MinorViewEventCenter::Collect {
    std::optional<runtime::Point> position;
    // Index i here belongs to pop-up i in pending and later in shown, so the lists must keep the
    // same order and length.
    std::vector<std::pair<int32_t, int32_t>> gains;  // kind, amount
    // Made but not yet on the scene. An empty list tells collectStep that nothing is left to show.
    std::vector<std::shared_ptr<unit::GainUp>> pending;
    std::vector<std::shared_ptr<unit::GainUp>> shown;
    // Holds the effect's and the pop-ups' listeners. Clearing it keeps a collection that was
    // replaced or stopped from ending a step.
    runtime::Subscriptions life;
};

std::shared_ptr<MinorViewEventCenter> MinorViewEventCenter::getInstance() {
    auto& slot = centreSlot();
    // The slot is still empty while the constructor runs, and that is what lets this instance
    // subscribe.
    if (!slot) slot = std::make_shared<MinorViewEventCenter>();
    return slot;
}

bool MinorViewEventCenter::hasInstance() { return centreSlot() != nullptr; }

// Does the clean-up before letting go of the pointer, since a caller may still hold the instance
// and delay its destructor.
void MinorViewEventCenter::disposeStatic() {
    auto& slot = centreSlot();
    if (!slot) return;
    // The next instance listens afresh, so this one must stop hearing the walk.
    slot->mListeners.clear();
    slot->stopPlayback();
    slot.reset();
}

MinorViewEventCenter::MinorViewEventCenter() {
    // _dispatcher and _conditionMgr stay null on this path, so handlers that use them must not be
    // called on such an instance.
    if (centreSlot()) return;
    _dispatcher = event::MinorDispatcher::getInstance();
    _conditionMgr = &model::BattleConditionMgr::getIntance();
    using Self = MinorViewEventCenter;
    // The listeners capture a bare this, so mListeners must be cleared before the instance dies.
    mListeners += _dispatcher->addEventListener(StepEvent::MOVE, runtime::Listener([this](runtime::Event* e) {
                                                    // A refused move stops here, not in the walk clock.
                                                    try {
                                                        moveHandler(e);
                                                    } catch (const runtime::Error& error) {
                                                        SLOG::WARN(std::string(LOG) + "move refused: " + error.what());
                                                    }
                                                }));
    mListeners += _dispatcher->addEventListener(StepEvent::CAIJI, runtime::Listener(this, &Self::caijiHandler));
    mListeners += _dispatcher->addEventListener(StepEvent::BATTLE, runtime::Listener(this, &Self::battleHandler));
    mListeners +=
        _dispatcher->addEventListener(StepEvent::END_IS_MOVE, runtime::Listener(this, &Self::endIsEndHandler));
    mListeners += _dispatcher->addEventListener(StepEvent::OPEN_BOX, runtime::Listener(this, &Self::openBoxHandler));
    // The overlay's signals, heard for the instance's life (a battle's start and
    // end change no listener list): an attack's end counts only while its action
    // waits for it, hits only while the action is locked.
    mListeners +=
        _dispatcher->addEventListener(SceneEvent::END_A_ATTACK, runtime::Listener([this] { endAAttack(); }));
    mListeners +=
        _dispatcher->addEventListener(SceneEvent::END_A_HIT, runtime::Listener([this] { endAHitHandler(true); }));
    // Passing false leaves the hit count as it is and only tests again whether the attack half is
    // over.
    mListeners +=
        _dispatcher->addEventListener(SceneEvent::END_A_AOYI, runtime::Listener([this] { endAHitHandler(false); }));
}

// Listeners go first, so that nothing raised while the playback is taken down can call back into a
// half-destroyed object.
MinorViewEventCenter::~MinorViewEventCenter() {
    mListeners.clear();
    mSkillUnitListeners.clear();
    stopPlayback();
}

// Dereferences the instance unchecked. Code that may run without a scene asks
// MinorScene::hasInstance() first, as endRun and copyResultHandler do.
MinorScene& MinorViewEventCenter::scene() { return *MinorScene::getInstance(); }

void MinorViewEventCenter::retire(const std::shared_ptr<engine::display::DisplayObject>& effect) {
    if (!effect) return;
    scene().removeEffect(effect.get());
    // The posted task does nothing but own a reference. Without it, the last pointer could go
    // while the effect is still inside its own dispatch.
    runtime::EventLoop::instance().post([keep = effect] {});
}

// With prefix "win" and a role index of 2 the key is "win2".
std::string MinorViewEventCenter::getMSUnitKeyByCreateCfgId(const std::string& prefix, int32_t creatCfg) {
    return prefix + std::to_string(GameMain::Model::EntryMgr::getInstance()->get_role_index(creatCfg));
}

// ---- walk ----

void MinorViewEventCenter::moveHandler(runtime::Event* event) { move(payload(event)); }

void MinorViewEventCenter::move(const runtime::Value& data) {
    const int32_t type = data.get("type").toInt();
    const double x = data.get("x").toNumber();
    const double y = data.get("y").toNumber();
    const int32_t id = data.get("id").toInt();
    // The negated comparison also refuses NaN, which a plain x < 0 would let through; 0 is
    // accepted. Throwing before the scene is touched leaves the unit's place and _explor
    // unchanged. The constructor's listener catches the error, but a direct caller of moveHandler
    // receives it.
    if (!(x >= 0) || !(y >= 0)) throw runtime::Error(Config::LanguageConfig::textOrNumber(TEXT_BAD_MOVE), 0);
    auto& s = scene();
    s.moveUnit(id, type, runtime::Point(x, y), false);
    if (type == MinorScene::ROLE) {
        // Kept beyond the move because the battle code passes it to updateTxt again whenever it
        // changes the action power.
        _explor = data.get("explor").toInt();
        s.updateTxt(_explor);
    }
}

void MinorViewEventCenter::caijiHandler(runtime::Event* event) {
    const auto data = payload(event);
    auto& s = scene();
    // A collection still playing loses its listeners here, so it can no longer send STEP_COMPLETE
    // on behalf of the new one.
    if (mCollect) mCollect->life.clear();
    auto collect = std::make_shared<Collect>();
    mCollect = collect;
    // Collections are registered under another type, so this finds none and
    // everything shows at the role, on the cell being collected.
    collect->position = s.getUnitPosition(data.get("id").toInt(), 3);
    // Gains come first and goods after them, which fixes the stacking order: two gains and one
    // item give indices 0, 1 and 2, the item being highest. A payload without the expected vector
    // type adds nothing.
    if (const auto* gains = data.get("gain").unbox<std::vector<model::StepGain>>())
        for (const auto& gain : *gains) collect->gains.emplace_back(gain.type, runtime::toInt32(gain.num));
    if (const auto* goods = data.get("goods").unbox<std::vector<model::StepGoods>>())
        for (const auto& item : *goods) collect->gains.emplace_back(item.type, item.num);

    auto effect = std::make_shared<unit::MSUnit>();
    // The callback holds weak pointers because the effect owns its listener: a strong pointer to
    // the effect would keep it alive through itself.
    collect->life += effect->addEventListener(
        unit::MSUnit::EVENT_COMPLETE,
        engine::events::EventListener(
            [this, weak = std::weak_ptr<Collect>(collect), raised = std::weak_ptr<unit::MSUnit>(effect)] {
                if (auto c = weak.lock()) collectStep(c, raised.lock());
            }));
    effect->setEffect(KIND_COLLECT, runtime::Value::null(), false, false, s.isNewMap());
    s.removeUnitsWhereRoleExists();
    s.addEffect(effect, collect->position);
    // The pop-ups must be pending before the effect completes, since collectStep reads an empty
    // list as the end of the collection.
    collect->pending.reserve(collect->gains.size());
    for (size_t i = 0; i < collect->gains.size(); ++i) collect->pending.push_back(std::make_shared<unit::GainUp>());
}

// Runs once when the collecting effect ends, to show the pop-ups, and again when the last pop-up
// ends, to finish the step. With no gains the first call already finishes it.
void MinorViewEventCenter::collectStep(const std::shared_ptr<Collect>& collect,
                                       const std::shared_ptr<engine::display::DisplayObject>& raised) {
    auto& s = scene();
    retire(raised);
    // The loop below also meets pop-ups that were retired when they ended themselves, so removing
    // an effect twice has to stay harmless.
    if (collect->pending.empty()) {
        // Pop-ups still up leave with the last one.
        for (const auto& popup : collect->shown) retire(popup);
        collect->shown.clear();
        collect->life.clear();
        // The state is released before the dispatch, because a listener may start the next step at
        // once and set a new mCollect. The comparison protects a collection that has already taken
        // this one's place.
        if (mCollect == collect) mCollect.reset();
        _dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
        return;
    }
    collect->shown = std::move(collect->pending);
    // A moved-from vector has no guaranteed content, and the next call relies on this one being
    // empty.
    collect->pending.clear();
    const auto& shown = collect->shown;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& popup = shown[i];
        const auto [kind, amount] = collect->gains[i];
        s.addEffect(popup, collect->position);
        // Stacks the pop-ups upwards from where addEffect put them: with a gap of 20, the third
        // one (i = 2) sits 40 higher than the first.
        popup->setY(popup->y() - GAIN_GAP * static_cast<double>(i));
        popup->setGain(runtime::Value(kind), amount, s.isNewMap());
        const bool last = i + 1 == shown.size();
        // The last pop-up's end also ends the step; one listener does both so that
        // its removal cannot cut the other short.
        collect->life += popup->addEventListener(
            unit::MSUnit::EVENT_COMPLETE,
            engine::events::EventListener([this, last, weak = std::weak_ptr<Collect>(collect),
                                           raised = std::weak_ptr<unit::GainUp>(popup)] {
                // Fails once the collection has been replaced or stopped, and the late completion
                // is then ignored.
                auto c = weak.lock();
                if (!c) return;
                if (last)
                    collectStep(c, raised.lock());
                else
                    retire(raised.lock());
            }));
    }
}

void MinorViewEventCenter::openBoxHandler(runtime::Event*) {
    // Nothing is shown for an opened box; the walk goes on.
    _dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
}

// The step ends when this effect completes, not when the event arrives. Clearing mWalkEnd in
// stopPlayback drops that answer.
void MinorViewEventCenter::endIsEndHandler(runtime::Event*) {
    auto& s = scene();
    auto effect = std::make_shared<unit::MSUnit>();
    mWalkEnd += effect->addEventListener(
        unit::MSUnit::EVENT_COMPLETE,
        engine::events::EventListener(mWalkEnd.bind([this, raised = std::weak_ptr<unit::MSUnit>(effect)] {
            retire(raised.lock());
            _dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
        })));
    effect->setEffect(KIND_NAMED, WALK_END, false, false, s.isNewMap());
    s.addEffect(effect);
}

// Ends the run first, so nothing can continue it while its effects are disposed. endRun is told to
// leave the scene alone, and dropNamedUnits then takes the named effects down itself.
void MinorViewEventCenter::stopPlayback() {
    endRun(false);
    // Spare skill effects idle on the juggler while the scene may play a battle.
    for (const auto& unit : mSpareSkillUnits) unit->stop();
    dropNamedUnits();
    if (mCollect) {
        mCollect->life.clear();
        mCollect.reset();
    }
    mWalkEnd.clear();
}

// ---- results ----

void MinorViewEventCenter::copyResultHandler(const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& msg) {
    if (!msg) return;
    auto& catalogue = *model::MSSceneManger::getInstance();
    catalogue.awardSceneId = model::wireInt(msg->n_awardCopyId);
    // Just the value 1 counts as a win; other values play the losing sound.
    GameBase::SoundMgr::SoundMgr::getInstance().playEffect(model::wireInt(msg->b_isWin) == 1 ? SOUND_WIN
                                                                                              : SOUND_LOSE);
    // Fight type 9 gives result type 12 without a catalogue lookup. Other fights take the type of
    // the current scene's row, or 0 with a warning when there is no row, and the result is shown
    // even then.
    int32_t type = RESULT_TYPE_GUILD;
    if (model::wireInt(msg->a_fightType) != FIGHT_TYPE_GUILD) {
        auto copy = catalogue.getCopyVo(catalogue.sceneId);
        type = copy ? copy->type : 0;
        if (!copy) SLOG::WARN(std::string(LOG) + "no dungeon row " + std::to_string(catalogue.sceneId) + " for a result");
    }
    ::common::Seams::Seam<MinorViewEventCenterAsks>::ask().showResult(type, msg);
    // Checked first so that a result arriving without a scene does not ask for one.
    if (MinorScene::hasInstance()) MinorScene::getInstance()->setIsPop(false);
    common::Events::GameDispatcher::sendNotify(COPY_COUNTER);
}

// The offer is passed straight on and not stored, so it cannot be delivered again from here.
void MinorViewEventCenter::bossAttackHandler(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& msg) {
    // An offer before any result has no pop-up to go to.
    if (msg) ::common::Seams::Seam<MinorViewEventCenterAsks>::ask().bossAttack(msg);
}

// Concerns the result pop-up alone; a battle or collection under way goes on until stopPlayback.
void MinorViewEventCenter::disposeViewResource() {
    ::common::Seams::Seam<MinorViewEventCenterAsks>::ask().disposeResult();
}

}  // namespace GameBase::MinorFight::view
