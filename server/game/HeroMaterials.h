#pragma once
// The local game server's answer to the decomposition of heroes (1523): the
// chosen heroes leave the account's hero list; their removal (1502) and the
// list (1500) go back, followed by the materials they gave (1523), which the
// caller puts into the bag first. Only level-1 heroes outside the line-up and
// unlocked may go, as the page offers them.
#include <cstdint>
#include <string>
#include <vector>

namespace Socket::yinglingCmd {
class CCMD1523;
class SCMD1500;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct HeroMaterials {
    // The material every decomposed hero gives one of.
    static constexpr int32_t DECOMPOSE_MATERIAL = 6001;
    static constexpr int32_t FIRST_LEVEL = 1;

    // Nothing (and the reason in `note`) when a chosen hero is unknown, locked,
    // in the line-up or above level 1. The last frame is the materials' answer;
    // `given` is how many materials.
    static std::vector<std::vector<uint8_t>> decompose(Socket::yinglingCmd::SCMD1500& heroes,
                                                       const Socket::yinglingCmd::CCMD1523& request, std::string& note,
                                                       int32_t& given);
};

}  // namespace server::game
