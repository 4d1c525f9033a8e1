#pragma once
// Remaining waiting time of one summon kind, in seconds.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1526Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1526Info,
        (Int16, a_Id),
        (Int32, b_RemainSeconds))
};

}  // namespace Socket::yinglingCmd
