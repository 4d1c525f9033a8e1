#pragma once
// The ranking-race configuration sent by the server.
#include "net/Socket/Message.h"
#include "net/Socket/chongbangCmd/SCMD4603Info.h"

namespace Socket::chongbangCmd {

class SCMD4603 : public Message {
public:
    VELMORA_COMMAND(4603)
    VELMORA_MESSAGE(SCMD4603,
        (Array<SCMD4603Info>, a_chongbangArr, proto))
};

}  // namespace Socket::chongbangCmd
