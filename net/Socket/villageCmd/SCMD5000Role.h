#pragma once
// One hero exploring a village dungeon.
#include "net/Socket/MercId.h"
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class SCMD5000Role : public Message {
public:
    VELMORA_MESSAGE(SCMD5000Role,
        (Int16, a_id))

    // The hero, as the hero store keys it.
    MercId mercId() const { return mercIdOf(*a_id); }
};

}  // namespace Socket::villageCmd
