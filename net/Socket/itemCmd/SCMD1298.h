#pragma once
// What a reward bag holds; b_type tells which view shows it.
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"

namespace Socket::itemCmd {

class SCMD1298 : public Message {
public:
    VELMORA_COMMAND(1298)
    VELMORA_MESSAGE(SCMD1298,
        (Array<SCMD1299Info>, a_list, classProto),
        (Int8, b_type),
        (Int16, c_cfg))
};

}  // namespace Socket::itemCmd
