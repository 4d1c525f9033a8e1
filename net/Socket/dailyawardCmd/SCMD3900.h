#pragma once
// The daily login award state: current day, days ready, cycle.
#include "net/Socket/Message.h"
#include "net/Socket/dailyawardCmd/SCMD3900Get.h"

namespace Socket::dailyawardCmd {

class SCMD3900 : public Message {
public:
    VELMORA_COMMAND(3900)
    VELMORA_MESSAGE(SCMD3900,
        (Int8, a_activeDay),
        (Array<SCMD3900Get>, b_canGet, proto),
        (Int8, c_turn))
};

}  // namespace Socket::dailyawardCmd
