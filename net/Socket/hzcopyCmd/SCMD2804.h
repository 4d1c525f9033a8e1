#pragma once
// A floor lord of the emblem tower; also an element of the list of all lords.
#include "net/Socket/Message.h"

namespace Socket::hzcopyCmd {

class SCMD2804 : public Message {
public:
    VELMORA_COMMAND(2804)
    VELMORA_MESSAGE(SCMD2804,
        (Int16, a_leiZhuId),
        (Int8, b_hasHold),
        (Int16, c_icon),
        (String, d_name),
        (Int32, e_accountId))
};

}  // namespace Socket::hzcopyCmd
