#pragma once
// One item of a VIP gift pack.
#include "net/Socket/Message.h"

namespace Socket::vipCmd {

class SCMD501PageGoods : public Message {
public:
    VELMORA_MESSAGE(SCMD501PageGoods,
        (int, a_id),
        (int, b_num))
};

}  // namespace Socket::vipCmd
