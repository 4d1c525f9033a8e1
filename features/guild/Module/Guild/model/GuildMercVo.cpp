#include "features/guild/Module/Guild/model/GuildMercVo.h"

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"

namespace Module::Guild::model {

std::string GuildMercVo::timeStr() const { return GameBase::TimeMgr::TimeUtil::getTimeStr(time, 0, 0); }

bool GuildMercVo::timeEnd() const {
    return time != 0 && time * 1000.0 < GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
}

}  // namespace Module::Guild::model
