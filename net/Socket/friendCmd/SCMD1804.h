#pragma once
// Players found by name.
#include "net/Socket/Message.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"

namespace Socket::friendCmd {

class SCMD1804 : public Message {
public:
    VELMORA_COMMAND(1804)
    VELMORA_MESSAGE(SCMD1804,
        (Array<SCMDSearchInfo>, a_list, proto))
};

}  // namespace Socket::friendCmd
