#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::ZhaoHuan::model {

namespace {
std::shared_ptr<YLZhaoHuanManager>& zhaoHuanSlot() {
    static std::shared_ptr<YLZhaoHuanManager> instance;
    return instance;
}
}  // namespace

std::shared_ptr<YLZhaoHuanManager> YLZhaoHuanManager::getInstance() {
    auto& instance = zhaoHuanSlot();
    if (!instance) instance = std::make_shared<YLZhaoHuanManager>();
    return instance;
}

void YLZhaoHuanManager::resetInstance() { zhaoHuanSlot().reset(); }

YLZhaoHuanManager::YLZhaoHuanManager() {
    if (zhaoHuanSlot()) throw runtime::Error("YLZhaoHuanManager is a singleton!");
}

int32_t YLZhaoHuanManager::GetRemainTime(int32_t type) const {
    auto it = mRemainTimes.find(type);
    return it == mRemainTimes.end() ? 0 : it->second;
}

}  // namespace Module::YingLingNew::ZhaoHuan::model
