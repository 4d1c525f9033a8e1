#pragma once
// A value of an activity type.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4210Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4210Info,
        (Int8, a_type),
        (Int16, b_value))
};

}  // namespace Socket::welfareCmd
