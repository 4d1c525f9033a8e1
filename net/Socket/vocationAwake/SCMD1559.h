#pragma once
// The awakening now active on a hero.
#include "net/Socket/Message.h"

namespace Socket::vocationAwake {

class SCMD1559 : public Message {
public:
    VELMORA_COMMAND(1559)
    VELMORA_MESSAGE(SCMD1559,
        (Int32, a_merId),
        (Int8, b_awakeId))
};

}  // namespace Socket::vocationAwake
