#pragma once
// One advancement slot of a hero: the material type it holds.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1501Advan : public Message {
public:
    VELMORA_MESSAGE(SCMD1501Advan,
        (Int8, a_value))
};

}  // namespace Socket::yinglingCmd
