#pragma once
// An error or notice code with a server text; every handler of 9002 gets every code.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class SCMD9002 : public Message {
public:
    static constexpr int32_t ERROR_LOGIN_OTHERPLACE = 115;  // logged in elsewhere
    static constexpr int32_t ERROR_LOGIN_FAIL = 120;        // login refused
    // Made by the client, never sent by the server: a request that spends money
    // or goods got no answer before the connection was lost and is not sent
    // again (the server may have carried it out).
    static constexpr int32_t ERROR_NOT_RESENT = -1;
    VELMORA_COMMAND(9002)
    VELMORA_MESSAGE(SCMD9002,
        (Int16, a_ErrCode),
        (String, b_Content))
};

}  // namespace Socket::sysCmd
