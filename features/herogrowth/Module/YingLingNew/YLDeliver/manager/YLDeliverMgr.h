#pragma once
// The transfer cost table: what moving each kind of growth from one hero to
// another costs, in the one cost item. Kinds: 1 level, 2 star, 3 breakthrough,
// 4 ultimate skill, 5 leader skill, 6 talent, 7 advancement, 8 vocation awakening.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::YLDeliver::manager {

class YLDeliverCfg;

class YLDeliverMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLDeliverMgr, Shared, getInstance, Account)
public:
    // Ending only drops it: the table goes with it.
    void endSingleton() {}
    static constexpr const char* FILE = "yingling_deliver.xml";
    // The kind whose rows name the cost item.
    static constexpr int32_t KIND_LEVEL = 1;

    YLDeliverMgr();

    std::string className() const override { return "YLDeliverMgr"; }

    // Reads the table the first time; each kind's rows in ascending `num`.
    void pashXml();
    // `item_num` of the first row of the kind whose `num` is at least `num`; 0
    // without one. A measure above the last row is beyond the table: 0 as well.
    int32_t getCostNum(int32_t type, int32_t num);
    // `item_num` of the first row of the kind whose `num` is exactly `num`, else 0.
    int32_t getTalentCostNum(int32_t type, int32_t num);
    // The first non-zero `item_id` of the level rows, else 0.
    int32_t getCostItemCfg();

private:
    const std::vector<std::shared_ptr<YLDeliverCfg>>* rowsOf(int32_t type);

    std::map<int32_t, std::vector<std::shared_ptr<YLDeliverCfg>>> _dic;
    bool _hasInit = false;
};

}  // namespace Module::YingLingNew::YLDeliver::manager
