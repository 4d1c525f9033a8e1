#pragma once
// Early dungeon list (registered, not listened to).
#include "net/Socket/Message.h"
#include "net/Socket/copyCmd/SCMD201Copy.h"

namespace Socket::copyCmd {

class SCMD201 : public Message {
public:
    VELMORA_COMMAND(201)
    VELMORA_MESSAGE(SCMD201,
        (Array<SCMD201Copy>, a_copyList, proto))
};

}  // namespace Socket::copyCmd
