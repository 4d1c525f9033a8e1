/*
 * Turns a server record into the plain fields of a chat line and words its age for display.
 */
#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "features/social/Module/WireFields.h"
#include "net/Socket/chatCmd/SCMD4401.h"

namespace Module::ChatWorld::vo {

using Module::social::num;
using Module::social::str;
using Config::LanguageConfig;

// num and str turn an unset field into 0 or an empty string, so a refilled line keeps nothing from
// its previous record.
void ChatWorldVo::fill(const Socket::chatCmd::SCMD4401& line) {
    acc_id = line.a_id;
    name = str(line.b_name);
    text = str(line.c_content);
    time = line.d_time;
    icon = num(line.e_icon);
    lv = num(line.f_lv);
    vip = num(line.g_vip);
    acc_type = num(line.h_type);
    faminlyId = num(line.i_familyId);
}

std::string ChatWorldVo::timeStr() const {
    // The double factor keeps the product out of 32-bit arithmetic: 1,700,000,000 s becomes
    // 1,700,000,000,000 ms, far above the uint32_t limit of 4,294,967,295.
    if (time * 1000.0 < GameBase::TimeMgr::TimeMgr::getInstance()->serverTime())
        return GameBase::TimeMgr::TimeUtil::getTimeStr(time, 0, 1) + LanguageConfig::Get(TEXT_AGO);
    return LanguageConfig::Get(TEXT_JUST_NOW);
}

}  // namespace Module::ChatWorld::vo
