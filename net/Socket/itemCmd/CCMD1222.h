/*
 * Sends the emblem's id with two Int8 options; b_protect has no counterpart in CCMD1224, and
 * Commands.cpp marks 1222 as spending.
 */
#pragma once
// Advances an emblem.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1222 : public Message {
public:
    VELMORA_REQUEST(1222)
    VELMORA_MESSAGE(CCMD1222,
        (int, a_id),
        (Int8, b_protect),
        (Int8, c_buy))
};

}  // namespace Socket::itemCmd
