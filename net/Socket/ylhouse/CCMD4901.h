#pragma once
// Asks for the hero hall's enemies and awards.
#include "net/Socket/Message.h"

namespace Socket::ylhouse {

class CCMD4901 : public Message {
public:
    VELMORA_REQUEST(4901)
    VELMORA_MESSAGE(CCMD4901)
};

}  // namespace Socket::ylhouse
