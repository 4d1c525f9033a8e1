#pragma once
// Blocks of the cave grid.
#include "net/Socket/Message.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"

namespace Socket::caveCmd {

class SCMD5201 : public Message {
public:
    VELMORA_COMMAND(5201)
    VELMORA_MESSAGE(SCMD5201,
        (Array<SCMD5201Info>, a_list, proto))
};

}  // namespace Socket::caveCmd
