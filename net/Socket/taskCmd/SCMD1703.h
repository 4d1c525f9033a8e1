#pragma once
// All tasks: the accepted ones with their counts and the ones that can be accepted.
#include "net/Socket/Message.h"
#include "net/Socket/taskCmd/SCMD1703Can.h"
#include "net/Socket/taskCmd/SCMD1703Recd.h"

namespace Socket::taskCmd {

class SCMD1703 : public Message {
public:
    VELMORA_COMMAND(1703)
    VELMORA_MESSAGE(SCMD1703,
        (Array<SCMD1703Recd>, a_received, proto),
        (Array<SCMD1703Can>, b_can, proto))
};

}  // namespace Socket::taskCmd
