#pragma once
// The diamond draw state.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4006 : public Message {
public:
    VELMORA_COMMAND(4006)
    VELMORA_MESSAGE(SCMD4006,
        (Int8, a_times),
        (int, b_num))
};

}  // namespace Socket::welfareCmd
