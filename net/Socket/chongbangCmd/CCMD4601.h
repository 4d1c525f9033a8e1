#pragma once
// Asks for the number of ranking-race prizes won.
#include "net/Socket/Message.h"

namespace Socket::chongbangCmd {

class CCMD4601 : public Message {
public:
    VELMORA_REQUEST(4601)
    VELMORA_MESSAGE(CCMD4601)
};

}  // namespace Socket::chongbangCmd
