#pragma once
// The daily award of a day was collected.
#include "net/Socket/Message.h"

namespace Socket::dailyawardCmd {

class SCMD3901 : public Message {
public:
    VELMORA_COMMAND(3901)
    VELMORA_MESSAGE(SCMD3901,
        (Int8, a_day))
};

}  // namespace Socket::dailyawardCmd
