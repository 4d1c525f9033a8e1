#pragma once
// What the data folder's answers tell of the players who are no roles of this
// server (ranking rows, plunder targets, guild members, tower seats):
// each one's name, level, combat power and shown hero, so a look-up of such a
// player (1540) answers with that player's own figures rather than one fixed
// rival for everyone.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/lang/Value.h"

namespace Socket::yinglingCmd {
class SCMD1540;
}

namespace server::game {

struct WorldPlayer;

struct PlayerCard {
    std::string name;
    int32_t level = 0;      // the role's level (0: not told)
    int32_t power = 0;      // combat power (0: not told)
    int32_t hero = 0;       // the hero a row shows (configuration id; 0: none)
    int32_t heroLevel = 0;  // that hero's level, and its stats where a row gives them
    int32_t attack = 0, defence = 0, hitPoints = 0;
};

class PlayerCards {
public:
    // At most this many players are kept (the answers are the data folder's, read once).
    static constexpr size_t MAX_PLAYERS = 10000;

    // The lists the client looks players up from: guild members and the guild
    // ranking (1301, 1302), the hero and fight-point rankings (1304, 1305; the
    // latter's points are the player's power), plunder targets (1900) and tower
    // seats (2806).
    static bool looksUpFrom(int32_t replyId);
    // Notes every player a reply body of such a list names; a later row of a
    // known player fills only what the earlier ones left untold.
    void note(int32_t replyId, const runtime::Value& body);
    const PlayerCard* find(int32_t id) const;
    size_t size() const { return mCards.size(); }

    // The data's look-up (`shape`: its line-up and stats) made the player's: the
    // name and power, no hero above the player's level, the shown hero first.
    static std::shared_ptr<Socket::yinglingCmd::SCMD1540> lookUp(const Socket::yinglingCmd::SCMD1540& shape,
                                                                 const PlayerCard& card);

    // A look-up of a player of the sample world: its line-up at its levels with
    // the heroes' stats, its power and name; the rest (skills, the team's cost)
    // is the data's look-up's (`shape`, may be null), taken for the same hero.
    static std::shared_ptr<Socket::yinglingCmd::SCMD1540> lookUp(const Socket::yinglingCmd::SCMD1540* shape,
                                                                 const WorldPlayer& player);

private:
    void noteRecord(const runtime::Value& record);
    std::map<int32_t, PlayerCard> mCards;
};

}  // namespace server::game
