#pragma once
// A new mail notice.
#include "net/Socket/Message.h"

namespace Socket::mailCmd {

class SCMD1406NewMail : public Message {
public:
    VELMORA_MESSAGE(SCMD1406NewMail,
        (Int32, a_id),
        (String, b_fromName),
        (Int8, c_type),
        (Int8, cz_type),
        (String, d_title))
};

}  // namespace Socket::mailCmd
