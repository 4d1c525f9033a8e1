#pragma once
// The plunder battle reports.
#include "net/Socket/Message.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"

namespace Socket::pvpCmd {

class SCMD1904 : public Message {
public:
    VELMORA_COMMAND(1904)
    VELMORA_MESSAGE(SCMD1904,
        (Array<SCMD1904Node>, a_reportList, proto))
};

}  // namespace Socket::pvpCmd
