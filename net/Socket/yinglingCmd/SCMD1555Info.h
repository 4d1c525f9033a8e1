#pragma once
// One advancement draw: the material type that fills a slot.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1555Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1555Info,
        (Int8, a_id))
};

}  // namespace Socket::yinglingCmd
