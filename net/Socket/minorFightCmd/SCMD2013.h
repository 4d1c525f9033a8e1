#pragma once
// Runs left per dungeon and the price of more.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2013Info.h"

namespace Socket::minorFightCmd {

class SCMD2013 : public Message {
public:
    VELMORA_COMMAND(2013)
    VELMORA_MESSAGE(SCMD2013,
        (int, a_diamond),
        (Int8, b_add_tiems),
        (Int8, c_tiems),
        (Array<SCMD2013Info>, d_list, classProto))
};

}  // namespace Socket::minorFightCmd
