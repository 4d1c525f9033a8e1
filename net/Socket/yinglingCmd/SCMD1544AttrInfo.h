#pragma once
// Level of one talent attribute.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1544AttrInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD1544AttrInfo,
        (Int8, a_attrIndex),
        (Int8, b_attrLevel))
};

}  // namespace Socket::yinglingCmd
