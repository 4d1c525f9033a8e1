#pragma once
// Reports a finished outside action: 1 rated the game, 2 and 3 shared.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class CCMD4205 : public Message {
public:
    VELMORA_REQUEST(4205)
    VELMORA_MESSAGE(CCMD4205,
        (Int8, a_type))

    explicit CCMD4205(int32_t type) : CCMD4205() { a_type = Int8(type); }
};

}  // namespace Socket::welfareCmd
