#pragma once
// A page of mail of one type.
#include "net/Socket/Message.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"

namespace Socket::mailCmd {

class SCMD1400 : public Message {
public:
    VELMORA_COMMAND(1400)
    VELMORA_MESSAGE(SCMD1400,
        (Int16, a_cPage),
        (Int8, b_type),
        (Array<SCMD1400Mail>, c_mails, proto))
};

}  // namespace Socket::mailCmd
