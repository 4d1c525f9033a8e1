#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"

#include "net/Socket/yinglingCmd/SCMD1557.h"

namespace Module::YingLingNew::YLAdvance::manager {

YLAdvanceMgr::YLAdvanceMgr() = default;

void YLAdvanceMgr::dispose() {
    _freeTimes = _cost = _cost10 = 0;
    _scmd1557.reset();
    _runArr.clear();
}

}  // namespace Module::YingLingNew::YLAdvance::manager
