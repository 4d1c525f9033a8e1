#pragma once
// The special dungeon of one area.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2012YCInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD2012YCInfo,
        (Int16, a_areaId),
        (int, b_copyId),
        (Int16, c_copyLev),
        (Int8, d_status))
};

}  // namespace Socket::minorFightCmd
