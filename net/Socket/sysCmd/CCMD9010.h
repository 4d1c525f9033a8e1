#pragma once
// Bug report: type 0, the text, a telephone and a messenger number as typed; no reply.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class CCMD9010 : public Message {
public:
    VELMORA_REQUEST(9010)
    VELMORA_MESSAGE(CCMD9010,
        (Int8, a_type),
        (String, b_content),
        (String, c_tel),
        (String, d_qq))
};

}  // namespace Socket::sysCmd
