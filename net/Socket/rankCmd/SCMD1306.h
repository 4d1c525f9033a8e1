#pragma once
// The activity ranking of a type and whether its reward was taken.
#include "net/Socket/Message.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"

namespace Socket::rankCmd {

class SCMD1306 : public Message {
public:
    VELMORA_COMMAND(1306)
    VELMORA_MESSAGE(SCMD1306,
        (Int16, a_type),
        (Int8, b_hasGetReward),
        (Array<SCMD1306Node>, c_rankList, proto))

    bool hasGetReward() const { return !b_hasGetReward.isNull() && b_hasGetReward->value == 1; }
};

}  // namespace Socket::rankCmd
