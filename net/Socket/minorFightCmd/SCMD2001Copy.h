#pragma once
// One dungeon reached: its exploration (read unsigned) and its hidden dungeon.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2001Copy : public Message {
public:
    VELMORA_MESSAGE(SCMD2001Copy,
        (Int16, a_copyId),
        (Int8, b_explorationStatus),
        (Int8, c_hideExplorationRate),
        (Int8, d_isHideOpen))
};

}  // namespace Socket::minorFightCmd
