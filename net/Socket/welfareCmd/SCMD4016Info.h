#pragma once
// A draw pool slot hit and how often.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4016Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4016Info,
        (Int8, a_id),
        (Int8, b_times))
};

}  // namespace Socket::welfareCmd
