#pragma once
// A diamond amount and a money amount.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4207 : public Message {
public:
    VELMORA_COMMAND(4207)
    VELMORA_MESSAGE(SCMD4207,
        (Int32, a_diamond),
        (Int32, b_money))
};

}  // namespace Socket::welfareCmd
