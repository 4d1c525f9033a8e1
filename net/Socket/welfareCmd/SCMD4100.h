/*
 * Carries the boxes as SCMD4100Info records, whose a_id is an int like the id in SCMD4101.
 */
#pragma once
// All award boxes.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"

namespace Socket::welfareCmd {

class SCMD4100 : public Message {
public:
    VELMORA_COMMAND(4100)
    VELMORA_MESSAGE(SCMD4100,
        (Array<SCMD4100Info>, a, proto))
};

}  // namespace Socket::welfareCmd
