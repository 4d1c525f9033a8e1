#pragma once
// A guild of the battle ranking: id, name, points and a number shown with it.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1142Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1142Info,
        (Int16, a_id),
        (String, b_name),
        (int, c_point),
        (Int16, d_res))
};

}  // namespace Socket::guildCmd
