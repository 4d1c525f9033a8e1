#pragma once
// Every awakening of every hero.
#include "net/Socket/Message.h"
#include "net/Socket/vocationAwake/SCMD1560.h"

namespace Socket::vocationAwake {

class SCMD1561 : public Message {
public:
    VELMORA_COMMAND(1561)
    VELMORA_MESSAGE(SCMD1561,
        (Array<SCMD1560>, a_vocationList, proto))
};

}  // namespace Socket::vocationAwake
