#pragma once
// A level already taken.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4102GetLev : public Message {
public:
    VELMORA_MESSAGE(SCMD4102GetLev,
        (Int16, a_lev))
};

}  // namespace Socket::welfareCmd
