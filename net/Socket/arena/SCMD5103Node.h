#pragma once
// One server group of the arena ranking: its place, servers and personal places.
#include "net/Socket/Message.h"
#include "net/Socket/arena/SCMD5103NodeRankItem.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"

namespace Socket::arena {

class SCMD5103Node : public Message {
public:
    VELMORA_MESSAGE(SCMD5103Node,
        (Int32, a_rank),
        (Array<SCMD5103NodeServerItem>, b_serverList, proto),
        (Array<SCMD5103NodeRankItem>, c_rankList, proto))
};

}  // namespace Socket::arena
