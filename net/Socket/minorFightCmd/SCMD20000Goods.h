#pragma once
// An item of a walk event.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD20000Goods : public Message {
public:
    VELMORA_MESSAGE(SCMD20000Goods,
        (Int16, a_goodsCfgId),
        (Int8, b_num))
};

}  // namespace Socket::minorFightCmd
