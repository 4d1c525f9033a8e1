#pragma once
// System notice: type 3 is the closing notice (c_other: seconds left), others go to the notice bar.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class SCMD4300 : public Message {
public:
    VELMORA_COMMAND(4300)
    VELMORA_MESSAGE(SCMD4300,
        (Int8, a_type),
        (String, b_Content),
        (String, c_other))
};

}  // namespace Socket::sysCmd
