#pragma once
// One collected hero of the chapter codex; alone, a newly collected one.
#include "net/Socket/Message.h"

namespace Socket::tujian {

class SCMD3011 : public Message {
public:
    VELMORA_COMMAND(3011)
    VELMORA_MESSAGE(SCMD3011,
        (Int16, a_cfg))
};

}  // namespace Socket::tujian
