#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"

namespace Module::YingLingNew::ZhaoHuan::model {

YLZhaoHuanManager::YLZhaoHuanManager() = default;

int32_t YLZhaoHuanManager::GetRemainTime(int32_t type) const {
    auto it = mRemainTimes.find(type);
    return it == mRemainTimes.end() ? 0 : it->second;
}

}  // namespace Module::YingLingNew::ZhaoHuan::model
