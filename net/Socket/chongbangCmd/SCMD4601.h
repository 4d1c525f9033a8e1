#pragma once
// The number of ranking-race prizes won.
#include "net/Socket/Message.h"

namespace Socket::chongbangCmd {

class SCMD4601 : public Message {
public:
    VELMORA_COMMAND(4601)
    VELMORA_MESSAGE(SCMD4601,
        (Int16, a_prizedNum))
};

}  // namespace Socket::chongbangCmd
