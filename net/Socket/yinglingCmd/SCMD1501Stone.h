#pragma once
// A gem inlaid in a hero.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1501Stone : public Message {
public:
    VELMORA_MESSAGE(SCMD1501Stone,
        (Int16, a_stoneId))
};

}  // namespace Socket::yinglingCmd
