/*
 * Carries one array of SCMD601Info records; this package's registerCommands enters its description
 * under the same id, 601.
 */
#pragma once
// The day's missions.
#include "net/Socket/Message.h"
#include "net/Socket/activeReward/SCMD601Info.h"

namespace Socket::activeReward {

class SCMD601 : public Message {
public:
    VELMORA_COMMAND(601)
    VELMORA_MESSAGE(SCMD601,
        (Array<SCMD601Info>, b_activeList, proto))
};

}  // namespace Socket::activeReward
