/*
 * Array element of SCMD4803 without a command number; the player id is Int32, the rank and title
 * id Int16.
 */
#pragma once
// A title holder.
#include "net/Socket/Message.h"

namespace Socket::title {

class SCMD4803Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4803Info,
        (Int8, a_titleType),
        (Int16, b_rank),
        (Int16, c_titleId),
        (Int32, d_playerId),
        (String, e_playerName))
};

}  // namespace Socket::title
