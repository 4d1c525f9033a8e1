#pragma once
// The one entry through which every feature enters a dungeon run or a battle on
// the shared scene: it checks the request, preloads and sets up the scene, asks
// for the walk and the battle records the walk needs (cached ahead of their
// battles), plays hand-battle turns, and at the end of the walk asks the owner
// of the dungeon's type for the result. It also sends the catalogue requests
// and clears the scene on logout.
//
// The scene-entry half (switchScene, the preload, the set-up, exitScene) is in
// MinorControllerScene.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2012.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"

namespace runtime {
class Event;
}
namespace Socket::minorFightCmd {
class CCMD2101Info;
class SCMD20000;
class SCMD2100;
class SCMD2011;
}  // namespace Socket::minorFightCmd
namespace GameBase::MinorFight::event {
class MinorDispatcher;
}
namespace GameBase::MinorFight::model {
class MSSceneManger;
}
namespace GameBase::WindowMgr::view {
class PopContainer;
}

namespace GameBase::MinorFight::controller {

class MinorController : public MVCBase::MGController {
public:
    // Run status.
    static constexpr int32_t FREE = 0;
    static constexpr int32_t STEP = 1;
    static constexpr int32_t AWARD = 2;
    // The two dungeons of a new role's opening battle.
    static constexpr int32_t SCENE_ID_1_FALSE_BATTLE = 10000;
    static constexpr int32_t SCENE_ID_2_FALSE_BATTLE = 10001;

    static constexpr int32_t CMD_COPY_INFO = 2001;
    static constexpr int32_t CMD_EXPLORATION = 2002;
    static constexpr int32_t CMD_GET_AWARD = 2004;
    static constexpr int32_t CMD_SAODANG = Socket::bosstest::CCMD2009::CMD;
    static constexpr int32_t CMD_LEV_LIMIT = 2011;
    static constexpr int32_t CMD_YS_COPY = Socket::minorFightCmd::SCMD2012::CMD;
    static constexpr int32_t CMD_BUY_INFO = 2013;
    static constexpr int32_t CMD_BATTLE_INFO = Socket::minorFightCmd::CCMD2100::CMD;
    static constexpr int32_t CMD_ENERGY = 2502;
    static constexpr int32_t WALK_TEAM = 1;
    // The window key the catalogue is the model of.
    static constexpr int32_t MODULE_KEY = 23;
    static constexpr double RESULT_DELAY_MS = 1000;

    static constexpr int32_t TEXT_BUSY = 992;
    static constexpr int32_t TEXT_NO_TEAM = 993;
    static constexpr int32_t TEXT_NOT_FRESH = 994;

    static constexpr const char* EXIT_SCENE = "EXIT_SCENE";
    static constexpr const char* MAIN_SYS_NOTIC_CHANGE = "MAIN_SYS_NOTIC_CHANGE";
    static constexpr const char* CAVE_BATTLE_FINISH = "CAVE_BATTLE_FINISH";
    static constexpr const char* SHOW_ENEMY_NAME = "SHOW_ENEMY_NAME";
    static constexpr const char* LOGOUT = "LOGOUT_COUNT_ModuleCmuEvents";
    static constexpr const char* PLATFORM_LOGOUT = "platFormLogout";
    static constexpr const char* SHOW_COPY_INFO = "evt_show_content_2002";
    static constexpr const char* SHOW_COPY_FLAG = "evt_show_content_2001";
    static constexpr int32_t COPY_INFO_PAGE = 2002;
    static constexpr int32_t COPY_FLAG_PAGE = 2001;

    // Preload file names.
    static constexpr const char* MAP_BG_DIR = "Assets/scene/resNew/";
    static constexpr const char* MAP_BG_EXT = ".jpg";
    static constexpr const char* HERO_FIGHT_DIR = "Assets/ModelPic/Player/Fight/";
    static constexpr const char* FIXED_PNG = "Assets/Ui/minorFight/minorFight.png";
    static constexpr const char* FIXED_XML = "Assets/Ui/minorFight/minorFight.xml";
    static constexpr const char* UNIT_EFFECT_DIR = "Assets/Effects/Battle/common/";
    static constexpr const char* SKILL_NAME_BG_YL = "Assets/GoodsIcon/else/yl_skill_name_bg.png";
    static constexpr const char* SKILL_NAME_BG = "Assets/GoodsIcon/else/skill_name_bg.png";
    // Unit pictures of the set-up: an opened box, a boss group, a group, the door.
    static constexpr int32_t OPEN_BOX_PIC = 6;
    static constexpr int32_t BOSS_PIC = 4;
    static constexpr int32_t MONSTER_PIC = 3;
    static constexpr const char* DOOR_PIC = "door";
    // Below this level a first-type dungeon is shown in the second style.
    static constexpr int32_t LOW_LEVEL = 5;
    static constexpr int32_t LOW_LEVEL_STYLE = 2;

    // The owners of other dungeon types and the pages cleared on logout live in
    // later libraries, asked through MinorController<Arena|Boss|GuildBoss|Copy|
    // Tower|Codex|Rank>Asks; the scene's files load through the asset store's
    // queue unless a MinorControllerPreloadAsks is provided (tests).

    // Made on first use; a second construction sets nothing up.
    static std::shared_ptr<MinorController> getInstance();
    static bool hasInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    MinorController();
    ~MinorController() override;
    std::string className() const override { return "MinorController"; }

    // ---- entry and exit (MinorControllerScene.cpp) ----
    // False when it refuses (busy, no line-up, no record, action power to buy).
    bool switchScene(int32_t id);
    void exitScene();
    // The player leaves the scene (its return button): unlike exitScene during a
    // walk, the run ends here. A hidden walk would wait for ever on a hand
    // battle's choices and keep the next run out; the left run's late answers
    // (battle records, continuations) play nothing. Leaving a new role's
    // opening battle ends the opening: the main view opens.
    void leaveRun();
    void PreLoadRes();
    std::vector<std::string> GetFixedPreLoadResList();
    std::vector<std::string> GetRoleAndMonUnitResList() const;
    void OnPreLoadResProgress(double p);
    void switchSceneNext();
    void setStyleBySceneType();
    void initScene(runtime::Event* event);
    void initWeather();
    void initCollection();
    void initMonster();
    void initRole();
    // The player's figure key ("" followed by the figure number).
    static std::string roleKey();

    // ---- walk ----
    void requestSceneInfo();
    void stepHandler(const std::shared_ptr<Socket::minorFightCmd::SCMD20000>& msg);

    // ---- battles ----
    void startBattle(int32_t id);
    void startFight(int32_t id);
    void battleProcessHandler(const std::shared_ptr<Socket::minorFightCmd::SCMD2100>& msg);
    void ReStartBattle(const std::shared_ptr<Socket::minorFightCmd::SCMD2100>& msg);
    void StartHandBattle(const std::shared_ptr<Socket::minorFightCmd::SCMD2100>& msg);
    void requestBattleInfo(int32_t type, int32_t id, int32_t turn);
    void setCmd(const std::vector<std::shared_ptr<Socket::minorFightCmd::CCMD2101Info>>& list);
    void clearBattleMsgDic();

    // ---- results, catalogue, sweeps ----
    void copyStepCompleted(runtime::Event* event);
    void requestCopyResult();
    void requestGetAwardAndShowUI(bool flag);
    void requestSaoDang(int32_t id, int32_t times);
    void requestAllCopyInfo();
    void requestHideInfo(int32_t status);
    // The hidden-dungeon list, built on first read by the copy feature
    // (MinorControllerCopyAsks; none: no list, logged); no screen opens it yet.
    const std::shared_ptr<WindowMgr::view::PopContainer>& hideView();
    void openCopyInfoUI();
    void openCopyFlagUI();
    void copyLevLimitHandler(const std::shared_ptr<Socket::minorFightCmd::SCMD2011>& msg);
    void setFree() { _stepStatus = FREE; }
    bool isFree() const { return _stepStatus == FREE; }
    const std::string& getEnemyName() const { return _enemyName; }

    // ---- release ----
    void logoutHandler(runtime::Event* event = nullptr);
    void disposeOtherController();
    void dispose() override;
    void disposeViewResource() override;
    void disposeStatic() override;

    int32_t stepStatus() const { return _stepStatus; }
    bool isNewMap() const { return _isNewMap; }
    bool IsFixedResLoaded = false;
    // Awaited automatic battle (0: none), the last one started, the hand battle.
    uint32_t battleId = 0;
    int32_t lastBattleId = 0;
    int32_t _FightID = 0;
    bool _isAutoHand = false;
    const std::map<int32_t, std::shared_ptr<Socket::minorFightCmd::SCMD2100>>& battleMsgDic() const {
        return _battleMsgDic;
    }
    bool awaitingBattle() const { return mRestart.active(); }
    bool resultPending() const { return mResultTimer != 0; }

private:
    void registerViewEventLisener();
    void initCmdListeners();
    void enemyNameHandler(runtime::Event* event);
    // Hands a record to the battle model and raises "battle"; false (logged, the
    // run left) when the model refuses it.
    bool playBattle(const std::shared_ptr<Socket::minorFightCmd::SCMD2100>& record);
    void leaveBrokenRun(const std::string& why);
    void cancelResultTimer();
    // The new role's opening is over: the main view opens.
    static void endOpeningBattle();
    static bool needsStamina(int32_t type);
    static void warn(int32_t text);
    static void preload(const std::vector<std::string>& files, std::function<void(double)> progress);

    int32_t _stepStatus = FREE;
    bool _isNewMap = false;
    std::string _enemyName;
    std::map<int32_t, std::shared_ptr<Socket::minorFightCmd::SCMD2100>> _battleMsgDic;
    std::shared_ptr<model::MSSceneManger> _msSceneManager;
    std::shared_ptr<event::MinorDispatcher> _dispatcher;
    std::shared_ptr<WindowMgr::view::PopContainer> _hideView;
    uint32_t mResultTimer = 0;
    // A run was left: its hand turns and continuations are dropped until a walk with its party comes.
    bool mLeft = false;
    // The serial of the preload under way: a report of an older one is ignored.
    uint64_t mPreloadSerial = 0;

    runtime::Subscription mRestart;     // ReStartBattle while a record is awaited
    runtime::Subscription mMapLoaded;   // initScene until the map is there
    runtime::Subscription mSkinLoaded;  // the scene's initMap on its skin or texture reload
    runtime::Subscriptions mSubs;       // last: cleared first on destruction
};

}  // namespace GameBase::MinorFight::controller
