/*
 * Entry of SCMD1306's c_rankList; b_userId and g_specialVal are Int32, where SCMD1305Node declares
 * its account id and points as plain int.
 */
#pragma once
// An activity ranking entry.
#include "net/Socket/Message.h"

namespace Socket::rankCmd {

class SCMD1306Node : public Message {
public:
    VELMORA_MESSAGE(SCMD1306Node,
        (Int16, a_rank),
        (Int32, b_userId),
        (String, c_userName),
        (String, d_guildName),
        (Int16, e_userLv),
        (Int16, f_headPicID),
        (Int32, g_specialVal))
};

}  // namespace Socket::rankCmd
