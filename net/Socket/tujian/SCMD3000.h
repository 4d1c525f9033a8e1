/*
 * The list reuses SCMD3001, itself command 3001, so changing that class's fields changes both
 * messages.
 */
#pragma once
// The player's hero codex.
#include "net/Socket/Message.h"
#include "net/Socket/tujian/SCMD3001.h"

namespace Socket::tujian {

class SCMD3000 : public Message {
public:
    VELMORA_COMMAND(3000)
    VELMORA_MESSAGE(SCMD3000,
        (Int16, a_count),
        (Array<SCMD3001>, b_list, proto))
};

}  // namespace Socket::tujian
