#pragma once
// Challenges the gem tower's current bout with the chosen heroes.
#include <memory>
#include <vector>

#include "net/Socket/MercId.h"
#include "net/Socket/Message.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"

namespace Socket::gemcopyCmd {

class CCMD2301 : public Message {
public:
    VELMORA_REQUEST(2301)
    VELMORA_MESSAGE(CCMD2301,
        (Array<SCMD2300Merc>, a_mercs, proto))

    // Puts the chosen heroes in place of the template element; each travels as a
    // 4-byte id.
    void setMercs(const std::vector<MercId>& ids) {
        a_mercs.clear();
        for (MercId id : ids) {
            auto merc = std::make_shared<SCMD2300Merc>();
            merc->a_mercId = static_cast<int32_t>(id);
            a_mercs.push_back(std::move(merc));
        }
    }
};

}  // namespace Socket::gemcopyCmd
