#pragma once
// Asks for the ranking-race configuration.
#include "net/Socket/Message.h"

namespace Socket::chongbangCmd {

class CCMD4603 : public Message {
public:
    VELMORA_REQUEST(4603)
    VELMORA_MESSAGE(CCMD4603)
};

}  // namespace Socket::chongbangCmd
