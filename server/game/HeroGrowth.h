#pragma once
// The breakthrough, job change, star-up and transfer answers of the local game
// server, which change the account's heroes for the run: a breakthrough takes
// its fodder and raises the hero's breakthrough count by one; a job change
// gives the hero the asked config; a star-up gives it its recipe's config (both
// move its stats record by the tables' difference between the two configs); a
// transfer moves level, breakthroughs and advancement to the receiving hero.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Socket::yinglingCmd {
class CCMD1517;
class CCMD1520;
class CCMD1541;
class CCMD1564;
class SCMD1500;
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct HeroTables;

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
    // The hero's moved stats (1501, when it has a record), the hero list (1500)
    // and the change (1564); nothing for an unknown hero or a config outside 1 to 32767.
    static std::vector<std::vector<uint8_t>> jobChange(Socket::yinglingCmd::SCMD1500& heroes,
                                                       Socket::yinglingCmd::SCMD1501& stats, const HeroTables& tables,
                                                       const Socket::yinglingCmd::CCMD1564& request, std::string& note);
    // The hero's moved stats (1501, when it has a record), the hero list (1500)
    // with the hero on its recipe's config, then the result (1520, 1); an unknown
    // hero or one without a recipe gets the result 0 alone. The materials stay
    // with the account.
    static std::vector<std::vector<uint8_t>> compose(Socket::yinglingCmd::SCMD1500& heroes,
                                                     Socket::yinglingCmd::SCMD1501& stats, const HeroTables& tables,
                                                     const Socket::yinglingCmd::CCMD1520& request,
                                                     const std::map<int32_t, int32_t>& recipes, std::string& note);
    // The hero list (1500). With the level flag the receiving hero takes the
    // higher level, experience and breakthroughs of the two and the giving one
    // starts again at level 1; with the advancement flag the higher advancement
    // moves the same way. An unknown hero or a hero giving to itself changes
    // nothing: the list comes unchanged, so the page is not left waiting.
    static std::vector<std::vector<uint8_t>> deliver(Socket::yinglingCmd::SCMD1500& heroes,
                                                     const Socket::yinglingCmd::CCMD1541& request, std::string& note);
};

}  // namespace server::game
