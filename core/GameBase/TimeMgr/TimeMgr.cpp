#include "core/GameBase/TimeMgr/TimeMgr.h"

#include <limits>

#include "platform/runtime/utils/Clock.h"

namespace GameBase::TimeMgr {

TimeMgr::TimeMgr() : MGController(WithoutSocket{}), _offset(std::numeric_limits<double>::quiet_NaN()) {}

// The local clock's origin does not matter: only the offset to it is kept.
double TimeMgr::serverTime() const { return runtime::clock().nowMs() + _offset; }

void TimeMgr::setServerTime(double ms) { _offset = ms - runtime::clock().nowMs(); }

}  // namespace GameBase::TimeMgr
