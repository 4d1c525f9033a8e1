#pragma once
// An activity window of the day, server seconds.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4211Node : public Message {
public:
    VELMORA_MESSAGE(SCMD4211Node,
        (Int16, a_id),
        (Int32, b_beginTime),
        (Int32, c_endTime))
};

}  // namespace Socket::welfareCmd
