#pragma once
// Composes from fragments or materials.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1215 : public Message {
public:
    VELMORA_REQUEST(1215)
    VELMORA_MESSAGE(CCMD1215,
        (Int16, a_id),
        (Int16, b_num))
};

}  // namespace Socket::itemCmd
