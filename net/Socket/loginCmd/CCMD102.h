#pragma once
// Creates the role.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class CCMD102 : public Message {
public:
    VELMORA_REQUEST(102)
    VELMORA_MESSAGE(CCMD102,
        (Int16, a_serverId),
        (String, b_userName),
        (Int8, c_sex),
        (String, d_invite),
        (String, e_mobileSys, ""),
        (String, f_ver, ""),
        (String, g_deviceName, ""),
        (String, h_deviceType, ""),
        (String, i_screen, ""),
        (String, j_operator, ""),
        (String, k_netModel, ""),
        (Int16, l_platformID, 0),
        (Int16, m_role_cfg, 0))
};

}  // namespace Socket::loginCmd
