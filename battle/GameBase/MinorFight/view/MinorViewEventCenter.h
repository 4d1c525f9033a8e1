#pragma once
// The scene's playback: it answers the walk clock's events on the scene
// dispatcher (moves, collections with their gain pop-ups, opened boxes, the
// walk's end) and plays each battle the controller loads, one action after the
// other, with its report lines, notices and buff ticks, the result, time-out and
// level-up effects, and then tells the walk clock that the step is over. It also
// hands the dungeon result and the boss offer to the result pop-up.
//
// One instance for the process. Its dispatcher listeners, the timers and effect
// listeners of a battle run and of a collection live in its own subscription
// bags: disposeStatic() ends them all, and emptying the scene ends the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"

namespace Socket::minorFightCmd {
class SCMD2003;
}
namespace Socket::bossAttackCmd {
class SCMD2201;
}
namespace GameBase::MinorFight::event {
class MinorDispatcher;
}
namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}
namespace GameBase::MinorFight::view::unit {
class MSUnit;
}
namespace GameBase::MinorFight::model {
class BattleAction;
class BuffDamage;
class BattleConditionMgr;
}  // namespace GameBase::MinorFight::model

namespace GameBase::MinorFight::view {

class MinorScene;

class MinorViewEventCenter : public runtime::EventDispatcher {
public:
    static constexpr int32_t ATTACK_INTERVAL = 500;
    static constexpr int32_t FIRST_ACTION = 300;
    // Effects of kind "named battle effect" and "skill" of the scene units.
    static constexpr int32_t KIND_COLLECT = 3;
    static constexpr int32_t KIND_SKILL = 4;
    static constexpr int32_t KIND_NAMED = 10;
    static constexpr const char* FOG = "fog";
    static constexpr const char* WALK_END = "shuizhao";
    static constexpr const char* TIME_OUT = "dumiao";
    static constexpr const char* WIN = "win";
    static constexpr const char* LOSE = "lose";
    static constexpr const char* LEVEL_UP = "Lv.up";
    static constexpr double TIME_OUT_X = 295;
    static constexpr double TIME_OUT_Y = 75;
    static constexpr double GAIN_GAP = 20;
    static constexpr int32_t TEXT_BAD_MOVE = 949;
    static constexpr int32_t TEXT_TIME_OUT = 950;
    static constexpr int32_t FIGHT_TYPE_GUILD = 9;
    static constexpr int32_t RESULT_TYPE_GUILD = 12;
    static constexpr const char* COPY_COUNTER = "CopyCounter";
    static constexpr const char* SOUND_WIN = "Win";
    static constexpr const char* SOUND_LOSE = "Lose";
    // The battle log is written only when this setting is "1", below the
    // application storage folder.
    static constexpr const char* LOG_SETTING = "battle.log";
    static constexpr const char* LOG_FOLDER = "app-storage:/battlelog/battle";

    // Report colours: own and assist side, the other sides, buff ticks.
    static constexpr uint32_t COLOUR_OWN = 0x00FF00;
    static constexpr uint32_t COLOUR_OTHER = 0xEB6100;
    static constexpr uint32_t COLOUR_TICK = 0xFFFFFF;
    // The assist-hero notice: a text tip at (100, 444), not modal.
    static constexpr const char* ASSIST_TIP = "TextTip";
    static constexpr int32_t ASSIST_TIP_X = 100;
    static constexpr int32_t ASSIST_TIP_Y = 444;

    // The result pop-up lives in a later library: the playback reaches it
    // through MinorViewEventCenterAsks.

    static std::shared_ptr<MinorViewEventCenter> getInstance();
    static bool hasInstance();
    // Ends the instance's listeners, timers and battle run, then forgets it.
    static void disposeStatic();

    // The first instance listens on the scene dispatcher; a later one while an
    // instance exists stays deaf.
    MinorViewEventCenter();
    ~MinorViewEventCenter() override;

    // The player's figure key: the prefix and the figure number of the role kind.
    static std::string getMSUnitKeyByCreateCfgId(const std::string& prefix, int32_t creatCfg);
    // The divisor of the pause between actions for a speed multiple.
    static double atkIntervalConvert(int32_t multiple);

    // Walk events.
    void moveHandler(runtime::Event* event);
    void caijiHandler(runtime::Event* event);
    void openBoxHandler(runtime::Event* event);
    void endIsEndHandler(runtime::Event* event);
    void battleHandler(runtime::Event* event);

    // Report lines and bookkeeping of the battle.
    void makeBattlefield(const model::BattleAction& action);
    void makeBattleNotify(const model::BattleAction& action);
    void makeBuffDamage(const model::BuffDamage& tick);
    void makeLaterBuffDamage(const model::BattleAction& action);
    void makeRestBuffDamage();
    std::string getBuffDescription(int32_t buffId) const;
    void angerChange(int32_t arg);
    void yzyr(int32_t arg);

    // Server answers the controller hands over: the result pop-up opens on a
    // result and takes the boss offer once it exists.
    void copyResultHandler(const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& msg);
    void bossAttackHandler(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& msg);
    void disposeViewResource();

    // Ends a battle run or collection under way without telling the walk clock
    // (the scene is being emptied).
    void stopPlayback();

    // State for the scene and tests.
    std::span<const std::string> reports() const { return {_reports.data(), _reportCount}; }
    int32_t explor() const { return _explor; }
    int32_t actionCount() const { return _actionCount; }
    // Actions whose attack and skill effect are both over, since the start.
    int64_t actionsEnded() const { return mActionsEnded; }
    bool inBattle() const { return static_cast<bool>(mRun); }
    size_t listenerCount() const { return mListeners.activeCount(); }

    std::string className() const override { return "MinorViewEventCenter"; }

private:
    struct BattleRun;
    struct Collect;

    static MinorScene& scene();
    // Takes an effect off the scene; it stays alive until the next loop turn, as
    // it may be the one whose "complete" is being dispatched.
    static void retire(const std::shared_ptr<engine::display::DisplayObject>& effect);
    void move(const runtime::Value& data);
    void collectStep(const std::shared_ptr<Collect>& collect,
                     const std::shared_ptr<engine::display::DisplayObject>& raised);
    void later(double ms, void (MinorViewEventCenter::*step)());
    // Skill effects are reused from action to action, each with its one listener.
    std::shared_ptr<unit::MSUnit> takeSkillUnit();
    void giveBackSkillUnit(std::shared_ptr<unit::MSUnit> unit);
    void onSkillUnitComplete(engine::events::Event* event);
    // The run's named effects (fog, result, time-out, level-up), one unit each,
    // kept with its clip for the scene's life: a battle shows the movie the last
    // one loaded again. Given back to the scene when it is emptied.
    enum NamedSlot { FOG_SLOT, RESULT_SLOT, TIME_OUT_SLOT, LEVEL_UP_SLOT, NAMED_SLOTS };
    std::shared_ptr<unit::MSUnit> takeNamedUnit(NamedSlot slot, const std::string& name, bool loop, bool isNewMap);
    // Off the scene and the juggler, its clip kept; nothing when it is not a slot's.
    void giveBackNamedUnit(const std::shared_ptr<unit::MSUnit>& unit);
    void onNamedUnitComplete(engine::events::Event* event);
    void dropNamedUnits();
    bool handTurnFollows() const;

    // The action chain.
    void playNext();
    void scenePlay();
    void endAAttack();
    void endAHitHandler(bool counted);
    void unitCompleteHandler(bool skillDone);
    void resultEffectComplete();
    void dumiaoEffectComplete();
    void levUpHandler();
    void battleCompleted();
    void resetBloods();
    void writeBattleLog();
    // Drops the run's timers and listeners and takes its effects off the scene
    // (not while the scene itself is being emptied).
    void endRun(bool touchScene = true);

    // Report helpers.
    void refreshBar(int32_t battleId);
    // The lines of the action being told live in _lines, reused from action to
    // action (the first _lineCount of them).
    std::string& nextLine();
    void addLines(const std::string& text);
    // The action's lines appended to the battle's report.
    void keepLines();
    // Each battle reads its report pieces from the text table again.
    static void forgetReportPieces();

    std::shared_ptr<event::MinorDispatcher> _dispatcher;
    model::BattleConditionMgr* _conditionMgr = nullptr;
    int32_t _attackInterval = ATTACK_INTERVAL;
    // The battle's report: the first _reportCount lines; the strings stay for
    // the next battle to write over.
    std::vector<std::string> _reports;
    size_t _reportCount = 0;
    std::vector<std::string> _lines;
    size_t _lineCount = 0;
    std::vector<std::pair<size_t, int32_t>> _lineSides;
    std::string _text;
    std::string _name;
    int32_t _explor = 0;
    int32_t _hitNum = 0;
    bool _unitPlay = false;
    bool _lock = false;
    int32_t _actionCount = 0;
    int64_t mActionsEnded = 0;
    std::shared_ptr<BattleRun> mRun;
    std::shared_ptr<Collect> mCollect;
    runtime::Subscriptions mWalkEnd;  // walk-end effects still playing
    static constexpr size_t MAX_SPARE_SKILL_UNITS = 4;
    std::vector<std::shared_ptr<unit::MSUnit>> mSpareSkillUnits;
    void (MinorViewEventCenter::*mStep)() = nullptr;  // what the run's step timer calls
    runtime::Subscriptions mSkillUnitListeners;
    struct NamedUnit {
        std::shared_ptr<unit::MSUnit> unit;
        std::string name;  // what it last showed
        bool isNewMap = false;
        runtime::Subscription complete;
    };
    NamedUnit mNamedUnits[NAMED_SLOTS];
    runtime::Subscriptions mListeners;  // the dispatcher's, for the life of the instance
};

}  // namespace GameBase::MinorFight::view
