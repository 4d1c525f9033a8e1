#pragma once
// The breakthrough and job change answers of the local game server, which
// change the account's heroes for the run: a breakthrough takes its fodder and
// raises the hero's breakthrough count by one; a job change gives the hero the
// asked config.
#include <cstdint>
#include <string>
#include <vector>

namespace Socket::yinglingCmd {
class CCMD1517;
class CCMD1564;
class SCMD1500;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct HeroGrowth {
    // Breakthrough results: refused, done.
    static constexpr int32_t REFUSED = 0;
    static constexpr int32_t DONE = 1;
    static constexpr int32_t MAX_BREAKTHROUGHS = 127;

    // The removed fodder (1502), the hero list (1500) and the result (1517); a
    // refusal (an unknown hero, no fodder of the account, the count at its
    // bound) gives the result alone. `note` gets a line for the log.
    static std::vector<std::vector<uint8_t>> breakthrough(Socket::yinglingCmd::SCMD1500& heroes,
                                                          const Socket::yinglingCmd::CCMD1517& request,
                                                          std::string& note);
    // The hero list (1500) and the change (1564); nothing for an unknown hero or
    // a config outside 1 to 32767.
    static std::vector<std::vector<uint8_t>> jobChange(Socket::yinglingCmd::SCMD1500& heroes,
                                                       const Socket::yinglingCmd::CCMD1564& request, std::string& note);
};

}  // namespace server::game
