#pragma once
// The result of alchemy, one entry per try.
#include "net/Socket/Message.h"
#include "net/Socket/lianji/SCMD2701BaoJiInfo.h"

namespace Socket::lianji {

class SCMD2701 : public Message {
public:
    VELMORA_COMMAND(2701)
    VELMORA_MESSAGE(SCMD2701,
        (int, a_gold),
        (Int8, b_type),
        (Array<SCMD2701BaoJiInfo>, c_baoji, proto))
};

}  // namespace Socket::lianji
