#pragma once
// An extra (talent) skill of a hero with its level (also in ranking entries).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1501SkillLevel : public Message {
public:
    VELMORA_MESSAGE(SCMD1501SkillLevel,
        (Int16, a_skillId),
        (Int16, b_level))
};

}  // namespace Socket::yinglingCmd
