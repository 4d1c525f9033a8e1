#pragma once
// One block of the cave grid with its events.
#include "net/Socket/Message.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"

namespace Socket::caveCmd {

class SCMD5201Info : public Message {
public:
    VELMORA_MESSAGE(SCMD5201Info,
        (Int16, a_id),
        (Int8, b_state),
        (Array<SCMD5201Event>, c_events, proto),
        (Int16, d_lv))
};

}  // namespace Socket::caveCmd
