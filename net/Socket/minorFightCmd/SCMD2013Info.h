#pragma once
// Runs left of a dungeon with its own count.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2013Info : public Message {
public:
    VELMORA_MESSAGE(SCMD2013Info,
        (int, a_id),
        (Int8, b_times))
};

}  // namespace Socket::minorFightCmd
