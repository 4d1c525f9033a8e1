/*
 * Delivers the guilds found as one array of SCMD1120Info records; no count or result code stands
 * beside it.
 */
#pragma once
// Guild search result.
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"

namespace Socket::guildCmd {

class SCMD1120 : public Message {
public:
    VELMORA_COMMAND(1120)
    VELMORA_MESSAGE(SCMD1120,
        (Array<SCMD1120Info>, a_list, proto))
};

}  // namespace Socket::guildCmd
