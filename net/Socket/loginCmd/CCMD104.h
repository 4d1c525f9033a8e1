#pragma once
// Sets the head icon.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class CCMD104 : public Message {
public:
    VELMORA_REQUEST(104)
    VELMORA_MESSAGE(CCMD104,
        (Int16, a_headId))
};

}  // namespace Socket::loginCmd
