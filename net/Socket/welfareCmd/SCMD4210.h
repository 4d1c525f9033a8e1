#pragma once
// Activity values by type.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"

namespace Socket::welfareCmd {

class SCMD4210 : public Message {
public:
    VELMORA_COMMAND(4210)
    VELMORA_MESSAGE(SCMD4210,
        (Array<SCMD4210Info>, a_list, proto))
};

}  // namespace Socket::welfareCmd
