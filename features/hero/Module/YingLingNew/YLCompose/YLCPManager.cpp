#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercCpVo.h"

namespace Module::YingLingNew::YLCompose {

YLCPManager::YLCPManager() = default;

std::shared_ptr<Start::model::vo::MercCpVo> YLCPManager::get_compose_cfg(int32_t cfgId) const {
    auto it = cpCfgDic.find(cfgId);
    return it == cpCfgDic.end() ? nullptr : it->second;
}

bool YLCPManager::checkCp(const Start::model::vo::MercBaseInfo& merc) const {
    return get_compose_cfg(merc.mercCfgId) != nullptr;
}

bool YLCPManager::checkCanCp(const Start::model::vo::MercBaseInfo& merc) const {
    auto recipe = get_compose_cfg(merc.mercCfgId);
    return recipe && merc.mercLv >= recipe->lv;
}

}  // namespace Module::YingLingNew::YLCompose
