#pragma once
// A day whose award can be collected.
#include "net/Socket/Message.h"

namespace Socket::dailyawardCmd {

class SCMD3900Get : public Message {
public:
    VELMORA_MESSAGE(SCMD3900Get,
        (Int8, a_day))
};

}  // namespace Socket::dailyawardCmd
