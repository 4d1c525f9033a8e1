#pragma once
// Chooses the line-up for the main page.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1563 : public Message {
public:
    VELMORA_REQUEST(1563)
    VELMORA_MESSAGE(CCMD1563,
        (Int8, a_zhengrongId))
};

}  // namespace Socket::yinglingCmd
