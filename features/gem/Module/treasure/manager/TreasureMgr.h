#pragma once
// The treasure model: the five treasure tables (read once), the rules every
// treasure screen asks (experience per level, the level after feeding, the main
// attribute, the level-bound attributes, the wash locks and their price, the
// composition rows), the wash locks set while the game runs and the
// strengthening page's choice. It sends nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Item::Record {
class ItemBase;
}
namespace Module::treasure::vo {
class TreasureAttriCfg;
class TreasureCpCfg;
class TreasureExpCfg;
class TreasureLockCfg;
class TreasureLockCostCfg;
}  // namespace Module::treasure::vo

namespace Module::treasure::manager {

class TreasureMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(TreasureMgr, Shared, getInstance, Account)
public:
    using AttriCfg = std::shared_ptr<vo::TreasureAttriCfg>;
    using LockCfg = std::shared_ptr<vo::TreasureLockCfg>;
    using ExpCfg = std::shared_ptr<vo::TreasureExpCfg>;
    using LockCostCfg = std::shared_ptr<vo::TreasureLockCostCfg>;
    using CpCfg = std::shared_ptr<vo::TreasureCpCfg>;
    // Attribute type to the value it had when locked.
    using LockList = std::map<int32_t, int32_t>;

    static constexpr const char* EXP_FILE = "treasure_exp.xml";
    static constexpr const char* ATTRI_FILE = "treasure_attri.xml";
    static constexpr const char* LOCK_FILE = "treasure_lock_attri.xml";
    static constexpr const char* LOCK_COST_FILE = "treasure_lock_cost.xml";
    static constexpr const char* CP_FILE = "treasure_compose.xml";
    // Game parameter: the experience cards' definition ids.
    static constexpr int32_t SYS_EXP_CARDS = 147;

    // A level and the experience gathered within it.
    struct LvExp {
        int32_t lv = 0;
        int32_t exp = 0;
        bool operator==(const LvExp&) const = default;
    };

    TreasureMgr();
    std::string className() const override { return "TreasureMgr"; }

    const std::vector<int32_t>& getExpCards() const { return expCards; }
    bool isExpCard(int32_t cfgId) const;

    // The diamonds a wash of treasure w costs for its locks: only the locks that
    // still hold their attribute's value count, the ones a wash sends.
    int32_t getLockCost(int32_t worldId) const;
    std::vector<CpCfg> getCpList() const;

    void setWashLock(int32_t worldId, int32_t type, int32_t value);
    void checkWashLock(int32_t worldId);
    void dsetWashLock(int32_t worldId, int32_t type, int32_t value);
    bool checkIsLock(int32_t worldId, int32_t type, int32_t value) const;
    // The treasure's lock list, or null without one.
    const LockList* washLocks(int32_t worldId) const;

    // The experience to rise from `level`; 0: it cannot rise.
    int32_t getExpNeed(int32_t kind, int32_t quality, int32_t level) const;
    // The first row of the kind with that quality, in table order; null for none.
    AttriCfg getLvAttriCfg(int32_t kind, int32_t quality) const;
    // The treasure's rows in table order (a new list).
    std::vector<LockCfg> getLockCfgArr(int32_t cfgId) const;
    // The experience spent to bring a new treasure from level 1 to `level`.
    int32_t calTExp(int32_t kind, int32_t quality, int32_t level) const;
    LvExp calLvAfterAdd(const Item::Record::ItemBase& treasure, int32_t added) const;
    LvExp calHelper(int32_t cfgId, int32_t level, int32_t exp) const;
    // The experience still missing up to the first level that cannot be left.
    int32_t calExpCanTake(const Item::Record::ItemBase& treasure) const;
    int32_t calExpHelper(int32_t cfgId, int32_t level, int32_t sum) const;
    // 2: enough pieces for one composition, 1: some, 0: none.
    int32_t isEnough(const vo::TreasureCpCfg& row) const;

    // The strengthening page's treasure (world id, 0 for none) and the items
    // chosen to feed it, in the order chosen.
    int32_t StrongItem = 0;
    std::vector<int32_t> StrongItems;

private:
    void pashXml();
    void initExpCard();

    std::map<int32_t, ExpCfg> _expDic;
    std::map<int32_t, std::vector<AttriCfg>> _attriDic;
    std::map<int32_t, std::vector<LockCfg>> _lockDic;
    std::map<int32_t, LockCostCfg> _lockCostDic;
    std::map<int32_t, LockList> _WashLockDic;
    std::map<int32_t, CpCfg> _cpDic;
    std::vector<int32_t> expCards;
};

}  // namespace Module::treasure::manager
