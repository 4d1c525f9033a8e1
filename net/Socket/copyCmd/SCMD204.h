#pragma once
// Early hidden-dungeon list (registered, not listened to).
#include "net/Socket/Message.h"
#include "net/Socket/copyCmd/SCMD204Hide.h"

namespace Socket::copyCmd {

class SCMD204 : public Message {
public:
    VELMORA_COMMAND(204)
    VELMORA_MESSAGE(SCMD204,
        (Int8, a_totalPage),
        (Int8, b_currentPage),
        (Array<SCMD204Hide>, c_hideList, proto))
};

}  // namespace Socket::copyCmd
