#pragma once
// Strengthens a treasure with material heroes.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1502Merc.h"

namespace Socket::itemCmd {

class CCMD1241 : public Message {
public:
    VELMORA_REQUEST(1241)
    VELMORA_MESSAGE(CCMD1241,
        (int, a_id),
        (Array<yinglingCmd::SCMD1502Merc>, b_list, proto))
};

}  // namespace Socket::itemCmd
