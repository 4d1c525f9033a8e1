#pragma once
// The player's guild state: guild (0: none), post, lent heroes both ways, the call-for-help cool-down, contribution
// points, whether donated today.
#include <string>

#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfo.h"
#include "net/Socket/guildCmd/SCMD1100HelpInfo.h"

namespace Socket::guildCmd {

class SCMD1100 : public Message {
public:
    VELMORA_COMMAND(1100)
    VELMORA_MESSAGE(SCMD1100,
        (Int16, a_guildId),
        (String, b_guildName),
        (Int8, c_position),
        (Int16, d_bHelpNum),
        (Int16, e_helpNum),
        (Array<SCMD1100BHelpInfo>, f_bHelpInfo, proto),
        (Array<SCMD1100HelpInfo>, g_helpInfo, proto),
        (int, h_callTime),
        (Int32, i_myDevote),
        (Int8, j_hasBuildGuild))

    // The call-for-help cool-down as the help views show it: text 1628 with the time
    // left while h_callTime lies ahead of the server clock, else text 1629.
    std::string timeStr() const;
};

}  // namespace Socket::guildCmd
