/*
 * Command 4800 carries one array, whose SCMD4800Info elements pair a title type with a title id.
 */
#pragma once
// The player's titles.
#include "net/Socket/Message.h"
#include "net/Socket/title/SCMD4800Info.h"

namespace Socket::title {

class SCMD4800 : public Message {
public:
    VELMORA_COMMAND(4800)
    VELMORA_MESSAGE(SCMD4800,
        (Array<SCMD4800Info>, a_myTitleLis, proto))
};

}  // namespace Socket::title
