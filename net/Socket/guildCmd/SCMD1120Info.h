/*
 * Describes one guild as an element of SCMD1120.a_list, and so has no command number of its own.
 */
#pragma once
// One guild of the search list.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1120Info : public Message {
public:
    // The digits in d0/d1 and g0/g1 keep two fields that share a letter in a fixed order.
    VELMORA_MESSAGE(SCMD1120Info,
        (Int16, a_guildId),
        (uint, b_bangzhuId),
        (String, c_bangzhuName),
        (String, d0_guildName),
        (String, d1_guildContent),
        (Int8, e_guildIcon),
        (uint, f_guildHonor),
        (uint, g0_guildTotal),
        (Int16, g1_rank),
        (Int8, h_member),
        (Int8, i_memberTotal))
};

}  // namespace Socket::guildCmd
