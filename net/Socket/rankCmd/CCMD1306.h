#pragma once
// Asks for the activity ranking of a type.
#include "net/Socket/Message.h"

namespace Socket::rankCmd {

class CCMD1306 : public Message {
public:
    VELMORA_REQUEST(1306)
    VELMORA_MESSAGE(CCMD1306,
        (Int16, a_type))
};

}  // namespace Socket::rankCmd
