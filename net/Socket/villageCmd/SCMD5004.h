#pragma once
// How many heroes may explore the village dungeons at once.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class SCMD5004 : public Message {
public:
    VELMORA_COMMAND(5004)
    VELMORA_MESSAGE(SCMD5004,
        (Int16, a_num))
};

}  // namespace Socket::villageCmd
