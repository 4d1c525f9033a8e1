#pragma once
// Calls a hero back from a village dungeon.
#include "net/Socket/MercId.h"
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class CCMD5002 : public Message {
public:
    VELMORA_REQUEST(5002)
    VELMORA_MESSAGE(CCMD5002,
        (Int16, a_dun),
        (Int16, b_id))

    // Sets the hero; false, with a log line, for an id beyond the 16 bits the
    // message carries (b_id is then left as it was).
    bool setMercId(MercId id) {
        auto wire = mercIdToInt16(id, "CCMD5002.b_id");
        if (wire) b_id = *wire;
        return wire.has_value();
    }
};

}  // namespace Socket::villageCmd
