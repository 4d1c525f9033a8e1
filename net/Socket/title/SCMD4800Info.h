#pragma once
// A title of the player.
#include "net/Socket/Message.h"

namespace Socket::title {

class SCMD4800Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4800Info,
        (Int8, a_titleType),
        (Int16, b_titleId))
};

}  // namespace Socket::title
