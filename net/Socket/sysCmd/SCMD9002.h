#pragma once
// An error or notice code with a server text; every handler of 9002 gets every code.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class SCMD9002 : public Message {
public:
    static constexpr int32_t ERROR_LOGIN_OTHERPLACE = 115;  // logged in elsewhere
    static constexpr int32_t ERROR_LOGIN_FAIL = 120;        // login refused
    VELMORA_MESSAGE(SCMD9002,
        (Int16, a_ErrCode),
        (String, b_Content))
};

}  // namespace Socket::sysCmd
