/*
 * Command 4301 carries a small type, an integer argument and a text, in that order.
 */
#pragma once
// Top notice.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class SCMD4301 : public Message {
public:
    VELMORA_COMMAND(4301)
    VELMORA_MESSAGE(SCMD4301,
        (Int8, a_type),
        (int, b_arg),
        (String, c_content))
};

}  // namespace Socket::sysCmd
