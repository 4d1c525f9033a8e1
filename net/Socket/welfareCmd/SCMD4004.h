/*
 * Carries an array of WelfareInfo, the same record that command 4001 carries singly.
 */
#pragma once
// The SW entries.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"

namespace Socket::welfareCmd {

class SCMD4004 : public Message {
public:
    VELMORA_COMMAND(4004)
    VELMORA_MESSAGE(SCMD4004,
        (Array<WelfareInfo>, a, proto))
};

}  // namespace Socket::welfareCmd
