#pragma once
// Device information, sent after an accepted login or role creation.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class CCMD101 : public Message {
public:
    VELMORA_REQUEST(101)
    VELMORA_MESSAGE(CCMD101,
        (String, a_mobileSys, ""),
        (String, b_ver, ""),
        (String, c_deviceName, ""),
        (String, d_deviceType, ""),
        (String, e_screen, ""),
        (String, f_operator, ""),
        (String, g_netModel, ""),
        (Int8, h_bindPhone, 0),
        (String, i_deviceId, ""))
};

}  // namespace Socket::loginCmd
