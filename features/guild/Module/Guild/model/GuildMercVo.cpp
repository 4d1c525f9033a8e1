/*
 * Derives a loan record's display values on demand: cost and star from the hero configuration
 * found by mercCfgId, time left and expiry from the stored end time.
 */
#include "features/guild/Module/Guild/model/GuildMercVo.h"

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"

namespace Module::Guild::model {

int32_t GuildMercVo::cost() const {
    auto cfg = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(mercCfgId);
    return cfg ? cfg->cost : 0;
}

int32_t GuildMercVo::star() const {
    auto cfg = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(mercCfgId);
    return cfg ? cfg->star : 0;
}

std::string GuildMercVo::timeStr() const { return GameBase::TimeMgr::TimeUtil::getTimeStr(time, 0, 0); }

// The overload it calls scales time to milliseconds, so a loan with time 100 counts as ended only
// once the server clock is past 100000.
bool GuildMercVo::timeEnd() const { return timeEnd(GameBase::TimeMgr::TimeMgr::getInstance()->serverTime()); }

}  // namespace Module::Guild::model
