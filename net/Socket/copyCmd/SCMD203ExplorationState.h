#pragma once
// Eight exploration flags of a dungeon's small maps, most significant bit first
// (also in SCMD2002).
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD203ExplorationState : public Message {
public:
    // The flags of `states` in order as '0' and '1', eight per element. An element
    // never filled (the template left by a body that ended early) adds nothing.
    static std::string flagsText(const std::vector<std::shared_ptr<SCMD203ExplorationState>>& states);
    VELMORA_MESSAGE(SCMD203ExplorationState,
        (Int8, a_state))
};

}  // namespace Socket::copyCmd
