#pragma once
// The recharge award list.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4105Info.h"

namespace Socket::welfareCmd {

class SCMD4105 : public Message {
public:
    VELMORA_COMMAND(4105)
    VELMORA_MESSAGE(SCMD4105,
        (Array<SCMD4105Info>, a_list, proto))
};

}  // namespace Socket::welfareCmd
