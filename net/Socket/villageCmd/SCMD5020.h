#pragma once
// Village buildings added or changed.
#include "net/Socket/Message.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"

namespace Socket::villageCmd {

class SCMD5020 : public Message {
public:
    VELMORA_COMMAND(5020)
    VELMORA_MESSAGE(SCMD5020,
        (Array<SCMD5020Info>, a_list, proto))
};

}  // namespace Socket::villageCmd
