#pragma once
// Creates a guild; a_type 1 or 2 by the create view's panel, c_content always empty.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1134 : public Message {
public:
    VELMORA_REQUEST(1134)
    VELMORA_MESSAGE(CCMD1134,
        (Int8, a_type),
        (String, b_name),
        (String, c_content),
        (Int8, d_icon))
};

}  // namespace Socket::guildCmd
