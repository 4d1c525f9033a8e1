#pragma once
// An attribute entry: id, attack, defence, hit points.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1201Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1201Info,
        (int, a_id),
        (Int16, b_atk),
        (Int16, c_def),
        (int, d_hp))
};

}  // namespace Socket::itemCmd
