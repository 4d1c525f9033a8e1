#pragma once
// An item and its count from a decomposition.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1523Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1523Info,
        (Int16, a_id),
        (int, b_num))
};

}  // namespace Socket::yinglingCmd
