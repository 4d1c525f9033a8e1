#pragma once
// A box already opened on the dungeon map.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2002BoxNode : public Message {
public:
    VELMORA_MESSAGE(SCMD2002BoxNode,
        (Int16, a_boxId))
};

}  // namespace Socket::minorFightCmd
