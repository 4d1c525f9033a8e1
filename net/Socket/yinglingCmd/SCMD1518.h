#pragma once
// The count of unseen new heroes.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1518 : public Message {
public:
    VELMORA_COMMAND(1518)
    VELMORA_MESSAGE(SCMD1518,
        (Int16, a))
};

}  // namespace Socket::yinglingCmd
