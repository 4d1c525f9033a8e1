#pragma once
// A member action of the member list; b_type 1 or 2, one per confirm dialog.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1153 : public Message {
public:
    VELMORA_REQUEST(1153)
    VELMORA_MESSAGE(CCMD1153,
        (Int32, a_accountId),
        (Int8, b_type))
};

}  // namespace Socket::guildCmd
