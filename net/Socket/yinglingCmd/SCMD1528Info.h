#pragma once
// Free summons left of one summon kind.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1528Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1528Info,
        (Int8, a_type),
        (Int32, b_times))
};

}  // namespace Socket::yinglingCmd
