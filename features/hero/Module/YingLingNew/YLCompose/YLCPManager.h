#pragma once
// Partial: until hero growth lands with the recipe table and the material counts.
// The star-up model. So far the result slot the hero controller writes and the
// recipe queries the picker asks, over recipes nothing reads yet.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercCpVo;
}  // namespace Module::YingLingNew::Start::model::vo

namespace Module::YingLingNew::YLCompose {

class YLCPManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLCPManager, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    YLCPManager();

    std::string className() const override { return "YLCPManager"; }

    // The last star-up result.
    int32_t CP_RESULT = 0;

    // The recipe of a table id, or null.
    std::shared_ptr<Start::model::vo::MercCpVo> get_compose_cfg(int32_t cfgId) const;
    // A recipe exists for the hero's table id.
    bool checkCp(const Start::model::vo::MercBaseInfo& merc) const;
    // A recipe exists and the hero has its level.
    bool checkCanCp(const Start::model::vo::MercBaseInfo& merc) const;

    // Recipes by table id.
    std::map<int32_t, std::shared_ptr<Start::model::vo::MercCpVo>> cpCfgDic;
};

}  // namespace Module::YingLingNew::YLCompose
