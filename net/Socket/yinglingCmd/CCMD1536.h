#pragma once
// Raises one talent skill of a hero.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1536 : public Message {
public:
    VELMORA_REQUEST(1536)
    VELMORA_MESSAGE(CCMD1536,
        (Int32, a_mercId),
        (Int8, b_autoBuy),
        (Int8, c_mustSucess),
        (Int16, d_skillId))
};

}  // namespace Socket::yinglingCmd
