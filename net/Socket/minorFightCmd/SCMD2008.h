/*
 * Carries one page of dungeon entries, each a SCMD2008Node, together with the page count and the
 * current page.
 */
#pragma once
// The hidden dungeons.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2008Node.h"

namespace Socket::minorFightCmd {

class SCMD2008 : public Message {
public:
    VELMORA_COMMAND(2008)
    VELMORA_MESSAGE(SCMD2008,
        (Int8, a_totalPage),
        (Int8, b_currentPage),
        (Array<SCMD2008Node>, c_hideList, proto))
};

}  // namespace Socket::minorFightCmd
