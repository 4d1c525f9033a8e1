#pragma once
// A page of a guild's member list.
#include "net/Socket/Message.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"

namespace Socket::rankCmd {

class SCMD1301 : public Message {
public:
    VELMORA_COMMAND(1301)
    VELMORA_MESSAGE(SCMD1301,
        (Int16, a_currentPage),
        (Int16, b_totalPage),
        (int, c_myRank),
        (Array<SCMD1301Node>, d_rankList, proto))
};

}  // namespace Socket::rankCmd
