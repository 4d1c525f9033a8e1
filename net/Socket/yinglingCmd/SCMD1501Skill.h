#pragma once
// One skill of a hero (also in ranking entries).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1501Skill : public Message {
public:
    VELMORA_MESSAGE(SCMD1501Skill,
        (Int16, a_skillId))
};

}  // namespace Socket::yinglingCmd
