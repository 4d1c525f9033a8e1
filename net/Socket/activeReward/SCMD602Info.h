#pragma once
// A point chest: points needed, chest item, amount, status.
#include "net/Socket/Message.h"

namespace Socket::activeReward {

class SCMD602Info : public Message {
public:
    VELMORA_MESSAGE(SCMD602Info,
        (Int8, a_needPoints),
        (Int16, b_bagId),
        (Int8, b_goodsNum),
        (Int8, c_bagStatus))
};

}  // namespace Socket::activeReward
