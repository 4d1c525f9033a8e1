#pragma once
// The VIP gift packs.
#include "net/Socket/Message.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"

namespace Socket::vipCmd {

class SCMD501 : public Message {
public:
    VELMORA_COMMAND(501)
    VELMORA_MESSAGE(SCMD501,
        (Array<SCMDVIPAWARD>, a_awards, proto))
};

}  // namespace Socket::vipCmd
