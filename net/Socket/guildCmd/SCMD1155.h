/*
 * Delivers the log as a single array of SCMD1155Info records, the only field of the message.
 */
#pragma once
// The donation log.
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1155Info.h"

namespace Socket::guildCmd {

class SCMD1155 : public Message {
public:
    VELMORA_COMMAND(1155)
    VELMORA_MESSAGE(SCMD1155,
        (Array<SCMD1155Info>, a_guildNoticList, proto))
};

}  // namespace Socket::guildCmd
