#pragma once
// Changed achievements and the reached count.
#include "net/Socket/Message.h"
#include "net/Socket/chengjiu/SCMD2902.h"

namespace Socket::chengjiu {

class SCMD2901 : public Message {
public:
    VELMORA_COMMAND(2901)
    VELMORA_MESSAGE(SCMD2901,
        (Int16, a_currCount),
        (Array<SCMD2902>, b_list, proto))
};

}  // namespace Socket::chengjiu
