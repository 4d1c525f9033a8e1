#pragma once
// A hero or item won, with its count (the result window also builds it for gold
// and crystals).
#include "net/Socket/Message.h"
#include "platform/runtime/lang/Value.h"

namespace Socket::minorFightCmd {

class SCMD2003AwardGet : public Message {
public:
    // A plain record {"id": a_cfgId, "num": b_num}.
    runtime::Value getObject() const;
    VELMORA_MESSAGE(SCMD2003AwardGet,
        (Int16, a_cfgId),
        (int, b_num))
};

}  // namespace Socket::minorFightCmd
