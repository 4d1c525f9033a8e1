#pragma once
// Buys market goods, with the digest of the goods list the client holds.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1211 : public Message {
public:
    VELMORA_REQUEST(1211)
    VELMORA_MESSAGE(CCMD1211,
        (String, a_MD5),
        (Int16, b_index),
        (Int8, c_num))
};

}  // namespace Socket::itemCmd
