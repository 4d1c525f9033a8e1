#pragma once
// One thing a summon gave: a hero (type 1) or an item.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1514Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1514Info,
        (Int8, a_type),
        (Int16, b_cfgId),
        (int, c_num),
        (Int8, d_flag))
};

}  // namespace Socket::yinglingCmd
