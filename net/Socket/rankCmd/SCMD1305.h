#pragma once
// A page of the fight point ranking.
#include "net/Socket/Message.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"

namespace Socket::rankCmd {

class SCMD1305 : public Message {
public:
    VELMORA_COMMAND(1305)
    VELMORA_MESSAGE(SCMD1305,
        (Int16, a_currentPage),
        (Int16, b_totalPage),
        (int, c_myRank),
        (Array<SCMD1305Node>, d_rankList, proto))
};

}  // namespace Socket::rankCmd
