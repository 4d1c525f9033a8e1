#pragma once
// The entries of one ranking-race tab.
#include "net/Socket/Message.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"

namespace Socket::chongbangCmd {

class SCMD4600 : public Message {
public:
    VELMORA_COMMAND(4600)
    VELMORA_MESSAGE(SCMD4600,
        (Int8, a_biaoQianId),
        (Array<SCMD4602>, b_list, proto))
};

}  // namespace Socket::chongbangCmd
