#pragma once
// Asks for the hero hall's entries and cool-down.
#include "net/Socket/Message.h"

namespace Socket::ylhouse {

class CCMD4900 : public Message {
public:
    VELMORA_REQUEST(4900)
    VELMORA_MESSAGE(CCMD4900)
};

}  // namespace Socket::ylhouse
