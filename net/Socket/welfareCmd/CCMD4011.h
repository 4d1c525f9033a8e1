#pragma once
// Redeems a code typed in one of the two code boxes (a_type 1 or 2).
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class CCMD4011 : public Message {
public:
    VELMORA_REQUEST(4011)
    VELMORA_MESSAGE(CCMD4011,
        (Int8, a_type),
        (String, b_str))
};

}  // namespace Socket::welfareCmd
