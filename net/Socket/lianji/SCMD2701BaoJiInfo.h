#pragma once
// One alchemy try: its experience and grade.
#include "net/Socket/Message.h"

namespace Socket::lianji {

class SCMD2701BaoJiInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD2701BaoJiInfo,
        (Int16, a_exp),
        (Int8, b_baoji))
};

}  // namespace Socket::lianji
