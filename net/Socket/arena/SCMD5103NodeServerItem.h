#pragma once
// One server of an arena group.
#include "net/Socket/Message.h"

namespace Socket::arena {

class SCMD5103NodeServerItem : public Message {
public:
    VELMORA_MESSAGE(SCMD5103NodeServerItem,
        (Int16, a_serverID))
};

}  // namespace Socket::arena
