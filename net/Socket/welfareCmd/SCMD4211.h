/*
 * Shares its number with the field-less CCMD4211; its nodes hold an id and two times, without
 * SCMD42Activity's show flags.
 */
#pragma once
// The day's activity windows.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4211Node.h"

namespace Socket::welfareCmd {

class SCMD4211 : public Message {
public:
    VELMORA_COMMAND(4211)
    VELMORA_MESSAGE(SCMD4211,
        (Array<SCMD4211Node>, a_infoList, proto))
};

}  // namespace Socket::welfareCmd
