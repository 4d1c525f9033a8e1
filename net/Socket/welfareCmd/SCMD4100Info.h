#pragma once
// An award box: id, kind, item, amount and where it comes from.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4100Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4100Info,
        (int, a_id),
        (Int8, b_type),
        (Int16, c_cfgId),
        (int, d_num),
        (String, e_from))
};

}  // namespace Socket::welfareCmd
