#pragma once
// Arena challenge records, to append or to replace the kept ones.
#include "net/Socket/Message.h"
#include "net/Socket/arena/SCMD5104Node.h"

namespace Socket::arena {

class SCMD5104 : public Message {
public:
    VELMORA_COMMAND(5104)
    VELMORA_MESSAGE(SCMD5104,
        (Int8, a_type),
        (Array<SCMD5104Node>, b_infoList, proto))
};

}  // namespace Socket::arena
