#pragma once
// A robbery battle may start: the scene and the report to ask for afterwards.
#include "net/Socket/Message.h"

namespace Socket::pvpCmd {

class SCMD1902 : public Message {
public:
    VELMORA_COMMAND(1902)
    VELMORA_MESSAGE(SCMD1902,
        (Int16, a_sceneId),
        (int, b_reportId))
};

}  // namespace Socket::pvpCmd
