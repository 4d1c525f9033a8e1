#pragma once
// A skill of an awakening with its level.
#include "net/Socket/Message.h"

namespace Socket::vocationAwake {

class SCMD1560Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1560Info,
        (Int8, a_awakeId),
        (Int8, b_skillId),
        (Int8, c_level))
};

}  // namespace Socket::vocationAwake
