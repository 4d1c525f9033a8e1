#pragma once
// Asks for new enemies of one hero hall difficulty.
#include "net/Socket/Message.h"

namespace Socket::ylhouse {

class CCMD4902 : public Message {
public:
    VELMORA_REQUEST(4902)
    VELMORA_MESSAGE(CCMD4902,
        (Int8, a_type))
};

}  // namespace Socket::ylhouse
