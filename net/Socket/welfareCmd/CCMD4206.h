#pragma once
// Asks whether the account has rated the game.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class CCMD4206 : public Message {
public:
    VELMORA_REQUEST(4206)
    VELMORA_MESSAGE(CCMD4206,
        (Int8, flag, 0))
};

}  // namespace Socket::welfareCmd
