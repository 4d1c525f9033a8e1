/*
 * Carries a dungeon run from the walk request to the request for its result. stepHandler takes the
 * walk, asks ahead for the battle records it names and passes the steps to StepManager;
 * startBattle takes a record from that cache or waits for it, and playBattle loads it into the
 * battle model and raises the battle event. Once the steps are complete, copyStepCompleted ends
 * the run or schedules requestCopyResult, which chooses the result's owner by dungeon type.
 * _stepStatus, mLeft and battleId together decide which server messages are still acted on.
 */
#include "battle/GameBase/MinorFight/controller/MinorController.h"

#include "battle/GameBase/MinorFight/controller/MinorControllerArenaAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerBossAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerCodexAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerCopyAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerGuildBossAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerRankAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerTowerAsks.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SceneType.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/GameBase/MinorFight/model/mfconst/StepStauts.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/GameMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameLoader.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/minorFightCmd/CCMD20000.h"
#include "net/Socket/minorFightCmd/CCMD2003.h"
#include "net/Socket/minorFightCmd/CCMD2008.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/CCMD2101.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2008.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2012.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/Module/ModuleFactory/ModuleFactory.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::MinorFight::controller {

using common::Events::GameDispatcher;
using Log::controller::SLOG;
using model::BattleConditionMgr;
using model::MSSceneManger;
using model::SceneType;
using model::mfconst::StepStauts;
namespace mf = Socket::minorFightCmd;
using ::common::Seams::Seam;

namespace {

// The one place the controller is held. A local static is built on first call, so the slot is
// ready however early another file's start-up code asks for it.
std::shared_ptr<MinorController>& controllerSlot() {
    static std::shared_ptr<MinorController> slot;
    return slot;
}

}  // namespace

// The slot is still empty while make_shared runs, which is what lets the constructor pass its own
// guard. Code reached from the constructor must therefore not call getInstance, or it would start
// another construction.
std::shared_ptr<MinorController> MinorController::getInstance() {
    auto& slot = controllerSlot();
    if (!slot) slot = std::make_shared<MinorController>();
    return slot;
}

bool MinorController::hasInstance() { return controllerSlot() != nullptr; }

void MinorController::resetInstance() {
    auto& slot = controllerSlot();
    if (!slot) return;
    // The slot is emptied before dispose, so hasInstance is already false for code that dispose
    // calls; the local pointer keeps the object alive until the end.
    auto controller = std::move(slot);
    controller->dispose();
}

MinorController::MinorController() {
    // A second construction sets nothing up.
    if (controllerSlot()) return;
    // The dispatcher comes first because registerViewEventLisener adds its listener to it.
    _dispatcher = event::MinorDispatcher::getInstance();
    registerViewEventLisener();
    initCmdListeners();
    _msSceneManager = MSSceneManger::getInstance();
    SkillMgr::Model::SkillMgr::GetInstance()->InitConfig();
    Module::ModuleFactory::ModuleFactory::GetInstance().SetModuleModel(MODULE_KEY, _msSceneManager.get());
    mSubs += GameDispatcher::addNotify(LOGOUT, runtime::Listener(this, &MinorController::logoutHandler));
    if (::GameLoader::GlobalEventDispatcher)
        mSubs += ::GameLoader::GlobalEventDispatcher->addEventListener(
            PLATFORM_LOGOUT, runtime::Listener(this, &MinorController::logoutHandler));
    mSubs += GameDispatcher::addNotify(SHOW_ENEMY_NAME, runtime::Listener(this, &MinorController::enemyNameHandler));
}

MinorController::~MinorController() { cancelResultTimer(); }

void MinorController::registerViewEventLisener() {
    // Called for its side effect: the event centre has to exist before the steps raise anything.
    view::MinorViewEventCenter::getInstance();
    mSubs += _dispatcher->addEventListener(event::StepEvent::ALL_STEP_COMPLETE,
                                           runtime::Listener(this, &MinorController::copyStepCompleted));
}

// The lambdas fetch their singleton for each message instead of capturing it, so a scene model or
// event centre that was disposed and made again still gets the messages.
void MinorController::initCmdListeners() {
    using Self = MinorController;
    auto catalogue = [] { return MSSceneManger::getInstance(); };
    auto centre = [] { return view::MinorViewEventCenter::getInstance(); };
    mSubs += on(this, &Self::stepHandler);
    mSubs += on([catalogue](const std::shared_ptr<mf::SCMD2001>& m) { catalogue()->initCopy(*m); });
    mSubs += on([catalogue](const std::shared_ptr<mf::SCMD2002>& m) { catalogue()->initExplorationStatus(*m); });
    mSubs += on([centre](const std::shared_ptr<mf::SCMD2003>& m) { centre()->copyResultHandler(m); });
    mSubs += on([catalogue](const std::shared_ptr<mf::SCMD2008>& m) { catalogue()->updateHideList(*m); });
    mSubs +=
        on([centre](const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& m) { centre()->bossAttackHandler(m); });
    mSubs += on(this, &Self::copyLevLimitHandler);
    mSubs += on([catalogue](const std::shared_ptr<mf::SCMD2012>& m) { catalogue()->setYSCopyInfo(*m); });
    // This handler and the next both receive SCMD2100 and share it out by i_type: automatic
    // records are cached for later, turns of a hand battle are played at once.
    mSubs += on(this, &Self::battleProcessHandler);
    mSubs += on(this, &Self::StartHandBattle);
    mSubs += on([catalogue](const std::shared_ptr<mf::SCMD2013>& m) { catalogue()->setBuyInfo(m); });
    mSubs += on([](const std::shared_ptr<Socket::economyCmd::SCMD2502>& m) {
        GameMain::Model::EnergyBuyMgr::GetInstance().Handler2502(m);
    });
}

// ---- walk ----

void MinorController::requestSceneInfo() {
    const int32_t id = _msSceneManager->sceneId;
    // The exploration status is requested for any id, even one without a record; the walk request
    // below goes out just for the listed dungeon types.
    _Socket->sendMessage(CMD_EXPLORATION, Socket::Int16(id));
    auto copy = _msSceneManager->getCopyVo(id);
    if (!copy) return;
    switch (copy->type) {
        case SceneType::COPY:
        case SceneType::BOSS_TEST:
        case SceneType::STORY:
        case SceneType::YAOSHI:
        case SceneType::GEMCOPY:
        case SceneType::HZCOPY:
        case SceneType::FALSE_BATTLE: {
            auto message = std::make_shared<mf::CCMD20000>();
            message->cpoyId = Socket::Int16(id);
            message->teamId = Socket::Int8(WALK_TEAM);
            send(message);
            break;
        }
        default: break;
    }
}

void MinorController::stepHandler(const std::shared_ptr<mf::SCMD20000>& msg) {
    // Attenders mark the first message of a walk; a message without them continues the walk under
    // way. A first message needs the status FREE, a continuation needs a run that was not left.
    // After a leave, for example, a late continuation is dropped, but the next message with
    // attenders clears mLeft and plays.
    const bool fresh = !msg->a_attenders.empty();
    // A walk with its party while another runs is not ours to play.
    if (_stepStatus != FREE && fresh) return;
    if (mLeft && !fresh) return;
    mLeft = false;
    _stepStatus = STEP;
    // Records belong to one message's events, so those of the previous one go before new ones are
    // requested.
    clearBattleMsgDic();
    for (const auto& event : msg->c_events)
        if (event && model::wireInt(event->b_type) == StepStauts::STAUTS_BATTLE)
            requestBattleInfo(StepStauts::BATTLE_TYPE_AUTO, static_cast<int32_t>(event->c_key), 0);
    auto steps = model::StepManager::getInstance();
    if (fresh) {
        steps->initSteps(*msg);
        if (GameMain::Model::GameMgr::InStatus(GameMain::Model::GameMgr::MINOR_FIGHT) &&
            view::MinorScene::hasInstance())
            view::MinorScene::getInstance()->initMercBlood(BattleConditionMgr::getIntance().getAllYLConditions());
    } else {
        steps->continueStep(*msg);
    }
}

// ---- battles ----

void MinorController::clearBattleMsgDic() { _battleMsgDic.clear(); }

void MinorController::battleProcessHandler(const std::shared_ptr<mf::SCMD2100>& msg) {
    if (model::wireInt(msg->i_type) != StepStauts::BATTLE_TYPE_AUTO) return;
    // Keyed by battle id, so a record sent twice replaces the first one.
    _battleMsgDic[msg->a_battleId] = msg;
}

// Plays a cached record at once. Otherwise it notes the id in battleId, asks again and leaves
// ReStartBattle listening until the record is there.
void MinorController::startBattle(int32_t id) {
    lastBattleId = id;
    if (auto it = _battleMsgDic.find(id); it != _battleMsgDic.end()) {
        playBattle(it->second);
        return;
    }
    // Set before the request, because requestBattleInfo reads a battleId of 0 as nobody waiting.
    battleId = static_cast<uint32_t>(id);
    requestBattleInfo(StepStauts::BATTLE_TYPE_AUTO, id, 0);
    mRestart.cancel();
    mRestart = on(this, &MinorController::ReStartBattle);
}

void MinorController::requestBattleInfo(int32_t type, int32_t id, int32_t turn) {
    // A record still awaited keeps its wait: asking for others must not drop it.
    if (battleId == 0) mRestart.cancel();
    auto message = std::make_shared<mf::CCMD2100>();
    message->a_type = Socket::Int8(type);
    message->b_id = id;
    message->c_turn = Socket::Int16(turn);
    send(message);
}

// Runs for each SCMD2100 while a record is awaited, not just for the wanted one. With battleId 12,
// the arrival of record 15 leads to a look in the cache: if 12 is there it is played, if not the
// wait goes on until a later message.
void MinorController::ReStartBattle(const std::shared_ptr<mf::SCMD2100>& msg) {
    if (model::wireInt(msg->i_type) == StepStauts::BATTLE_TYPE_HAND) return;
    std::shared_ptr<mf::SCMD2100> record = msg;
    if (static_cast<uint32_t>(msg->a_battleId) != battleId) {
        auto it = _battleMsgDic.find(static_cast<int32_t>(battleId));
        if (it == _battleMsgDic.end()) return;
        record = it->second;
    }
    // The wait is closed before playing, since the battle event may lead to another startBattle;
    // clearing afterwards would wipe out that new wait.
    mRestart.cancel();
    battleId = 0;
    playBattle(record);
}

void MinorController::startFight(int32_t id) {
    // Kept because setCmd sends the player's choices under this id.
    _FightID = id;
    requestBattleInfo(StepStauts::BATTLE_TYPE_HAND, id, 0);
}

void MinorController::StartHandBattle(const std::shared_ptr<mf::SCMD2100>& msg) {
    if (model::wireInt(msg->i_type) != StepStauts::BATTLE_TYPE_HAND) return;
    // A turn of a hand battle the player left.
    if (mLeft) return;
    playBattle(msg);
}

// The event is raised only after the model has accepted the record, so listeners can read the
// battle from it. A runtime::Error ends the run and gives false; other exceptions pass through to
// the caller.
bool MinorController::playBattle(const std::shared_ptr<mf::SCMD2100>& record) {
    auto& model = BattleConditionMgr::getIntance();
    try {
        model.ResetAndPreLoadBattle(*record);
        model.setBattleProcess(record);
    } catch (const runtime::Error& e) {
        leaveBrokenRun(std::string("battle ") + std::to_string(record->a_battleId) + " refused: " + e.what());
        return false;
    }
    _dispatcher->simpleDispatch(event::StepEvent::BATTLE);
    return true;
}

void MinorController::leaveBrokenRun(const std::string& why) {
    // The walk would wait for ever for a battle that cannot be played: leave it.
    SLOG::ERROR("[MinorController] " + why + "; the run is left");
    // Freed before the exit, so that exitScene does not find a walk still marked as under way, and
    // the next run can start.
    _stepStatus = FREE;
    exitScene();
}

void MinorController::setCmd(const std::vector<std::shared_ptr<mf::CCMD2101Info>>& list) {
    // The hand battle was left: its choices go nowhere.
    if (mLeft) return;
    auto message = std::make_shared<mf::CCMD2101>();
    message->a_fight_id = _FightID;
    message->b_list.clear();
    // Null entries are left out; an empty list is still sent, as a turn without choices.
    for (const auto& info : list)
        if (info) message->b_list.push_back(info);
    send(message);
}

// ---- results, catalogue, sweeps ----

void MinorController::copyStepCompleted(runtime::Event*) {
    // Only a walk in progress can complete, so a completion raised after the run was freed or is
    // waiting in AWARD changes nothing.
    if (_stepStatus != STEP) return;
    auto copy = _msSceneManager->getCopyVo(_msSceneManager->sceneId);
    // A dungeon without a record counts as type 0.
    const int32_t type = copy ? copy->type : 0;
    switch (type) {
        case SceneType::STORY:
            _stepStatus = FREE;
            exitScene();
            break;
        case SceneType::PVP:
            _stepStatus = FREE;
            Seam<MinorControllerArenaAsks>::ask().pvpResult();
            break;
        case SceneType::CAVE:
            _stepStatus = FREE;
            // The cave scene gives up its pop state here, and its result is left to whoever
            // listens for the notification.
            if (view::MinorScene::hasInstance()) view::MinorScene::getInstance()->setIsPop(false);
            GameDispatcher::sendNotify(CAVE_BATTLE_FINISH);
            break;
        default:
            if (view::MinorScene::hasInstance() && view::MinorScene::getInstance()->isPop()) {
                // A second completion during the delay starts it anew instead of requesting the
                // result twice. The status stays STEP for this second, so stepHandler refuses a
                // new walk until the result has been requested.
                cancelResultTimer();
                mResultTimer = runtime::EventLoop::instance().setTimeout(mSubs.bind([this] {
                    // Cleared first, because the timer has already fired: resultPending must turn
                    // false and a later cancel must not touch an old id.
                    mResultTimer = 0;
                    requestCopyResult();
                }),
                                                                         RESULT_DELAY_MS);
            } else {
                // With no popped scene nothing is requested now; AWARD keeps the run from counting
                // as free.
                _stepStatus = AWARD;
            }
            break;
    }
}

// Zero means no timer, so this can be called at any time and repeatedly.
void MinorController::cancelResultTimer() {
    if (mResultTimer != 0) runtime::EventLoop::instance().clearTimeout(mResultTimer);
    mResultTimer = 0;
}

void MinorController::requestCopyResult() {
    // Freed before the type is looked at, since switchScene below refuses while a run is busy. It
    // also means that a missing record does not leave the controller blocked.
    _stepStatus = FREE;
    const int32_t id = _msSceneManager->sceneId;
    auto copy = _msSceneManager->getCopyVo(id);
    if (!copy) {
        SLOG::WARN("[MinorController] no result for dungeon " + std::to_string(id) + " without a record");
        return;
    }
    switch (copy->type) {
        case SceneType::BOSS_ATTACK: Seam<MinorControllerBossAsks>::ask().bossAttackAward(); break;
        case SceneType::WORLD_BOSS: Seam<MinorControllerBossAsks>::ask().airBossResult(); break;
        case SceneType::GUILD_BOSS: Seam<MinorControllerGuildBossAsks>::ask().guildBossResult(); break;
        case SceneType::FALSE_BATTLE:
            // The opening battle is a chain: the result of scene 10000 enters 10001, and that of
            // 10001 closes the scene and ends the opening. Neither asks the server for a result.
            if (id == SCENE_ID_1_FALSE_BATTLE) {
                switchScene(SCENE_ID_2_FALSE_BATTLE);
            } else if (id == SCENE_ID_2_FALSE_BATTLE) {
                // No result screen leaves this scene: it must close before the main
                // view opens, which would only hide it, and a later closing of any
                // pop-up would bring the finished battle back.
                exitScene();
                endOpeningBattle();
            }
            break;
        default: {
            auto message = std::make_shared<mf::CCMD2003>();
            message->a_copyId = Socket::Int16(id);
            send(message);
            break;
        }
    }
}

void MinorController::requestGetAwardAndShowUI(bool flag) {
    exitScene();
    if (flag) openCopyFlagUI();
    // The claim names awardSceneId, which the model keeps apart from sceneId, so the two must not
    // be swapped.
    _Socket->sendMessage(CMD_GET_AWARD, Socket::Int16(_msSceneManager->awardSceneId));
    _stepStatus = FREE;
}

// Checks the action power for the whole sweep up front, for COPY dungeons only. At a cost of 6 and
// 10 times, 60 is needed: 59 sends the energy request and stops, 60 goes through. The product is
// formed in 64 bits, so large values cannot overflow.
void MinorController::requestSaoDang(int32_t id, int32_t times) {
    _msSceneManager->sceneId = id;
    auto copy = _msSceneManager->getCopyVo(id);
    if (copy && copy->type == SceneType::COPY &&
        Module::Economy::EconomyManager::getInstance().economy().power < int64_t(copy->power) * times) {
        // The flag is set before the energy request goes out, so it is already there when the
        // answer arrives in Handler2502.
        GameMain::Model::EnergyBuyMgr::GetInstance().setClientKnowNotEnoughEnergy(true);
        send(CMD_ENERGY);
        return;
    }
    _msSceneManager->saodanTime = times;
    auto message = std::make_shared<Socket::bosstest::CCMD2009>();
    message->a_sceneId = Socket::Int16(id);
    message->b_groupId = Socket::Int8(0);
    message->c_times = Socket::Int8(times);
    send(message);
}

// The answers come back through initCmdListeners: 2013 to setBuyInfo, 2001 to initCopy and 2011 to
// copyLevLimitHandler.
void MinorController::requestAllCopyInfo() {
    send(CMD_BUY_INFO);
    send(CMD_COPY_INFO);
    send(CMD_LEV_LIMIT);
}

void MinorController::requestHideInfo(int32_t status) {
    auto message = std::make_shared<mf::CCMD2008>();
    message->a_status = Socket::Int8(status);
    message->b_page = Socket::Int8(0);
    send(message);
}

// The view is kept after the first successful build; a null answer is not remembered, so the next
// call asks again. The reference is to the member itself and becomes null on dispose.
const std::shared_ptr<WindowMgr::view::PopContainer>& MinorController::hideView() {
    if (!_hideView) {
        _hideView = Seam<MinorControllerCopyAsks>::ask().makeHideView(*this);
    }
    return _hideView;
}

void MinorController::openCopyInfoUI() {
    const auto& copy = _msSceneManager->copyVo;
    // Nothing opens without a current dungeon, and a YAOSHI dungeon outside the fresh area gives a
    // warning instead of the page.
    if (!copy) return;
    if (copy->type == SceneType::YAOSHI && !_msSceneManager->isFreshAreaCopy(copy.get())) {
        warn(TEXT_NOT_FRESH);
        return;
    }
    GameDispatcher::sendNotify(SHOW_COPY_INFO, COPY_INFO_PAGE);
}

void MinorController::openCopyFlagUI() {
    if (_msSceneManager->areaVo()) GameDispatcher::sendNotify(SHOW_COPY_FLAG, COPY_FLAG_PAGE);
}

void MinorController::copyLevLimitHandler(const std::shared_ptr<mf::SCMD2011>& msg) {
    _msSceneManager->copyLevLimit(msg);
}

void MinorController::enemyNameHandler(runtime::Event* event) {
    // The cast gives null for a null event as well as for another event type, so both end at the
    // check below.
    auto* param = dynamic_cast<common::Events::ParamEvent*>(event);
    if (!param || !param->param.isString()) return;
    // Stored even when no scene exists, so a scene made later can still read it through
    // getEnemyName.
    _enemyName = param->param.toString();
    if (view::MinorScene::hasInstance()) view::MinorScene::getInstance()->updateEnemyName();
}

void MinorController::warn(int32_t text) {
    common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                     Config::LanguageConfig::Get(text), true, -1, -1);
}

// ---- release ----

void MinorController::logoutHandler(runtime::Event*) {
    // The event is ignored, as two sources lead here: the game's logout notification and the
    // platform's. The run is freed before the scene is closed.
    _stepStatus = FREE;
    exitScene();
    disposeOtherController();
}

void MinorController::disposeOtherController() {
    Login::controller::LoginController::GetInstance().isFirstLogin = false;
    // The dungeon screens, the gem dungeons, the codex, the ranking race, in this order.
    Seam<MinorControllerCopyAsks>::ask().copyContentLogout();
    Seam<MinorControllerTowerAsks>::ask().gemcopyLogout();
    Seam<MinorControllerCodexAsks>::ask().tuJianLogout();
    Seam<MinorControllerRankAsks>::ask().chongBangLogout();
}

// Tolerates a second call: pointers are checked and the cancels are harmless when nothing is
// active.
void MinorController::dispose() {
    if (_hideView) _hideView->dispose();
    _hideView.reset();
    cancelResultTimer();
    mRestart.cancel();
    mMapLoaded.cancel();
    mSkinLoaded.cancel();
    mSubs.clear();
    // _dispatcher doubles as the sign that this object was really set up. A second construction
    // leaves it null, so disposing that object cannot take the playback away from the real
    // controller.
    if (_dispatcher) {
        // The playback goes with the controller; the scene's channel stays, one
        // per run: views and features listening on it must still hear the next
        // controller.
        view::MinorViewEventCenter::disposeStatic();
        StepHandOut::disposeStatic();
        _dispatcher.reset();
    }
}

void MinorController::disposeViewResource() {
    // The playback stops before the scene is dropped, so that no further step is handed to a scene
    // that is gone.
    StepHandOut::getInstance()->stop();
    GameMain::Model::GameMgr::DelStatus(GameMain::Model::GameMgr::MINOR_FIGHT);
    view::MinorScene::disposeStatic();
}

void MinorController::disposeStatic() {
    // The hasInstance check keeps the release from creating an event centre just to dispose of it.
    if (view::MinorViewEventCenter::hasInstance()) view::MinorViewEventCenter::getInstance()->disposeViewResource();
    // The slot may hold the last reference, in which case this object is destroyed here. Nothing
    // after this line may touch a member; the remaining call is static.
    if (controllerSlot().get() == this) resetInstance();
    view::MinorViewEventCenter::disposeStatic();
}

}  // namespace GameBase::MinorFight::controller
