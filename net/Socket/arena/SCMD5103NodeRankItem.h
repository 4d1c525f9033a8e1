#pragma once
// One personal arena place held by a group's player.
#include "net/Socket/Message.h"

namespace Socket::arena {

class SCMD5103NodeRankItem : public Message {
public:
    VELMORA_MESSAGE(SCMD5103NodeRankItem,
        (Int32, a_rank))
};

}  // namespace Socket::arena
