#pragma once
// One item gained by cheering.
#include "net/Socket/Message.h"

namespace Socket::arena {

class SCMD5106Node : public Message {
public:
    VELMORA_MESSAGE(SCMD5106Node,
        (Int16, a_itemID),
        (Int32, b_nums))
};

}  // namespace Socket::arena
