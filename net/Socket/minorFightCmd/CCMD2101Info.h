#pragma once
// The skill chosen by one living hero.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class CCMD2101Info : public Message {
public:
    VELMORA_MESSAGE(CCMD2101Info,
        (int, a_role_id),
        (int, b_skill))
};

}  // namespace Socket::minorFightCmd
