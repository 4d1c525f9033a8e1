#pragma once
// The hero and fight-point rankings (1304, 1305) as the stand-in serves them:
// the data's rows of the other players, with the asking role's own row made
// from its state (its best hero; its main team's combat power) and put at its
// true place: after every row with more points. The places are counted anew
// and the reply tells the role's own (c_myRank). A row of the data for the
// role gives way to the one from its state.
#include <cstdint>
#include <string>

namespace Socket::rankCmd {
class SCMD1304;
class SCMD1305;
}  // namespace Socket::rankCmd
namespace Socket::yinglingCmd {
class SCMD1500;
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct RankedRole {
    int32_t userId = 0;
    std::string name;
    int32_t level = 0;
    int32_t head = 0;
};

struct Rankings {
    // A hero's points: its attack, defence and hit points, as the combat power counts them.
    static int32_t heroPoints(int32_t attack, int32_t defence, int32_t hitPoints);
    // The role's best hero of `heroes` put into `ranking`; a role without a hero record is left out (place 0).
    static void placeHero(Socket::rankCmd::SCMD1304& ranking, const RankedRole& role,
                          const Socket::yinglingCmd::SCMD1500& heroes, const Socket::yinglingCmd::SCMD1501& stats);
    // The role's row of `power` put into `ranking`, with the guild name of its row in the data, if any.
    static void placePower(Socket::rankCmd::SCMD1305& ranking, const RankedRole& role, int32_t power);
};

}  // namespace server::game
