// The battle run: one per "battle" event, actions played one after the other,
// each over when both its attack and its skill effect are; then the result,
// time-out and level-up effects and the step's end.
#include <cmath>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/events/Event.h"
#include "net/Socket/minorFightCmd/SCMD20000EventBlood.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/Settings.h"
#include "services/common/File/FileUtil.h"
#include "ui/common/uiComponents/Alert.h"

namespace GameBase::MinorFight::view {

using Log::controller::SLOG;

using controller::StepHandOut;
using event::SceneEvent;
using event::StepEvent;
using unit::MSUnit;

// State of one battle run, made by battleHandler and released by endRun. The steps copy mRun into
// a local pointer first, so this state outlives a call that ends the run midway.
struct MinorViewEventCenter::BattleRun {
    std::vector<std::shared_ptr<model::BattleAction>> actions;
    // Index of the action to play next. It is advanced as an action starts, so a value equal to
    // the size means the last one is playing or done.
    size_t next = 0;
    std::shared_ptr<MSUnit> roleUnit;
    std::shared_ptr<MSUnit> fogEffect;
    std::shared_ptr<model::BattleAction> currentAction;
    std::shared_ptr<MSUnit> skillEffect;
    // These pointers also tell onNamedUnitComplete which step a completion belongs to; the units
    // themselves are kept in mNamedUnits.
    std::shared_ptr<MSUnit> resultEffect;
    std::shared_ptr<MSUnit> timeoutEffect;
    std::shared_ptr<MSUnit> levUpEffect;
    model::BattleConditionMgr::Units enemyHeroes;
    model::BattleConditionMgr::Units liveMonsters;
    // True from an action's start until both its halves are over, so that an action is closed and
    // counted once.
    bool actionOpen = false;
    // Set when the attack starts and cleared by its first end signal, which makes a repeated
    // signal harmless.
    bool awaitAttack = false;
    uint32_t stepTimer = 0;  // the step waiting in later()
    // Timers and the alert's answer.
    runtime::Subscriptions life;
};

// Up to 4 the multiple is returned unchanged; above that it grows by half and is cut to a whole
// number. Speed 2 gives 500 / 2 = 250 ms between actions, speed 5 gives trunc(7.5) = 7 and about
// 71 ms. The result is used as a divisor, so the speed must not be 0.
double MinorViewEventCenter::atkIntervalConvert(int32_t multiple) {
    return multiple > 4 ? std::trunc(multiple * 1.5) : multiple;
}

void MinorViewEventCenter::later(double ms, void (MinorViewEventCenter::*step)()) {
    if (!mRun) return;
    // One step waits at a time (a new one replaces it) and its timer goes with the
    // run, so the callback holds only `this` and allocates nothing per action.
    runtime::clearTimeout(mRun->stepTimer);
    mStep = step;
    mRun->stepTimer = runtime::setTimeout(
        [this] {
            if (!mRun) return;
            // Zeroed before the step runs, because the step may set a new timer. Zeroing
            // afterwards would lose that timer's id, and endRun could no longer cancel it.
            mRun->stepTimer = 0;
            (this->*mStep)();
        },
        ms);
}

std::shared_ptr<MSUnit> MinorViewEventCenter::takeSkillUnit() {
    if (!mSpareSkillUnits.empty()) {
        auto unit = std::move(mSpareSkillUnits.back());
        mSpareSkillUnits.pop_back();
        return unit;
    }
    auto unit = std::make_shared<MSUnit>();
    // Subscribed once, when the unit is made. Subscribing on reuse would report one completion
    // several times.
    mSkillUnitListeners += unit->addEventListener(
        MSUnit::EVENT_COMPLETE, engine::events::EventListener(this, &MinorViewEventCenter::onSkillUnitComplete));
    return unit;
}

void MinorViewEventCenter::giveBackSkillUnit(std::shared_ptr<MSUnit> unit) {
    if (!unit) return;
    // With four spares in stock the unit is retired instead. It may be the one now dispatching its
    // completion, so it must not be destroyed here.
    if (mSpareSkillUnits.size() >= MAX_SPARE_SKILL_UNITS) {
        retire(unit);
        return;
    }
    unit->recycle();
    mSpareSkillUnits.push_back(std::move(unit));
}

void MinorViewEventCenter::onSkillUnitComplete(engine::events::Event* event) {
    // Only the running action's effect counts; a spare one is silent.
    if (mRun && mRun->skillEffect && event && event->target() == mRun->skillEffect.get()) unitCompleteHandler(true);
}

// Returns the slot's single unit, so taking a slot again reuses the unit handed out before. The
// kept clip is replayed when name and map flag match the last use; otherwise, or when replayKept
// refuses, the effect is set anew. Two wins in a row with the same figure can replay one clip,
// while a loss after a win sets another.
std::shared_ptr<MSUnit> MinorViewEventCenter::takeNamedUnit(NamedSlot slot, const std::string& name, bool loop,
                                                            bool isNewMap) {
    auto& held = mNamedUnits[slot];
    if (!held.unit) {
        held.unit = std::make_shared<MSUnit>();
        held.complete = held.unit->addEventListener(
            MSUnit::EVENT_COMPLETE, engine::events::EventListener(this, &MinorViewEventCenter::onNamedUnitComplete));
    }
    auto& unit = *held.unit;
    unit.recycle(held.name == name && held.isNewMap == isNewMap);
    if (!unit.replayKept(loop)) unit.setEffect(KIND_NAMED, name, loop, false, isNewMap);
    held.name = name;
    held.isNewMap = isNewMap;
    return held.unit;
}

// A null pointer or a unit that belongs to no slot is ignored. The run keeps its pointers after
// some of these calls, so endRun may give the same unit back a second time.
void MinorViewEventCenter::giveBackNamedUnit(const std::shared_ptr<MSUnit>& unit) {
    if (!unit) return;
    for (auto& held : mNamedUnits)
        if (held.unit == unit) {
            // Idle on the juggler (nothing to advance) until the scene is emptied.
            unit->recycle(true);
            return;
        }
}

// One listener serves all the slots and finds the next step by comparing the target with the run's
// pointers. The fog has no branch, as it loops and no step waits for it.
void MinorViewEventCenter::onNamedUnitComplete(engine::events::Event* event) {
    auto run = mRun;
    if (!run || !event) return;
    const auto* unit = event->target();
    if (unit == run->resultEffect.get())
        resultEffectComplete();
    else if (unit == run->timeoutEffect.get())
        dumiaoEffectComplete();
    else if (unit == run->levUpEffect.get())
        battleCompleted();
}

void MinorViewEventCenter::dropNamedUnits() {
    for (auto& held : mNamedUnits) {
        // Cancelled before the unit is disposed, so its removal cannot be heard as a completed
        // effect.
        held.complete.cancel();
        if (held.unit) {
            held.unit->removeFromParent();
            held.unit->dispose();
        }
        // Emptying the slot makes the next takeNamedUnit create a new unit and subscribe again.
        held = NamedUnit{};
    }
}

// True in a hand-played battle whose _nextTurn is not -1. The run then stops without a result, and
// the step is not reported as over.
bool MinorViewEventCenter::handTurnFollows() const {
    return _conditionMgr->_battleType == model::BattleConditionMgr::TYPE_HAND && _conditionMgr->_nextTurn != -1;
}

void MinorViewEventCenter::battleHandler(runtime::Event*) {
    // One run at a time: whatever an earlier turn left behind ends here.
    endRun();
    auto run = std::make_shared<BattleRun>();
    mRun = run;
    forgetReportPieces();
    run->actions = _conditionMgr->getBattleVectorCopy();
    auto& s = scene();
    run->roleUnit = s.getUnit(0, MinorScene::ROLE);
    // Hidden until battleCompleted shows it. Between hand turns it stays hidden, and the next run
    // looks the unit up again so that the final one can restore it.
    if (run->roleUnit) run->roleUnit->setVisible(false);
    s.removeUnitsWhereRoleExists();
    run->liveMonsters = _conditionMgr->getLiveMonConditiions();
    run->enemyHeroes = _conditionMgr->getEMYLConditions();
    // Enemy heroes take precedence: monster bars are set up just when there are no heroes.
    if (!run->enemyHeroes.empty())
        s.initEnemyBlood(run->enemyHeroes);
    else if (!run->liveMonsters.empty())
        s.initMonsterBlood(run->liveMonsters);
    if (!run->actions.empty()) {
        run->fogEffect = takeNamedUnit(FOG_SLOT, FOG, true, s.isNewMap());
        s.addEffect(run->fogEffect);
        // The first pause divides by the plain speed, not by atkIntervalConvert: at speed 2 it is
        // 300 / 2 = 150 ms.
        later(static_cast<double>(FIRST_ACTION) / StepHandOut::speed(), &MinorViewEventCenter::playNext);
    } else if (!handTurnFollows()) {
        // Nothing to play and no turn to wait for, so the step ends at once. The return matters:
        // battleCompleted has already left the fight, and enterFight below would open it again.
        battleCompleted();
        return;
    } else {
        // No action and no timer here: the run stays open until the next "battle" event replaces
        // it.
        s.showSkillItem();
    }
    s.enterFight();
    // The monsters' new levels are rendered, and what the first hits need is made,
    // with the battle's start rather than on the frames of its first actions.
    s.renderItemTexts();
    if (!run->actions.empty()) s.prepareHits(run->actions);
}

void MinorViewEventCenter::playNext() {
    auto run = mRun;
    if (!run || run->next >= run->actions.size()) return;
    run->skillEffect = takeSkillUnit();
    run->currentAction = run->actions[run->next];
    ++run->next;
    const auto& action = *run->currentAction;

    ++_actionCount;
    // Every third action costs one action power while extraStep lasts. Counting from 0, seven
    // actions with extraStep at 3 charge one at the third and one at the sixth; battleCompleted
    // takes the remaining one.
    if (_actionCount % 3 == 0 && StepHandOut::extraStep > 0) {
        model::MSSceneManger::getInstance()->actionPower -= 1;
        StepHandOut::extraStep -= 1;
        scene().updateTxt(_explor);
    }
    auto& s = scene();
    s.addEffect(run->skillEffect, action.setTo);
    run->skillEffect->setEffect(KIND_SKILL, action.skillId, false, action.isReversion, s.isNewMap());
    makeBattlefield(action);
    makeBattleNotify(action);
    // Both halves are marked as playing before the attack starts: the overlay may
    // report the attack's end at once.
    _unitPlay = true;
    run->actionOpen = true;
    scenePlay();
}

void MinorViewEventCenter::scenePlay() {
    auto run = mRun;
    if (!run) return;
    const auto action = run->currentAction;
    _hitNum = 0;
    // _lock stands for the attack half and _unitPlay for the skill half. The flags and the hit
    // count must be set before playAttackEffect, or an end signal raised inside that call would be
    // ignored or miscounted.
    _lock = true;
    run->awaitAttack = true;
    scene().playAttackEffect(action->shotId, action->skillId, action->hits);
}

void MinorViewEventCenter::endAAttack() {
    auto run = mRun;
    if (!run || !run->awaitAttack) return;
    run->awaitAttack = false;
    const auto action = run->currentAction;
    // Without hits no hit signal can close the attack half, so it is closed from here, uncounted.
    // It still waits if playingAoyi is set.
    if (action->hits.empty()) {
        endAHitHandler(false);
        return;
    }
    auto& s = scene();
    const int32_t shooterSide = _conditionMgr->getYLType(action->shotId);
    for (const auto& hit : action->hits) {
        // The full damage is shown when it is not 0: 120 full and 80 dealt show 120, while 0 full
        // and 80 dealt show 80.
        const int32_t amount = hit.fullDamageHp != 0 ? hit.fullDamageHp : hit.damageHp;
        // Style 1 needs isBaoJi and a nonzero amount. With an amount of 0 the choice falls to
        // isShanBi, which gives 2, or else 0.
        const int32_t style = hit.isBaoJi && amount != 0 ? 1 : (hit.isShanBi ? 2 : 0);
        s.playHitEffect(hit.hitId, amount, action->skillId, hit.isFenDan);
        // A hit of 0 on the shooter's own side shows no blood effect, but one on another side
        // does. The bar is refreshed in both cases.
        if (amount != 0 || shooterSide != _conditionMgr->getYLType(hit.hitId))
            s.playBloodEffect(hit.hitId, amount, style);
        refreshBar(hit.hitId);
    }
}

void MinorViewEventCenter::endAHitHandler(bool counted) {
    auto run = mRun;
    if (!run || !_lock) return;
    if (counted) ++_hitNum;
    // With two hits the first signal leaves 1 < 2 and waits, and the second passes. If playingAoyi
    // is still set then, the later END_A_AOYI repeats this test with the count unchanged.
    if (static_cast<size_t>(_hitNum) < run->currentAction->hits.size() || scene().playingAoyi) return;
    // Released before the call below, which returns early while the lock is held. Further hit
    // signals are ignored from here on.
    _lock = false;
    unitCompleteHandler(false);
}

// Called as either half ends, in whichever order; the first call returns at the flag test and the
// second closes the action. If the skill effect ends first, _unitPlay turns false and _lock still
// holds the action open.
void MinorViewEventCenter::unitCompleteHandler(bool skillDone) {
    auto run = mRun;
    if (!run || !run->actionOpen) return;
    if (skillDone) _unitPlay = false;
    if (_lock || _unitPlay) return;
    run->actionOpen = false;
    ++mActionsEnded;
    auto& s = scene();
    // Leaves the run without a skill effect, so a late completion from the recycled unit matches
    // nothing.
    giveBackSkillUnit(std::move(run->skillEffect));
    run->skillEffect.reset();
    makeLaterBuffDamage(*run->currentAction);
    if (run->next < run->actions.size()) {
        later(_attackInterval / atkIntervalConvert(StepHandOut::speed()), &MinorViewEventCenter::playNext);
        return;
    }
    if (handTurnFollows()) {
        // This turn's run ends with its fog; the next turn's "battle" starts another.
        endRun();
        s.showSkillItem();
        return;
    }
    // Reached after the last action when no hand turn follows, so the remaining buff ticks are
    // told before the result effect starts.
    makeRestBuffDamage();
    giveBackNamedUnit(run->fogEffect);
    run->fogEffect.reset();
    run->resultEffect = takeNamedUnit(
        RESULT_SLOT, getMSUnitKeyByCreateCfgId(_conditionMgr->isWin() ? WIN : LOSE, Config::AccountInfo::creat_cfg),
        false, s.isNewMap());
    s.addEffect(run->resultEffect);
}

void MinorViewEventCenter::resultEffectComplete() {
    auto run = mRun;
    if (!run) return;
    auto& s = scene();
    giveBackNamedUnit(run->resultEffect);
    // The time-out effect goes between the result and the level-up. The check on timeoutEffect
    // lets it start once per run.
    if (_conditionMgr->isOverTime() && !run->timeoutEffect) {
        run->timeoutEffect = takeNamedUnit(TIME_OUT_SLOT, TIME_OUT, false, s.isNewMap());
        s.addEffect(run->timeoutEffect, runtime::Point(TIME_OUT_X, TIME_OUT_Y));
        return;
    }
    if (_conditionMgr->hasLevUp())
        levUpHandler();
    else
        battleCompleted();
}

void MinorViewEventCenter::dumiaoEffectComplete() {
    auto run = mRun;
    if (!run) return;
    giveBackNamedUnit(run->timeoutEffect);
    // Bound to the run's bag, which endRun clears, so an alert answered after the run has ended
    // does not continue it.
    auto answer = run->life.bind([this] {
        if (_conditionMgr->hasLevUp())
            levUpHandler();
        else
            battleCompleted();
    });
    common::uiComponents::Alert::show(Config::LanguageConfig::textOrNumber(TEXT_TIME_OUT), common::uiComponents::Alert::OK,
                                  [answer](common::uiComponents::CloseEvent*) mutable { answer(); }, false);
}

void MinorViewEventCenter::levUpHandler() {
    auto run = mRun;
    if (!run) return;
    auto& s = scene();
    run->levUpEffect = takeNamedUnit(
        LEVEL_UP_SLOT, getMSUnitKeyByCreateCfgId(LEVEL_UP, Config::AccountInfo::creat_cfg), false, s.isNewMap());
    s.addEffect(run->levUpEffect);
    for (int32_t id : _conditionMgr->levups()) s.playMercLevUpEffect(id);
    // Blood is reset while the level-up effect plays; battleCompleted skips its own reset when
    // there was a level-up.
    resetBloods();
}

void MinorViewEventCenter::resetBloods() {
    const auto& bloods = StepHandOut::bloods;
    for (size_t i = 0; i < bloods.length(); ++i) {
        auto blood = bloods.at(i).as<Socket::minorFightCmd::SCMD20000EventBlood>();
        if (!blood) continue;
        // The stored value is changed before the bar is updated, because updateMercBlood is given
        // the condition that holds it.
        _conditionMgr->resetHp(blood->a_mercId, blood->b_blood);
        scene().updateMercBlood(_conditionMgr->getYLCondition(blood->a_mercId));
    }
}

void MinorViewEventCenter::battleCompleted() {
    auto run = mRun;
    auto& s = scene();
    s.exitFight();
    if (run) giveBackNamedUnit(run->levUpEffect);
    // Charges what playNext has not yet taken: with 3 extra steps and two already charged, 1 is
    // subtracted here.
    if (StepHandOut::extraStep > 0) {
        model::MSSceneManger::getInstance()->actionPower -= StepHandOut::extraStep;
        StepHandOut::extraStep = 0;
        s.updateTxt(_explor);
        _actionCount = 0;
    }
    if (run && run->roleUnit) run->roleUnit->setVisible(true);
    // The run is ended before STEP_COMPLETE goes out. A listener may start the next battle at
    // once, and ending the run afterwards would drop that new one.
    endRun();
    _dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
    if (!_conditionMgr->hasLevUp()) resetBloods();
    scene().clearAllAura();
    // Has to come before the count is set to 0, as reports() covers just the first _reportCount
    // lines.
    writeBattleLog();
    // Emptied after every battle, written or not, so the lines never pile up.
    _reportCount = 0;
}

void MinorViewEventCenter::writeBattleLog() {
    if (runtime::Settings::get(LOG_SETTING) != "1") return;
    std::string text;
    // Commas are dropped and no separator is added between lines, so "a,b" followed by "c" is
    // written as "abc".
    for (const auto& line : reports())
        for (char c : line)
            if (c != ',') text += c;
    // Falls back to 0 when there is no controller, rather than asking for one just to name the
    // file.
    const int32_t id = controller::MinorController::hasInstance()
                           ? controller::MinorController::getInstance()->lastBattleId
                           : 0;
    try {
        common::File::FileUtil::quietSaveString(text, "utf-8", LOG_FOLDER + std::to_string(id) + ".txt");
    } catch (const std::exception& e) {
        // A failed write is logged and goes no further, so battleCompleted can still empty the
        // report.
        SLOG::WARN(std::string("[MinorViewEventCenter] battle log not written: ") + e.what());
    }
}

void MinorViewEventCenter::endRun(bool touchScene) {
    // The run is detached before any clean-up, so callbacks raised below find no run and return.
    // The two flags are reset even when there was none.
    auto run = std::move(mRun);
    mRun.reset();
    _lock = false;
    _unitPlay = false;
    if (!run) return;
    run->life.clear();
    runtime::clearTimeout(run->stepTimer);
    // When the scene is being emptied or does not exist, the effects are left alone; stopPlayback
    // disposes the named ones itself.
    if (!touchScene || !MinorScene::hasInstance()) return;
    // An effect cut short is retired instead of joining the spares, while the named ones go back
    // to their slots with their clips kept.
    retire(run->skillEffect);
    for (const auto* effect : {&run->fogEffect, &run->resultEffect, &run->timeoutEffect, &run->levUpEffect})
        giveBackNamedUnit(*effect);
}

}  // namespace GameBase::MinorFight::view
