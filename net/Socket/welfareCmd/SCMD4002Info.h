#pragma once
// A ZF id already got.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4002Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4002Info,
        (Int8, a))
};

}  // namespace Socket::welfareCmd
