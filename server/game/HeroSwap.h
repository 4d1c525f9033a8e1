#pragma once
// The local game server's answers to the bonds window's swap (1535) and the
// details window's lock (1548), which depend on the request: the account's
// hero list for the run changes and goes back whole (1500).
#include <cstdint>
#include <string>
#include <vector>

namespace Socket::yinglingCmd {
class CCMD1535;
class CCMD1548;
class SCMD1500;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct HeroSwap {
    // Two heroes exchange team and place; unknown heroes change nothing.
    static std::vector<std::vector<uint8_t>> swap(Socket::yinglingCmd::SCMD1500& heroes,
                                                  const Socket::yinglingCmd::CCMD1535& request, std::string& note);
    // The hero takes the asked lock state (0 or 1).
    static std::vector<std::vector<uint8_t>> lock(Socket::yinglingCmd::SCMD1500& heroes,
                                                  const Socket::yinglingCmd::CCMD1548& request, std::string& note);
};

}  // namespace server::game
