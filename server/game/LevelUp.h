#pragma once
// The level-up answer of the local game server, which depends on the request:
// the fodder leave the account's hero list and their experience (the served
// experience table's, by their star and level) raises the hero through as many
// levels as it passes below the hero's cap, its stats moving with the served
// tables' values at its level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::yinglingCmd {
class CCMD1511;
class SCMD1500;
class SCMD1500Info;
class SCMD1501;
class SCMD1501Info;
class SCMD1502;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct HeroTables;

struct LevelUp {
    static constexpr int32_t MAX_LEVEL = 100;
    // Answer codes: done, no such hero, no fodder of the account, a locked fodder.
    static constexpr int32_t DONE = 0;
    static constexpr int32_t NO_HERO = 1;
    static constexpr int32_t NO_FODDER = 2;
    static constexpr int32_t LOCKED_FODDER = 3;

    // Changes `heroes` and the hero's record of `stats` and gives the frames to
    // send: the removed fodder (1502), the hero's new stats (1501), the hero list
    // (1500), the details with attack, defence and hit points before and after
    // (1519) and the result (1511); a refusal gives the result with its code
    // only. `note` gets a line for the log.
    static std::vector<std::vector<uint8_t>> answer(Socket::yinglingCmd::SCMD1500& heroes,
                                                    Socket::yinglingCmd::SCMD1501& stats, const HeroTables& tables,
                                                    const Socket::yinglingCmd::CCMD1511& request, std::string& note);

    // A hero gaining experience, by the tables as a level-up raises it: its
    // level, the experience in it, its record's stats and the skills the new
    // level opens (the record is the hero's of `stats`, or null without one).
    struct Raised {
        int32_t from = 0, to = 0;
        std::vector<int32_t> skills;
        std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> record;
        int32_t att = 0, def = 0, hp = 0;  // the record's before
    };
    static Raised raise(Socket::yinglingCmd::SCMD1500Info& hero, Socket::yinglingCmd::SCMD1501& stats,
                        const HeroTables& tables, int64_t gained);

    // The account's hero of that id, or null.
    static Socket::yinglingCmd::SCMD1500Info* heroOf(Socket::yinglingCmd::SCMD1500& heroes, uint32_t id);
    // Takes the fodder of the account (not the hero itself) out of `heroes`; the
    // list of those removed (empty when none was the account's).
    static std::shared_ptr<Socket::yinglingCmd::SCMD1502> takeFodder(Socket::yinglingCmd::SCMD1500& heroes,
                                                                     uint32_t heroId, const std::vector<int32_t>& ids);
};

}  // namespace server::game
