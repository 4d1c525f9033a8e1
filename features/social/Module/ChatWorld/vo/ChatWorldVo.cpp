#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "net/Socket/chatCmd/SCMD4401.h"

namespace Module::ChatWorld::vo {

using Config::LanguageConfig;

namespace {

// A short body leaves fields unset: 0 and "".
template <class T>
int32_t num(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : static_cast<int32_t>(field->value);
}
std::string str(const runtime::Nullable<std::string>& field) { return field.value_or(""); }

}  // namespace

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
    if (time * 1000.0 < GameBase::TimeMgr::TimeMgr::getInstance()->serverTime())
        return GameBase::TimeMgr::TimeUtil::getTimeStr(time, 0, 1) + LanguageConfig::Get(TEXT_AGO);
    return LanguageConfig::Get(TEXT_JUST_NOW);
}

}  // namespace Module::ChatWorld::vo
