// The run controller's scene entry and exit: the checks, the preload behind the
// loading screen, the map and the scene's units, and leaving the scene.
#include "battle/GameBase/Map/model/MapManager.h"
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerPreloadAsks.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SceneType.h"
#include "battle/GameBase/MinorFight/model/mfconst/UnitType.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Monster/Collection.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "battle/Module/Copy/Monster/SpecialMG.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/EnqueueNorm.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/GameMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "display/events/Event.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Loading.h"

namespace GameBase::MinorFight::controller {

using common::Events::GameDispatcher;
using GameMain::Model::GameMgr;
using Log::controller::SLOG;
using model::MSSceneManger;
using model::SceneType;
using model::mfconst::UnitType;
using view::MinorScene;
using view::unit::MSUnit;

namespace {

// The new and old map styles keep separate effect folders, so the same unit name resolves to
// different files depending on the map flag.
std::string effectDir() {
    std::string dir = MinorController::UNIT_EFFECT_DIR;
    dir += Map::model::MapManager::getIsNewMap() ? "new/" : "old/";
    return dir;
}

}  // namespace

// Two dungeon types cost stamina; for the others switchScene skips the power check altogether.
bool MinorController::needsStamina(int32_t type) { return type == SceneType::COPY || type == SceneType::YAOSHI; }

// Returns true once entry has begun, not once the scene is up: the map and units follow when the
// preload reports completion. Every refusal comes before clear(), so a rejected id leaves the
// current scene data untouched.
bool MinorController::switchScene(int32_t id) {
    if (_stepStatus != FREE) {
        warn(TEXT_BUSY);
        return false;
    }
    // An empty team is let through during the first login and refused afterwards; endOpeningBattle
    // ends that exemption.
    auto team = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getTeamMember(1);
    if (team.empty() && !Login::controller::LoginController::GetInstance().isFirstLogin) {
        warn(TEXT_NO_TEAM);
        return false;
    }
    auto copy = _msSceneManager->getCopyVo(id);
    if (!copy) {
        // The music, the start cell and the weather all come from the record.
        SLOG::WARN("[MinorController] dungeon " + std::to_string(id) + " has no record; not entered");
        return false;
    }
    // Power equal to the cost is enough: with a cost of 6, 6 passes and 5 is refused. A refusal
    // sends the energy command instead of a warning.
    if (needsStamina(copy->type) && Module::Economy::EconomyManager::getInstance().economy().power < copy->power) {
        GameMain::Model::EnergyBuyMgr::GetInstance().setClientKnowNotEnoughEnergy(true);
        _Socket->send(CMD_ENERGY);
        return false;
    }
    _msSceneManager->clear();
    // The id is stored before PreLoadRes, which takes no argument and reads it back from the scene
    // manager, as do the later entry steps.
    _msSceneManager->sceneId = id;
    PreLoadRes();
    return true;
}

// Gathers the map background, the pictures of the heroes set to fight, the fixed files and the
// unit effects, then loads them behind the loading screen. Heroes with isChuZhan 0 or without a
// config record add no file.
void MinorController::PreLoadRes() {
    std::vector<std::string> files;
    if (auto copy = _msSceneManager->getCopyVo(_msSceneManager->sceneId))
        files.push_back(MAP_BG_DIR + std::to_string(copy->bgRes) + MAP_BG_EXT);
    auto heroes = Module::YingLingNew::Start::model::YLStartManager::getInstance();
    for (const auto& hero : heroes->getMercArr()) {
        if (!hero || hero->isChuZhan == 0) continue;
        if (auto cfg = heroes->getMercInitCfgVo(hero->mercCfgId))
            files.push_back(HERO_FIGHT_DIR + std::to_string(cfg->resId) + ".png");
    }
    for (auto& file : GetFixedPreLoadResList()) files.push_back(std::move(file));
    for (auto& file : GetRoleAndMonUnitResList()) files.push_back(std::move(file));

    common::uiComponents::Loading::Show();
    // Each preload gets its own number, and the callback captures it so that a late report from an
    // earlier preload can be told apart.
    const uint64_t serial = ++mPreloadSerial;
    preload(files, mSubs.bind([this, serial](double p) {
        // Only the preload under way may go on, and only once.
        if (serial != mPreloadSerial || p < 1) return;
        // Using up the number makes completion a one-time event. If this preload is 5, the counter
        // moves to 6 here, so a second report of 1 still carries 5 and is dropped.
        ++mPreloadSerial;
        OnPreLoadResProgress(p);
    }));
}

// A provided seam replaces the asset store entirely. Otherwise the files are queued as one batch
// and the queue is started.
void MinorController::preload(const std::vector<std::string>& files, std::function<void(double)> progress) {
    using Preload = ::common::Seams::Seam<MinorControllerPreloadAsks>;
    if (Preload::provided()) return Preload::ask().preload(files, std::move(progress));
    auto store = AssetsMgr::GAssetsMgr::getInstance();
    runtime::Array paths(files.begin(), files.end());
    auto batch = store->enqueue(runtime::Value::array(std::move(paths)));
    // The callback is copied rather than moved, because the catch below still needs it to report
    // completion.
    if (batch) batch->setProgress(progress);
    try {
        store->loadQueue();
    } catch (const runtime::Error& e) {
        // Without pictures the scene still plays.
        SLOG::WARN(std::string("[MinorController] scene preload failed: ") + e.what());
        progress(1);
    }
}

// The fixed files are listed for the first scene only; later calls return an empty list because
// the flag is raised as the list is handed out.
std::vector<std::string> MinorController::GetFixedPreLoadResList() {
    if (IsFixedResLoaded) return {};
    IsFixedResLoaded = true;
    return {FIXED_PNG, FIXED_XML};
}

// Each effect is a texture and its xml under the same name: three shared names and four for the
// player's figure give 14 files, and the two skill name backgrounds make 16.
std::vector<std::string> MinorController::GetRoleAndMonUnitResList() const {
    std::vector<std::string> files;
    const std::string dir = effectDir();
    for (const char* name : {"monster", "door", "collect"}) {
        files.push_back(dir + name + ".atf");
        files.push_back(dir + name + ".xml");
    }
    const std::string figure = roleKey();
    for (const char* name : {"role", "win", "Lv.up", "lose"}) {
        files.push_back(dir + name + figure + ".atf");
        files.push_back(dir + name + figure + ".xml");
    }
    files.push_back(SKILL_NAME_BG_YL);
    files.push_back(SKILL_NAME_BG);
    return files;
}

// Both the preload list and initRole take the figure's key from here, so the files loaded match
// the figure shown.
std::string MinorController::roleKey() {
    return view::MinorViewEventCenter::getMSUnitKeyByCreateCfgId("", Config::AccountInfo::creat_cfg);
}

void MinorController::OnPreLoadResProgress(double p) {
    if (p < 1) return;
    common::uiComponents::Loading::Hide();
    switchSceneNext();
}

// Runs after the preload: reads the map data, clears the old scene and arranges for the new map to
// be built as soon as its textures allow. Units are not placed here; initScene does that on
// MAP_LOAD_COMPLETE.
void MinorController::switchSceneNext() {
    const int32_t id = _msSceneManager->sceneId;
    int32_t started = runtime::getTimer();
    auto maps = Map::model::MapManager::getInstance();
    maps->loadMapData(id, false);
    _isNewMap = Map::model::MapManager::getIsNewMap();
    _msSceneManager->mapData = maps->getMapData(id, _isNewMap);
    SLOG::DEBUG("加载地图配置文件时间：" + std::to_string(runtime::getTimer() - started));

    auto scene = MinorScene::getInstance();
    started = runtime::getTimer();
    scene->dispose();
    SLOG::DEBUG("场景销毁时间：" + std::to_string(runtime::getTimer() - started));

    mMapLoaded.cancel();
    // Registered before any path can reach initMap, so the event is caught even if the map
    // completes during that call.
    mMapLoaded = _dispatcher->addEventListener(event::SceneEvent::MAP_LOAD_COMPLETE,
                                               runtime::Listener(this, &MinorController::initScene));

    // The waiting callback holds the scene weakly, so it does not keep a discarded scene alive and
    // does nothing once the scene is gone.
    std::weak_ptr<MinorScene> weak = scene;
    auto buildMap = [this, weak] {
        mSkinLoaded.cancel();
        if (auto target = weak.lock()) target->initMap();
    };
    mSkinLoaded.cancel();
    // There are three cases. A loaded skin whose textures need reloading waits for the scene's own
    // reload event, except for SCENE_ID_2_FALSE_BATTLE, which builds at once; a loaded skin with
    // nothing to reload also builds at once; a skin still loading waits for the dispatcher's
    // event.
    if (scene->skinLoaded) {
        if (id != SCENE_ID_2_FALSE_BATTLE && scene->needReLoad())
            mSkinLoaded = scene->addEventListener(MinorScene::ALL_TEXTUREALTAS_RELOADED,
                                                  engine::events::EventListener(mSubs.bind(buildMap)));
        else
            scene->initMap();
    } else {
        mSkinLoaded = _dispatcher->addEventListener(event::SceneEvent::SKIN_LOAD_COMPLETE,
                                                    runtime::Listener(mSubs.bind(buildMap)));
    }

    // From here on nothing waits for the map, so the scene is shown and its information requested
    // even while a skin or texture event is pending.
    scene->setIsPop(true);
    setStyleBySceneType();
    requestSceneInfo();
    if (auto copy = _msSceneManager->getCopyVo(id)) SoundMgr::SoundMgr::getInstance().playBgMusic(copy->music);
    GameDispatcher::sendNotify(MAIN_SYS_NOTIC_CHANGE, false);
}

void MinorController::setStyleBySceneType() {
    auto copy = _msSceneManager->getCopyVo(_msSceneManager->sceneId);
    if (!copy) return;
    // The comparison is strict: a player exactly at LOW_LEVEL already gets the dungeon's own
    // style, and types other than COPY keep theirs at any level.
    const bool young = Config::AccountInfo::level < LOW_LEVEL && copy->type == SceneType::COPY;
    MinorScene::getInstance()->setType(young ? LOW_LEVEL_STYLE : copy->type);
}

// Handles the finished map. Cancelling the listener first limits it to one run per entry, so units
// are not added twice by a repeated event.
void MinorController::initScene(runtime::Event*) {
    mMapLoaded.cancel();
    GameMgr::AddStatus(GameMgr::MINOR_FIGHT);
    SLOG::DEBUG("初始化副本元素...");
    auto scene = MinorScene::getInstance();
    auto& battle = model::BattleConditionMgr::getIntance();
    // Both blood displays are emptied before the units are placed; the heroes' one is filled at
    // the end from the battle conditions.
    scene->initMercBlood({});
    scene->initMonsterBlood({});
    scene->updateTxt(-1);
    // The team's anger is divided by 100 for display while the maximum is passed as it is, so a
    // stored 300 reaches the scene as 3.
    scene->updateAnger(battle.teamAnger() / 100, battle.maxAnger());
    initWeather();
    initCollection();
    initMonster();
    initRole();
    scene->initMercBlood(battle.getAllYLConditions());
}

void MinorController::initWeather() {
    if (auto copy = _msSceneManager->getCopyVo(_msSceneManager->sceneId))
        MinorScene::getInstance()->updateWeather(copy->weather);
}

void MinorController::initCollection() {
    auto scene = MinorScene::getInstance();
    for (const auto& point : _msSceneManager->getCollectionsByCopyId(_msSceneManager->sceneId)) {
        if (!point) continue;
        auto unit = std::make_shared<MSUnit>();
        // A box already opened keeps its place and id but takes the opened picture, so re-entering
        // a dungeon shows what was done there.
        const int32_t picture = _msSceneManager->isBoxOpen(point->id2) ? OPEN_BOX_PIC : point->resId;
        unit->setEffect(UnitType::CAIJI_DIAN, picture, true, false, _isNewMap);
        scene->addUnit(point->id2, UnitType::CAIJI_DIAN, unit, runtime::Point(point->x, point->y));
    }
}

void MinorController::initMonster() {
    auto scene = MinorScene::getInstance();
    const int32_t id = _msSceneManager->sceneId;
    auto copy = _msSceneManager->getCopyVo(id);
    // In a BOSS_TEST dungeon units are keyed by running number instead of group id: three
    // placements become 1, 2 and 3. Empty placements are skipped without using up a number.
    const bool numbered = copy && copy->type == SceneType::BOSS_TEST;
    int32_t next = 1;
    for (const auto& placement : _msSceneManager->getMonsterGroupsByCopyId(id)) {
        if (!placement) continue;
        auto group = _msSceneManager->getMonsterGroup(placement->mgId);
        // A placement whose group has no record is still shown, as an ordinary monster.
        const bool boss = group && _msSceneManager->isBossGroup(group.get());
        const int32_t type = boss ? UnitType::BOSS_MON : UnitType::MOVE_MON;
        auto unit = std::make_shared<MSUnit>();
        unit->setEffect(type, boss ? BOSS_PIC : MONSTER_PIC, true, false, _isNewMap);
        scene->addUnit(numbered ? next++ : placement->mgId, type, unit, runtime::Point(placement->x, placement->y));
    }
}

void MinorController::initRole() {
    auto copy = _msSceneManager->getCopyVo(_msSceneManager->sceneId);
    if (!copy) return;
    auto scene = MinorScene::getInstance();
    const runtime::Point start(copy->roleStartX, copy->roleStartY);
    auto door = std::make_shared<MSUnit>();
    door->setEffect(UnitType::ICON, std::string(DOOR_PIC), true, false, _isNewMap);
    // The door and the figure share id 0 and the start cell; the unit type is what tells them
    // apart.
    scene->addUnit(0, UnitType::ICON, door, start);
    auto figure = std::make_shared<MSUnit>();
    figure->setEffect(UnitType::ROLE, roleKey(), true, false, _isNewMap);
    scene->addUnit(0, UnitType::ROLE, figure, start);
}

// Abandons the run whatever its state. Whether this is an opening battle is worked out first,
// while the scene and login state are still those of the run.
void MinorController::leaveRun() {
    auto copy = _msSceneManager->getCopyVo(_msSceneManager->sceneId);
    const bool opening =
        copy && copy->type == SceneType::FALSE_BATTLE && Login::controller::LoginController::GetInstance().isFirstLogin;
    cancelResultTimer();
    mRestart.cancel();
    battleId = 0;
    mLeft = true;
    // Must come before exitScene, which only hides the scene while the status is STEP; freed
    // first, the scene is really disposed of.
    _stepStatus = FREE;
    exitScene();
    // Nothing lies beneath the opening battles: leaving one ends the opening, as its last result does.
    if (opening) endOpeningBattle();
}

void MinorController::endOpeningBattle() {
    auto& login = Login::controller::LoginController::GetInstance();
    login.isFirstLogin = false;
    login.gotoMainView();
}

// Has two outcomes: during a walk the scene is merely hidden and the fight status stays set;
// otherwise the scene, the walk clock and the status are all ended and listeners are told.
void MinorController::exitScene() {
    // Asked first because fetching the instance is only worthwhile when a scene exists to hide or
    // dispose of.
    const bool hasScene = MinorScene::hasInstance();
    if (_stepStatus == STEP) {
        // The walk plays on behind the main screen.
        if (hasScene) MinorScene::getInstance()->setIsPop(false);
        return;
    }
    if (hasScene) {
        auto scene = MinorScene::getInstance();
        scene->dispose();
        scene->setIsPop(false);
    }
    StepHandOut::getInstance()->stop();
    GameMgr::DelStatus(GameMgr::MINOR_FIGHT);
    GameDispatcher::sendNotify(EXIT_SCENE);
    // Counterpart of the false sent by switchSceneNext on entry.
    GameDispatcher::sendNotify(MAIN_SYS_NOTIC_CHANGE, true);
}

}  // namespace GameBase::MinorFight::controller
