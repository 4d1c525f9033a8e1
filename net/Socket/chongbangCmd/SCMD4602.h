#pragma once
// A ranking-race entry after a collection (also the element of SCMD4600).
#include "net/Socket/Message.h"

namespace Socket::chongbangCmd {

class SCMD4602 : public Message {
public:
    VELMORA_COMMAND(4602)
    VELMORA_MESSAGE(SCMD4602,
        (Int32, a_id),
        (Int8, b_prizeState),
        (String, c_playerName),
        (Int32, d_itegration))
};

}  // namespace Socket::chongbangCmd
