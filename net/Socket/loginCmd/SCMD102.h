#pragma once
// Role creation result: 0 success.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class SCMD102 : public Message {
public:
    VELMORA_COMMAND(102)
    VELMORA_MESSAGE(SCMD102,
        (Int8, a_state),
        (Int32, b_accountId))
};

}  // namespace Socket::loginCmd
