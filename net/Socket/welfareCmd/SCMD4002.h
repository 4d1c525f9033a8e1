#pragma once
// The ZF state: times, turn and the ids already got.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4002Info.h"

namespace Socket::welfareCmd {

class SCMD4002 : public Message {
public:
    VELMORA_COMMAND(4002)
    VELMORA_MESSAGE(SCMD4002,
        (Int8, a_time),
        (Int8, b_turn),
        (Array<SCMD4002Info>, c_ids, classProto))
};

}  // namespace Socket::welfareCmd
