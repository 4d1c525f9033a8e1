#pragma once
// The market goods list and its digest.
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"

namespace Socket::itemCmd {

class SCMD1243 : public Message {
public:
    VELMORA_COMMAND(1243)
    VELMORA_MESSAGE(SCMD1243,
        (String, a_MD5),
        (Array<SCMD1243Info>, b_marketCfgList, proto))
};

}  // namespace Socket::itemCmd
