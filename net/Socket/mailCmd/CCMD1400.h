#pragma once
// Asks for a page of mail of one type.
#include <cstdint>

#include "net/Socket/Message.h"

namespace Socket::mailCmd {

class CCMD1400 : public Message {
public:
    VELMORA_REQUEST(1400)
    VELMORA_MESSAGE(CCMD1400,
        (Int8, a_type),
        (Int16, b_page))
    CCMD1400(int32_t type, int32_t page) : CCMD1400() {
        a_type = Int8(type);
        b_page = Int16(page);
    }
};

}  // namespace Socket::mailCmd
