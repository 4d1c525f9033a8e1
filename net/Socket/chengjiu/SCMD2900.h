#pragma once
// All achievements with the total and reached counts.
#include "net/Socket/Message.h"
#include "net/Socket/chengjiu/SCMD2902.h"

namespace Socket::chengjiu {

class SCMD2900 : public Message {
public:
    VELMORA_COMMAND(2900)
    VELMORA_MESSAGE(SCMD2900,
        (Int16, a_totalCount),
        (Int16, b_currCount),
        (Array<SCMD2902>, c_list, proto))
};

}  // namespace Socket::chengjiu
