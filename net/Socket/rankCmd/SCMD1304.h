#pragma once
// A page of the hero ranking.
#include "net/Socket/Message.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"

namespace Socket::rankCmd {

class SCMD1304 : public Message {
public:
    VELMORA_COMMAND(1304)
    VELMORA_MESSAGE(SCMD1304,
        (Int16, a_currentPage),
        (Int16, b_totalPage),
        (int, c_myRank),
        (Array<SCMD1304Node>, d_rankList, proto))
};

}  // namespace Socket::rankCmd
