#pragma once
// An id and a number of the merit reward lists.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class SCMD1159Get : public Message {
public:
    VELMORA_MESSAGE(SCMD1159Get,
        (int, a_id),
        (int, b_num))
};

}  // namespace Socket::guildBossCmd
