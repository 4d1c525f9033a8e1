/*
 * Carries one amount as an int; the request numbered 4013 has an empty body.
 */
#pragma once
// Stamina got.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4013 : public Message {
public:
    VELMORA_COMMAND(4013)
    VELMORA_MESSAGE(SCMD4013,
        (int, a_value))
};

}  // namespace Socket::welfareCmd
