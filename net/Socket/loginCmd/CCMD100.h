#pragma once
// The login. Kept by the login request and sent again, with e_ReConnect set, after a reconnection.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class CCMD100 : public Message {
public:
    VELMORA_REQUEST(100)
    VELMORA_MESSAGE(CCMD100,
        (String, a_Account),
        (Int16, b_serverId, -1),
        (int, c_timeStamp, -1),
        (String, d_SinKey, "key"),
        (Int8, e_ReConnect, 0),
        (String, f_uid),
        (Int16, g_platformId, 0),
        (String, h_mac))
};

}  // namespace Socket::loginCmd
