#pragma once
// Collects the prize of a ranking-race entry.
#include "net/Socket/Message.h"

namespace Socket::chongbangCmd {

class CCMD4602 : public Message {
public:
    VELMORA_REQUEST(4602)
    VELMORA_MESSAGE(CCMD4602,
        (Int16, a_id))
};

}  // namespace Socket::chongbangCmd
