#pragma once
// The rankings as the stand-in serves them: the rows of the other players are
// the sample world's (SampleWorld; the data's rows where it has no players),
// made at each answer, and the asking role's own row is made from its state and
// put at its true place, once: after every row ranked above it (a tie stays
// behind). The places are counted anew and the reply tells the role's own
// (c_myRank).
//   1302 the players by level, then honour;  1303 the guilds by honour: each
//   guild's members and honour are the world's players naming it (the roles'
//   guilds and those founded here: their own record's), with the role's guild's place;  1304 each player's best hero;  1305 the players
//   by combat power (CombatPower);  4800/4803 the titles, held by the places
//   the rankings give.
#include <cstdint>
#include <string>
#include <vector>

namespace Socket::rankCmd {
class SCMD1302;
class SCMD1303;
class SCMD1304;
class SCMD1305;
}  // namespace Socket::rankCmd
namespace Socket::title {
class SCMD4800;
class SCMD4803;
}  // namespace Socket::title
namespace Socket::yinglingCmd {
class SCMD1500;
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace server::game {

class SampleWorld;

struct RankedRole {
    int32_t userId = 0;
    std::string name;
    int32_t level = 0;
    int32_t head = 0;
    std::string guild;  // empty: none
};

// A guild of this server's roles as its own record shows it (1110).
struct GuildStanding {
    int32_t id = 0;
    std::string name;
    int32_t icon = 0;
    int32_t honour = 0;
    int32_t members = 0;
    int32_t memberLimit = 0;
};

struct Rankings {
    // A list answered holds at most this many rows, and the asker's own below them.
    static constexpr size_t MAX_ROWS = 100;
    // A hero's points: its attack, defence and hit points, as the combat power counts them.
    static int32_t heroPoints(int32_t attack, int32_t defence, int32_t hitPoints);

    // The world's players in place of the data's rows (nothing changes for a world without players).
    static void fillPersons(Socket::rankCmd::SCMD1302& ranking, const SampleWorld& world);
    static void fillHeroes(Socket::rankCmd::SCMD1304& ranking, const SampleWorld& world);
    static void fillPower(Socket::rankCmd::SCMD1305& ranking, const SampleWorld& world);

    // The role's row put into `ranking`, with the help counts, honour and
    // exploration of its row in the data, if any.
    static void placePerson(Socket::rankCmd::SCMD1302& ranking, const RankedRole& role);
    // The role's best hero of `heroes` put into `ranking`; a role without a hero record is left out (place 0).
    static void placeHero(Socket::rankCmd::SCMD1304& ranking, const RankedRole& role,
                          const Socket::yinglingCmd::SCMD1500& heroes, const Socket::yinglingCmd::SCMD1501& stats);
    static void placePower(Socket::rankCmd::SCMD1305& ranking, const RankedRole& role, int32_t power);
    // The rows past MAX_ROWS dropped, but for the one at the asker's place (c_myRank).
    static void keepTop(Socket::rankCmd::SCMD1302& ranking);
    static void keepTop(Socket::rankCmd::SCMD1304& ranking);
    static void keepTop(Socket::rankCmd::SCMD1305& ranking);
    // Each listed guild's member count and honour (the sum of its members') from the world's players, the
    // guilds of `local` (matched by id) with their own figures and added when not listed, in order of honour.
    static void fillGuilds(Socket::rankCmd::SCMD1303& ranking, const SampleWorld& world,
                           const std::vector<GuildStanding>& local);
    // The place of the role's guild among the ranked guilds (0: none, or not listed).
    static void placeGuild(Socket::rankCmd::SCMD1303& ranking, const std::string& guild);

    // The title holders of `shape` (the data's: which title each place of each
    // type holds) taken from the rankings' places: type 1 the fight points,
    // 2 the players' levels, 3 the heroes, 4 the guilds (by id).
    static void fillTitles(Socket::title::SCMD4803& holders, const Socket::rankCmd::SCMD1305& power,
                           const Socket::rankCmd::SCMD1302& persons, const Socket::rankCmd::SCMD1304& heroes,
                           const Socket::rankCmd::SCMD1303& guilds);
    // The titles `holders` give the role.
    static void ownTitles(Socket::title::SCMD4800& own, const Socket::title::SCMD4803& holders, int32_t userId);
};

}  // namespace server::game
