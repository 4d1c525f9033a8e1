#include "features/rank/Module/diamondRankReward/view/DiamondCountdown.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"

namespace Module::diamondRankReward::view {

namespace {
// Beyond this no end the server sends (about 30 000 years).
constexpr double kFarMs = 1e15;

int64_t msLeft(double endSec, double nowMs) {
    const double endMs = endSec * 1000;
    if (!std::isfinite(endMs) || !std::isfinite(nowMs) || std::fabs(endMs) > kFarMs || std::fabs(nowMs) > kFarMs)
        return 0;
    return static_cast<int64_t>(endMs) - static_cast<int64_t>(nowMs);
}
}  // namespace

void DiamondCountdown::setEnd(double seconds) {
    if (seconds == mEnd || (std::isnan(seconds) && std::isnan(mEnd))) return;
    mEnd = seconds;
    reset();
}

void DiamondCountdown::tick() {
    const int64_t left = msLeft(mEnd, GameBase::TimeMgr::TimeMgr::getInstance()->serverTime());
    const int64_t key = left > 0 ? left / 1000 : -1;
    if (key == mShown) return;
    mShown = key;
    ++mFormed;
    // Written into the text kept, so a text as long as the last one needs no new storage.
    mText.clear();
    if (left > 0)
        GameBase::TimeMgr::TimeUtil::appendTimeStr(mText, mEnd, FORM, 0);
    else
        mText = Config::LanguageConfig::Get(TEXT_ENDED);
    if (mShow) mShow(mText);
}

}  // namespace Module::diamondRankReward::view
