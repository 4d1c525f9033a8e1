#pragma once
// Opening-battle switch (registered, not listened to).
#include "net/Socket/Message.h"

namespace Socket::falseBattleCmd {

class SCMD110 : public Message {
public:
    VELMORA_COMMAND(110)
    VELMORA_MESSAGE(SCMD110,
        (Int8, a_isPlayBattle))
};

}  // namespace Socket::falseBattleCmd
