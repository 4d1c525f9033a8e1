#pragma once
// One awakening of a hero with its skills; also the element of SCMD1561, and built by
// the feature for an awakening the server has not listed.
#include "net/Socket/Message.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"

namespace Socket::vocationAwake {

class SCMD1560 : public Message {
public:
    VELMORA_COMMAND(1560)
    VELMORA_MESSAGE(SCMD1560,
        (Int32, b_merId),
        (Int8, a_awakeId),
        (Array<SCMD1560Info>, c_vocationList, proto))
};

}  // namespace Socket::vocationAwake
