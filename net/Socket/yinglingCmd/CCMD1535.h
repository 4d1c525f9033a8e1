#pragma once
// Two heroes of the bonds window exchange places.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1535 : public Message {
public:
    VELMORA_REQUEST(1535)
    VELMORA_MESSAGE(CCMD1535,
        (int, a_id),
        (int, b_id))
};

}  // namespace Socket::yinglingCmd
