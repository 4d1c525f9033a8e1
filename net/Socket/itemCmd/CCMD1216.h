/*
 * Sends a single Int16 id; Commands.cpp marks 1216 as spending, so it must not be repeated.
 */
#pragma once
// Composes equipment.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1216 : public Message {
public:
    VELMORA_REQUEST(1216)
    VELMORA_MESSAGE(CCMD1216,
        (Int16, id))
};

}  // namespace Socket::itemCmd
