#pragma once
// The team cost table: per player level the capacity of the main team, the
// level's experience and a per-level bonus ("acc_cost.xml"). Read once, when
// the manager is made, and kept for the life of the process.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew {

class YLChuzhanManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLChuzhanManager, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    static constexpr const char* TABLE = "acc_cost.xml";
    // VIP privilege that raises the capacity by its limit.
    static constexpr int32_t VIP_COST_PRIVILEGE = 12;

    struct CostRow {
        int32_t lv = 0;
        int32_t exp = 0;
        int32_t cost = 0;
        int32_t power = 0;
    };

    YLChuzhanManager();

    std::string className() const override { return "YLChuzhanManager"; }

    // A table that cannot be read is logged and leaves no rows.
    void init_cost_cfg();
    // 0 for a level without a row (no VIP bonus then either).
    int32_t get_cost_by_lv(int32_t lv) const;
    // Sum of `power` over oldLevel .. newLevel - 1.
    int32_t getPower(int32_t oldLevel, int32_t newLevel) const;
    // Null for a level without a row.
    std::shared_ptr<const CostRow> getUpgradeVo(int32_t level) const;

private:
    std::map<int32_t, std::shared_ptr<const CostRow>> _cfgDic;
};

}  // namespace Module::YingLingNew
