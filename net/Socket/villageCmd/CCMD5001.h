#pragma once
// Sends a hero into a village dungeon.
#include "net/Socket/MercId.h"
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class CCMD5001 : public Message {
public:
    VELMORA_REQUEST(5001)
    VELMORA_MESSAGE(CCMD5001,
        (Int16, a_dun),
        (Int16, b_id))

    // Sets the hero; false, with a log line, for an id beyond the 16 bits the
    // message carries (b_id is then left as it was).
    bool setMercId(MercId id) {
        auto wire = mercIdToInt16(id, "CCMD5001.b_id");
        if (wire) b_id = *wire;
        return wire.has_value();
    }
};

}  // namespace Socket::villageCmd
