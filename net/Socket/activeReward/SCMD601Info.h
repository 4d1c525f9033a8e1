#pragma once
// A mission: id, points, times done, times needed.
#include "net/Socket/Message.h"

namespace Socket::activeReward {

class SCMD601Info : public Message {
public:
    VELMORA_MESSAGE(SCMD601Info,
        (Int8, a_missionId),
        (Int8, b_activePoints),
        (Int8, c_hashFinishTimes),
        (Int8, d_missionTimes))
};

}  // namespace Socket::activeReward
