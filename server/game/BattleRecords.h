#pragma once
// The battle record answer of the local game server, which depends on the
// request: the record of the asked kind (automatic battle or hand battle) whose
// id is asked for, else the first of that kind under the asked id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::minorFightCmd {
class CCMD2100;
class SCMD2100;
}  // namespace Socket::minorFightCmd

namespace server::game {

struct BattleRecords {
    // The data's record the request asks for (see above), or null.
    static std::shared_ptr<Socket::minorFightCmd::SCMD2100> choose(
        const std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2100>>& records,
        const Socket::minorFightCmd::CCMD2100& request);
    // The frames to send (none when the data hold no record of the kind); `note`
    // gets a line for the log.
    static std::vector<std::vector<uint8_t>> answer(
        const std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2100>>& records,
        const Socket::minorFightCmd::CCMD2100& request, std::string& note);
};

}  // namespace server::game
