#pragma once
// State of the dungeon being entered: exploration flags, opened boxes, action points
// and team anger.
#include <string>

#include "net/Socket/Message.h"
#include "net/Socket/copyCmd/SCMD203ExplorationState.h"
#include "net/Socket/minorFightCmd/SCMD2002BoxNode.h"

namespace Socket::minorFightCmd {

class SCMD2002 : public Message {
public:
    // The exploration flags as '0' and '1', eight per element, most significant bit
    // first. Not a field: the server sends nothing for it.
    std::string searchState() const { return copyCmd::SCMD203ExplorationState::flagsText(b_smallMapExplorationState); }
    VELMORA_COMMAND(2002)
    VELMORA_MESSAGE(SCMD2002,
        (Int16, a_copyId),
        (Array<copyCmd::SCMD203ExplorationState>, b_smallMapExplorationState, proto),
        (Array<SCMD2002BoxNode>, c_boxList, proto),
        (Int16, d_actionPower),
        (Int16, e_maxAnger),
        (Int16, f_startAnger))
};

}  // namespace Socket::minorFightCmd
