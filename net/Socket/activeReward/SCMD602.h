/*
 * Carries one array of SCMD602Info records; this package's registerCommands enters its description
 * under the same id, 602.
 */
#pragma once
// The point chests.
#include "net/Socket/Message.h"
#include "net/Socket/activeReward/SCMD602Info.h"

namespace Socket::activeReward {

class SCMD602 : public Message {
public:
    VELMORA_COMMAND(602)
    VELMORA_MESSAGE(SCMD602,
        (Array<SCMD602Info>, bagList, proto))
};

}  // namespace Socket::activeReward
