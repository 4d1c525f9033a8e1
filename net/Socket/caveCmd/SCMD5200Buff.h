#pragma once
// One cave event the player holds.
#include "net/Socket/Message.h"

namespace Socket::caveCmd {

class SCMD5200Buff : public Message {
public:
    VELMORA_MESSAGE(SCMD5200Buff,
        (Int16, a_id))
};

}  // namespace Socket::caveCmd
