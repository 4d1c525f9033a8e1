#pragma once
// The line-up chosen for the main page.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1562 : public Message {
public:
    VELMORA_COMMAND(1562)
    VELMORA_MESSAGE(SCMD1562,
        (Int8, a_zhengrongId))
};

}  // namespace Socket::yinglingCmd
