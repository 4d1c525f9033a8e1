#pragma once
// An activity window: id, end, shown in the welfare hall, tip badge, start (server seconds).
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD42Activity : public Message {
public:
    VELMORA_COMMAND(4201)
    VELMORA_MESSAGE(SCMD42Activity,
        (Int16, a_id),
        (int, b_endTime),
        (Int8, c_isShow),
        (Int8, d_isShowTips),
        (int, e_prepareTime))
};

}  // namespace Socket::welfareCmd
