#include "features/market/Module/lianji/model/LianJiMgr.h"

#include "net/Socket/lianji/SCMD2700.h"

namespace Module::lianji::model {

LianJiMgr::LianJiMgr() = default;
LianJiMgr::~LianJiMgr() = default;

int32_t LianJiMgr::freeTimes() const {
    return lianJiInfo && !lianJiInfo->c_freeTimes.isNull() ? lianJiInfo->c_freeTimes->value : 0;
}

}  // namespace Module::lianji::model
