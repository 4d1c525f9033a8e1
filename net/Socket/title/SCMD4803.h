/*
 * Command 4803 carries one array, whose SCMD4803Info elements join a rank and title to a player.
 */
#pragma once
// The title holders.
#include "net/Socket/Message.h"
#include "net/Socket/title/SCMD4803Info.h"

namespace Socket::title {

class SCMD4803 : public Message {
public:
    VELMORA_COMMAND(4803)
    VELMORA_MESSAGE(SCMD4803,
        (Array<SCMD4803Info>, a_titleRankList, proto))
};

}  // namespace Socket::title
