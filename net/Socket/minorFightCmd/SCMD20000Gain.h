#pragma once
// A gain of a walk event.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD20000Gain : public Message {
public:
    VELMORA_MESSAGE(SCMD20000Gain,
        (Int8, a_type),
        (Int16, b_value))
};

}  // namespace Socket::minorFightCmd
