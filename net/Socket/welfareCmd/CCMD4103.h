#pragma once
// Takes the reward of a level of a running reward kind (2 recharge, 3 consumption).
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class CCMD4103 : public Message {
public:
    VELMORA_REQUEST(4103)
    VELMORA_MESSAGE(CCMD4103,
        (Int8, a_type),
        (Int16, b_lev))
};

}  // namespace Socket::welfareCmd
