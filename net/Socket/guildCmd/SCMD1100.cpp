/*
 * Turns the cool-down end held in a guild state message into display text, checking the server
 * clock on each call, so the result can change while the message stays the same.
 */
#include "net/Socket/guildCmd/SCMD1100.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"

namespace Socket::guildCmd {

namespace {
constexpr int32_t kTextCoolingDown = 1628;
constexpr int32_t kTextMayCall = 1629;
}  // namespace

std::string SCMD1100::timeStr() const {
    using Config::LanguageConfig;
    using GameBase::TimeMgr::TimeUtil;
    // h_callTime is in seconds and the server clock in milliseconds. The double factor keeps the
    // product out of int range trouble: 1,700,000,000 * 1000 would overflow a 32-bit int. The test
    // is strict, so h_callTime 1000 still cools down at clock 999,999 and may call at 1,000,000.
    if (h_callTime * 1000.0 > GameBase::TimeMgr::TimeMgr::getInstance()->serverTime())
        return LanguageConfig::Get(kTextCoolingDown) + TimeUtil::getTimeStr(h_callTime, 0, 0);
    return LanguageConfig::Get(kTextMayCall);
}

}  // namespace Socket::guildCmd
