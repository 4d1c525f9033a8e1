#pragma once
// Early dungeon rewards (registered, not listened to). f_MerceList reads eight bytes
// per element (size, then value) and writes two.
#include "net/Socket/Message.h"
#include "net/Socket/copyCmd/SCMD207_Good.h"

namespace Socket::copyCmd {

class SCMD207 : public Message {
public:
    VELMORA_COMMAND(207)
    VELMORA_MESSAGE(SCMD207,
        (Int16, a_CopyId),
        (Int32, b_GoldCoin),
        (Int32, c_Wood),
        (Int32, d_Exp),
        (Array<SCMD207_Good>, e_GoodList, proto),
        (Array<Int16>, f_MerceList, proto),
        (Int16, g_HiddenCopyId),
        (Int8, h_DiscoveryRate))
};

}  // namespace Socket::copyCmd
