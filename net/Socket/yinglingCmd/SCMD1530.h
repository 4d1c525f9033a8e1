#pragma once
// Skill refresh state: free refreshes left and the skills offered.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1530 : public Message {
public:
    VELMORA_COMMAND(1530)
    VELMORA_MESSAGE(SCMD1530,
        (Int8, a_aoyi_times),
        (Int8, b_lead_times),
        (Int16, c_aoyi_id),
        (Int16, d_lead_id))
};

}  // namespace Socket::yinglingCmd
