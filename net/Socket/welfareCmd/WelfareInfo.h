#pragma once
// A welfare reward entry: id, progress, state.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class WelfareInfo : public Message {
public:
    VELMORA_COMMAND(4001)
    VELMORA_MESSAGE(WelfareInfo,
        (Int16, a_id),
        (Int8, b_process),
        (Int8, c_state))
};

}  // namespace Socket::welfareCmd
