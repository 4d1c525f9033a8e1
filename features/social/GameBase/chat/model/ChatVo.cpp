/*
 * Gives a line its default button labels and words its age by the server clock at each call.
 */
#include "features/social/GameBase/chat/model/ChatVo.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"

namespace GameBase::chat::model {

using Config::LanguageConfig;

ChatVo::ChatVo() : confirmLabel(LanguageConfig::Get(TEXT_CONFIRM)), cancelLabel(LanguageConfig::Get(TEXT_CANCEL)) {}

std::string ChatVo::timeStr() const {
    // The clock runs in milliseconds; 1000.0 makes the product a double, since 1,700,000,000 *
    // 1000 would overflow int32_t.
    if (time * 1000.0 < TimeMgr::TimeMgr::getInstance()->serverTime())
        return TimeMgr::TimeUtil::getTimeStr(time, 0, 1) + LanguageConfig::Get(TEXT_AGO);
    return LanguageConfig::Get(TEXT_JUST_NOW);
}

}  // namespace GameBase::chat::model
