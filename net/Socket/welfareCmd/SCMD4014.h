#pragma once
// The items of a draw pool.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4014Info.h"

namespace Socket::welfareCmd {

class SCMD4014 : public Message {
public:
    VELMORA_COMMAND(4014)
    VELMORA_MESSAGE(SCMD4014,
        (Int8, a_type),
        (Array<SCMD4014Info>, b_list, proto))
};

}  // namespace Socket::welfareCmd
