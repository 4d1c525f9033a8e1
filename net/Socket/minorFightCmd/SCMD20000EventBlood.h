#pragma once
// A hero's hit points after a walk event.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD20000EventBlood : public Message {
public:
    VELMORA_MESSAGE(SCMD20000EventBlood,
        (int, a_mercId),
        (int, b_blood))
};

}  // namespace Socket::minorFightCmd
