#pragma once
// Result of a composition from fragments.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1215 : public Message {
public:
    VELMORA_COMMAND(1215)
    VELMORA_MESSAGE(SCMD1215,
        (Int8, is_success))
};

}  // namespace Socket::itemCmd
