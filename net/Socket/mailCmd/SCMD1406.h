#pragma once
// New mail notices.
#include "net/Socket/Message.h"
#include "net/Socket/mailCmd/SCMD1406NewMail.h"

namespace Socket::mailCmd {

class SCMD1406 : public Message {
public:
    VELMORA_COMMAND(1406)
    VELMORA_MESSAGE(SCMD1406,
        (Array<SCMD1406NewMail>, mailList, proto))
};

}  // namespace Socket::mailCmd
