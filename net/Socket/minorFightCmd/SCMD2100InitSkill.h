#pragma once
// A skill of a unit, in slot order (battle units and walk heroes).
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2100InitSkill : public Message {
public:
    VELMORA_MESSAGE(SCMD2100InitSkill,
        (Int16, a_id))
};

}  // namespace Socket::minorFightCmd
