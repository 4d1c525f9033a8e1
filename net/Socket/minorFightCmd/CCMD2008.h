#pragma once
// Asks for the hidden dungeons.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class CCMD2008 : public Message {
public:
    VELMORA_REQUEST(2008)
    VELMORA_MESSAGE(CCMD2008,
        (Int8, a_status),
        (Int8, b_page))
};

}  // namespace Socket::minorFightCmd
