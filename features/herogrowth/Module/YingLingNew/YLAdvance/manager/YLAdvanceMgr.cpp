#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"

#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLAdvance::manager {

namespace {

std::shared_ptr<YLAdvanceMgr>& advanceSlot() {
    static std::shared_ptr<YLAdvanceMgr> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLAdvanceMgr> YLAdvanceMgr::getInstance() {
    auto& instance = advanceSlot();
    if (!instance) instance = std::make_shared<YLAdvanceMgr>();
    return instance;
}

void YLAdvanceMgr::resetInstance() { advanceSlot().reset(); }

YLAdvanceMgr::YLAdvanceMgr() {
    if (advanceSlot()) throw runtime::Error("YLAdvanceMgr is a singleton!");
}

void YLAdvanceMgr::dispose() {
    _freeTimes = _cost = _cost10 = 0;
    _scmd1557.reset();
    _runArr.clear();
}

}  // namespace Module::YingLingNew::YLAdvance::manager
