#pragma once
// Asks for the title holders' list.
#include "net/Socket/Message.h"

namespace Socket::title {

class CCMD4803 : public Message {
public:
    VELMORA_REQUEST(4803)
    VELMORA_MESSAGE(CCMD4803)
};

}  // namespace Socket::title
