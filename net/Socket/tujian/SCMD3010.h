#pragma once
// The heroes collected in the chapter codex.
#include "net/Socket/Message.h"
#include "net/Socket/tujian/SCMD3011.h"

namespace Socket::tujian {

class SCMD3010 : public Message {
public:
    VELMORA_COMMAND(3010)
    VELMORA_MESSAGE(SCMD3010,
        (Array<SCMD3011>, a_list, proto))
};

}  // namespace Socket::tujian
