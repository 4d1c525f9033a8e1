#pragma once
// Starts the walk of the dungeon being entered; sent with command id 2000.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class CCMD20000 : public Message {
public:
    VELMORA_REQUEST(2000)
    VELMORA_NAMED_APART  // named 20000, travels under 2000
    VELMORA_MESSAGE(CCMD20000,
        (Int16, cpoyId),
        (Int8, teamId))
};

}  // namespace Socket::minorFightCmd
