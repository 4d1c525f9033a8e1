#pragma once
// One hero codex entry; alone, a changed or added entry.
#include "net/Socket/Message.h"

namespace Socket::tujian {

class SCMD3001 : public Message {
public:
    VELMORA_COMMAND(3001)
    VELMORA_MESSAGE(SCMD3001,
        (Int16, a_id),
        (Int8, b_type),
        (Int8, c_work),
        (Int8, d_state),
        (Int16, e_index))
};

}  // namespace Socket::tujian
