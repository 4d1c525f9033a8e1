#pragma once
// The number of unread mails.
#include "net/Socket/Message.h"

namespace Socket::mailCmd {

class SCMD1407 : public Message {
public:
    VELMORA_COMMAND(1407)
    VELMORA_MESSAGE(SCMD1407,
        (Int16, a_unReadNum))
};

}  // namespace Socket::mailCmd
