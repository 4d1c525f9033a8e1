#pragma once
// Partial: the treasure screens complete it.
// The treasure model. So far the experience cards and the two tables other screens
// read (the main attribute per level, the level-bound attributes).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::treasure::vo {
class TreasureAttriCfg;
class TreasureLockCfg;
}  // namespace Module::treasure::vo

namespace Module::treasure::manager {

class TreasureMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(TreasureMgr, Shared, getInstance, Account)
public:
    using AttriCfg = std::shared_ptr<vo::TreasureAttriCfg>;
    using LockCfg = std::shared_ptr<vo::TreasureLockCfg>;

    static constexpr const char* ATTRI_FILE = "treasure_attri.xml";
    static constexpr const char* LOCK_FILE = "treasure_lock_attri.xml";
    // Game parameter: the experience cards' definition ids.
    static constexpr int32_t SYS_EXP_CARDS = 147;

    TreasureMgr();
    std::string className() const override { return "TreasureMgr"; }

    const std::vector<int32_t>& getExpCards() const { return expCards; }
    // The first row of the kind with that quality, in table order; null for none.
    AttriCfg getLvAttriCfg(int32_t kind, int32_t quality) const;
    // The treasure's rows in table order (a new list).
    std::vector<LockCfg> getLockCfgArr(int32_t cfgId) const;

private:
    void pashXml();
    void initExpCard();

    std::vector<int32_t> expCards;
    std::map<int32_t, std::vector<AttriCfg>> _attriDic;
    std::map<int32_t, std::vector<LockCfg>> _lockDic;
};

}  // namespace Module::treasure::manager
