#pragma once
// A page of the player ranking.
#include "net/Socket/Message.h"
#include "net/Socket/rankCmd/SCMD1302Node.h"

namespace Socket::rankCmd {

class SCMD1302 : public Message {
public:
    VELMORA_COMMAND(1302)
    VELMORA_MESSAGE(SCMD1302,
        (Int16, a_currentPage),
        (Int16, b_totalPage),
        (int, c_myRank),
        (Array<SCMD1302Node>, d_rankList, proto))
};

}  // namespace Socket::rankCmd
