#pragma once
// Heroes of a weekly trophy award, by definition id.
#include "net/Socket/Message.h"

namespace Socket::pvpCmd {

class SCMD1906NodeMerc : public Message {
public:
    VELMORA_MESSAGE(SCMD1906NodeMerc,
        (Int16, a_mercCfgId),
        (Int16, b_num))
};

}  // namespace Socket::pvpCmd
