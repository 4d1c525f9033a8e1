#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLMate::manager {

namespace {
std::shared_ptr<YLMateMgr>& mateMgrSlot() {
    static std::shared_ptr<YLMateMgr> instance;
    return instance;
}
}  // namespace

std::shared_ptr<YLMateMgr> YLMateMgr::getInstance() {
    auto& instance = mateMgrSlot();
    if (!instance) instance = std::make_shared<YLMateMgr>();
    return instance;
}

void YLMateMgr::resetInstance() { mateMgrSlot().reset(); }

YLMateMgr::YLMateMgr() {
    if (mateMgrSlot()) throw runtime::Error("YLMateMgr is a singleton!");
}

}  // namespace Module::YingLingNew::YLMate::manager
