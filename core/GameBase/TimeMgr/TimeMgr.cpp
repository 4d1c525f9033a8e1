#include "core/GameBase/TimeMgr/TimeMgr.h"

#include <limits>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/Clock.h"

namespace GameBase::TimeMgr {

namespace {
std::shared_ptr<TimeMgr> gInstance;
}

std::shared_ptr<TimeMgr> TimeMgr::getInstance() {
    if (!gInstance) gInstance = std::make_shared<TimeMgr>();
    return gInstance;
}

void TimeMgr::resetInstance() { gInstance.reset(); }

TimeMgr::TimeMgr() : MGController(WithoutSocket{}), _offset(std::numeric_limits<double>::quiet_NaN()) {
    if (gInstance) throw runtime::Error(SINGLETON_ERROR);
}

// The local clock's origin does not matter: only the offset to it is kept.
double TimeMgr::serverTime() const { return runtime::clock().nowMs() + _offset; }

void TimeMgr::setServerTime(double ms) { _offset = ms - runtime::clock().nowMs(); }

}  // namespace GameBase::TimeMgr
