#pragma once
// A VIP gift pack and its contents.
#include "net/Socket/Message.h"
#include "net/Socket/vipCmd/SCMD501PageGoods.h"

namespace Socket::vipCmd {

class SCMDVIPAWARD : public Message {
public:
    VELMORA_MESSAGE(SCMDVIPAWARD,
        (int, a_id),
        (int, b_price),
        (int, c_highPrice),
        (Int8, d_lev),
        (Int8, e_hasBuy),
        (Array<SCMD501PageGoods>, e_pageGoods, proto))
};

}  // namespace Socket::vipCmd
