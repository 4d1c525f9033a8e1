#pragma once
// A page of the guild ranking.
#include "net/Socket/Message.h"
#include "net/Socket/rankCmd/SCMD1303Node.h"

namespace Socket::rankCmd {

class SCMD1303 : public Message {
public:
    VELMORA_COMMAND(1303)
    VELMORA_MESSAGE(SCMD1303,
        (Int16, a_currentPage),
        (Int16, b_totalPage),
        (int, c_myRank),
        (Array<SCMD1303Node>, d_rankList, proto))
};

}  // namespace Socket::rankCmd
