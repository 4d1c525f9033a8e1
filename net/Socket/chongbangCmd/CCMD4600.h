#pragma once
// Asks for the places and prizes of a ranking-race tab.
#include "net/Socket/Message.h"

namespace Socket::chongbangCmd {

class CCMD4600 : public Message {
public:
    VELMORA_REQUEST(4600)
    VELMORA_MESSAGE(CCMD4600,
        (Int8, a_biaoQianId))
};

}  // namespace Socket::chongbangCmd
