#pragma once
// Level of one talent skill.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1544SkillInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD1544SkillInfo,
        (Int8, a_skillIndex),
        (Int8, b_skillLevel))
};

}  // namespace Socket::yinglingCmd
