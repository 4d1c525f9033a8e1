/*
 * Command 5021 lists removals by a_id alone, whereas SCMD5020 carries full building records for
 * additions and changes.
 */
#pragma once
// Village buildings removed.
#include "net/Socket/Message.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"

namespace Socket::villageCmd {

class SCMD5021 : public Message {
public:
    VELMORA_COMMAND(5021)
    VELMORA_MESSAGE(SCMD5021,
        (Array<SCMD5021Info>, a_list, proto))
};

}  // namespace Socket::villageCmd
