#include "features/summon/Module/YingLingNew/CallActivity/view/CallCountdown.h"

#include <cmath>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"

namespace Module::YingLingNew::CallActivity::view {

namespace {
// Beyond this a moment is no moment the server sends (about 30 000 years).
constexpr double kFarMs = 1e15;
}  // namespace

void CallCountdown::setEnd(double seconds) {
    if (seconds == mEnd || (std::isnan(seconds) && std::isnan(mEnd))) return;
    mEnd = seconds;
    reset();
}

int64_t CallCountdown::msLeft(double endSec, double nowMs) {
    const double endMs = endSec * 1000;
    if (!std::isfinite(endMs) || !std::isfinite(nowMs) || std::fabs(endMs) > kFarMs || std::fabs(nowMs) > kFarMs)
        return 0;
    return static_cast<int64_t>(endMs) - static_cast<int64_t>(nowMs);
}

void CallCountdown::tick() {
    const int64_t left = msLeft(mEnd, GameBase::TimeMgr::TimeMgr::getInstance()->serverTime());
    // The text follows the whole seconds left; ended shows as -1.
    const int64_t key = left > 0 ? left / 1000 : -1;
    if (key == mShown) return;
    mShown = key;
    if (mShow) mShow(left > 0 ? GameBase::TimeMgr::TimeUtil::getTimeStr(mEnd, FORM, 0) : std::string(END_TEXT));
}

}  // namespace Module::YingLingNew::CallActivity::view
