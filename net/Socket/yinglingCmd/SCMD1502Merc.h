#pragma once
// A hero id (removed heroes; the item and treasure requests carry it too).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1502Merc : public Message {
public:
    VELMORA_MESSAGE(SCMD1502Merc,
        (uint, a_mercId))
};

}  // namespace Socket::yinglingCmd
