#pragma once
// Talents of one hero and its training (the talent feature also builds one for a
// hero the server has not listed).
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544SkillInfo.h"

namespace Socket::yinglingCmd {

class SCMD1544Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1544Info,
        (Int32, a_mercId),
        (Array<SCMD1544AttrInfo>, b_attrList, proto),
        (Array<SCMD1544SkillInfo>, c_skillList, proto),
        (Int32, d_cd),
        (Int32, e_leftTime),
        (Int8, f_talenPoint))
};

}  // namespace Socket::yinglingCmd
