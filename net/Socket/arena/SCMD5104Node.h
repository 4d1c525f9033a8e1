/*
 * Describes a record without a command id, the element type of SCMD5104's b_infoList; challenger
 * and challenged each have an id, name and server.
 */
#pragma once
// One arena challenge record.
#include "net/Socket/Message.h"

namespace Socket::arena {

class SCMD5104Node : public Message {
public:
    VELMORA_MESSAGE(SCMD5104Node,
        (Int32, a_challengerID),
        (String, b_challengerName),
        (Int16, c_challengerServerID),
        (Int32, d_challengeID),
        (String, e_challengeName),
        (Int16, f_challengeServerID),
        (Int8, g_isSucc),
        (Int32, h_challengeTime))
};

}  // namespace Socket::arena
