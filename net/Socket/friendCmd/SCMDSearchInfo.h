/*
 * Forms the list element of SCMD1804 and declares no command; its field order differs from
 * SCMDFriendVo's, so the two layouts are not interchangeable.
 */
#pragma once
// A player found by name.
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMDSearchInfo : public Message {
public:
    VELMORA_MESSAGE(SCMDSearchInfo,
        (int, a_roleId),
        (Int16, b_headId),
        (String, c_roleName),
        (Int16, d_level),
        (Int32, e_queue),
        (Int8, f_sex),
        (Int8, g_zengSong),
        (Int8, h_lingQu))
};

}  // namespace Socket::friendCmd
