#pragma once
// The battle model: the units of both sides and a server battle record turned
// into timed actions, buff damages, notices, auras and cool-downs for the
// playback; it also queues the pictures and effects a battle needs. One per
// process (resetInstance for tests).
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/GameBase/MinorFight/model/BattleAction.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/BuffDamage.h"
#include "battle/GameBase/MinorFight/model/SkillCD.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Event;
}
namespace Socket::minorFightCmd {
class SCMD2100;
class SCMD2100ON;
class SCMD2100Aura;
}  // namespace Socket::minorFightCmd

namespace GameBase::MinorFight::model {

class BattleConditionMgr {
    VELMORA_SINGLETON(BattleConditionMgr, Ref, getIntance, Account)
public:
    using Units = std::vector<std::shared_ptr<BattleCondition>>;
    using Actions = std::vector<std::shared_ptr<BattleAction>>;
    using Notices = std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2100ON>>;
    using Auras = std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2100Aura>>;
    // The files of one preload entry go to the asset store's queue, unless a
    // BattleConditionMgrAsks is provided (tests, benchmarks).

    // The account scheme of the server: an id carries the server number above
    // the player's own number.
    static constexpr int32_t ACCOUNT_MODULO = 1000000;
    static constexpr int32_t TYPE_HAND = 2;
    static constexpr int32_t NO_SLOT = 98;
    static constexpr int32_t NO_CD = 99;
    static constexpr int32_t YL_OWN = 1;
    static constexpr int32_t YL_ASSIST = 2;
    static constexpr int32_t YL_ENEMY = 3;
    static constexpr int32_t LAST_WINDOW_END = std::numeric_limits<int32_t>::max();
    static constexpr int32_t TEXT_HP_MISMATCH = 989;
    static constexpr int32_t TEXT_ASSIST = 991;
    static constexpr const char* SHOW_ENEMY_NAME = "SHOW_ENEMY_NAME";

    static constexpr const char* ROLE_PIC_DIR = "Assets/ModelPic/Player/Fight/";
    static constexpr const char* MONSTER_PIC_DIR = "Assets/ModelPic/Monster/Head/";
    static constexpr const char* AOYI_ATLAS = "Assets/Effects/Battle/Aoyi/all.atf";
    static constexpr const char* AOYI_NAME_DIR = "Assets/Effects/Battle/Aoyi_Name/";
    static constexpr const char* FIGHT_DIR = "Assets/Effects/Battle/fight/";
    static constexpr const char* BULLET_DIR = "Assets/Effects/Battle/bullet/";

    static bool isMyYL(int64_t accountId);

    ~BattleConditionMgr();

    // ---- building ----
    void ResetAndPreLoadBattle(const Socket::minorFightCmd::SCMD2100& record);
    // Throws runtime::Error when a known own-side unit starts with another hp.
    void setBattleProcess(const std::shared_ptr<Socket::minorFightCmd::SCMD2100>& record);
    void clearBattleCondition();
    void addYlConditions(std::shared_ptr<BattleCondition> unit);
    void addYZYLConditions(std::shared_ptr<BattleCondition> unit);
    void addEMYLConditions(std::shared_ptr<BattleCondition> unit);
    void addMonConditions(std::shared_ptr<BattleCondition> unit);

    // ---- units ----
    std::shared_ptr<BattleCondition> getYLCondition(int32_t id) const;
    std::shared_ptr<BattleCondition> getEmCodition(int32_t id) const;
    std::shared_ptr<BattleCondition> getMonCondition(int32_t id) const;
    std::shared_ptr<BattleCondition> getCondition(int32_t id) const;
    bool isYL(int32_t id) const { return getYLCondition(id) != nullptr; }
    int32_t getYLType(int32_t id) const;
    std::string getName(int32_t id) const;
    // getName() appended to `into`.
    void appendName(std::string& into, int32_t id) const;
    Units getMyYLConditions() const { return _ylConditions; }
    Units getYZYLConditions() const { return _yzConditions; }
    Units getEMYLConditions() const { return _emylConditions; }
    Units getAllYLConditions() const;
    Units getLiveMonConditiions() const;

    // ---- hp ----
    bool damage(int32_t id, int32_t delta);
    void resetHp(int32_t id, int32_t hp);
    bool isDead(int32_t id) const;

    // ---- timed data ----
    Actions getBattleVectorCopy() const { return _battleActions; }
    Notices getBattleNotifies(double time);
    std::vector<BuffDamage> getLaterBuffDamage(const BattleAction& action);
    std::vector<BuffDamage> getBuffDamageByTimeGap(int32_t from, int32_t to);
    std::vector<BuffDamage> getRemainBuffDamage();
    int32_t getSkillCD(int32_t id, int32_t slot) const;
    static int32_t timestampSort(const BattleAction& a, const BattleAction& b) { return a.timestamp - b.timestamp; }

    // ---- result, anger, team, level-ups ----
    bool isWin() const { return _isWin; }
    bool isOverTime() const;
    double teamAnger() const { return _teamAnger; }
    void teamAnger(double value) { _teamAnger = value; }
    int32_t maxAnger() const { return _maxAnger; }
    void maxAnger(int32_t value) { _maxAnger = value; }
    int32_t myTeamId() const { return _myTeamId; }
    const std::vector<int32_t>& levups() const { return _levUps; }
    bool hasLevUp() const { return _hasLevUp; }
    bool inLevups(int32_t id) const;
    void mercLevUpHandler(runtime::Event* event);

    // Read directly by the playback and the scene.
    const Auras& auras() const;
    int32_t _battleType = 0;
    int32_t _thisTurn = 0;
    int32_t _nextTurn = 0;
    const std::map<int32_t, int32_t>& yzMap() const { return _yzMap; }

    // The preload queues of the last ResetAndPreLoadBattle, in first-use order
    // (they are drained into the asset store as they are loaded).
    struct PreloadQueue {
        std::vector<int32_t> ids;
        std::unordered_set<int32_t> seen;
        void add(int32_t id) {
            if (seen.insert(id).second) ids.push_back(id);
        }
        void clear() {
            ids.clear();
            seen.clear();
        }
    };
    PreloadQueue AoYiPreLoadQueue, AoYiNamePreLoadQueue, fightLoadQueue, fightBulletLoadQueue, monsterPicQueue,
        rolePicQueue;

private:
    BattleConditionMgr();
    static std::shared_ptr<BattleCondition> findIn(const Units& units, int32_t id);
    void drain(PreloadQueue& queue, const std::function<std::vector<std::string>(int32_t)>& files);
    size_t actionIndex(const BattleAction& action) const;

    Units _ylConditions;
    Units _yzConditions;
    Units _emylConditions;
    Units _MonConditions;
    Actions _battleActions;
    std::vector<BuffDamage> _buffDamages;
    std::vector<SkillCD> _skillCDs;
    // The record's own arrays, held through the record.
    std::shared_ptr<Notices> _battleNotice;
    std::shared_ptr<Auras> _auras;
    bool _isWin = false;
    int32_t _myTeamId = 0;
    double _teamAnger = std::nan("");
    int32_t _maxAnger = 100;
    std::vector<int32_t> _levUps;
    bool _hasLevUp = false;
    std::map<int32_t, int32_t> _yzMap;
    bool _isSetEnemyName = false;
    mutable size_t mActionHint = 0;
    runtime::Subscription mLevUp;
};

}  // namespace GameBase::MinorFight::model
