#pragma once
// Shows the title box of the main page.
#include "net/Socket/Message.h"

namespace Socket::title {

class SCMD4801 : public Message {
public:
    VELMORA_COMMAND(4801)
    VELMORA_MESSAGE(SCMD4801)
};

}  // namespace Socket::title
