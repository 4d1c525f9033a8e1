#pragma once
// Asks which line-up the main page shows (no fields: an empty body).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1562 : public Message {
public:
    VELMORA_REQUEST(1562)
    VELMORA_MESSAGE(CCMD1562)
};

}  // namespace Socket::yinglingCmd
