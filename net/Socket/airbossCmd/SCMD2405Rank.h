#pragma once
// One ranked player of the world boss.
#include "net/Socket/Message.h"

namespace Socket::airbossCmd {

class SCMD2405Rank : public Message {
public:
    VELMORA_MESSAGE(SCMD2405Rank,
        (int, a_accountId),
        (String, b_name),
        (Int16, c_headId),
        (Int16, d_lev),
        (int, e_gongxun))
};

}  // namespace Socket::airbossCmd
