#pragma once
// One donation: member name, time, points.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1155Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1155Info,
        (String, a_accountName),
        (Int32, b_devoteTime),
        (Int32, c_devote))
};

}  // namespace Socket::guildCmd
