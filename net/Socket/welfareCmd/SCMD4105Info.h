#pragma once
// A recharge award: id, activity, item, amount.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4105Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4105Info,
        (Int8, a_id),
        (Int16, b_hd_id),
        (Int16, c_cfg),
        (Int16, d_num))
};

}  // namespace Socket::welfareCmd
