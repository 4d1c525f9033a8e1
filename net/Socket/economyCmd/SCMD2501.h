/*
 * Carries a list of SCMD2501Info records under command 2501, so one message can report several
 * changes.
 */
#pragma once
// Currency changes by kind.
#include "net/Socket/Message.h"
#include "net/Socket/economyCmd/SCMD2501Info.h"

namespace Socket::economyCmd {

class SCMD2501 : public Message {
public:
    VELMORA_COMMAND(2501)
    VELMORA_MESSAGE(SCMD2501,
        (Array<SCMD2501Info>, change_list, proto))
};

}  // namespace Socket::economyCmd
