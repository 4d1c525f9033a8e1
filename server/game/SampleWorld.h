#pragma once
// The other players of the sample world ("game/world.json"): each one's id,
// name, level, guild, head picture, honour and line-up, the one source every
// answer naming them draws from. Power is not written in the file: it follows
// from the line-up by the role's own rule (CombatPower) over each hero's stats
// at its level in the served hero tables.
//   {"players": [{"id", "name", "level", "guild" ("": none), "head", "honour",
//                 "lineUp": [{"hero": definition id, "level"}]}]}
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"
#include "server/game/HeroTables.h"

namespace server::game {

struct WorldHero {
    int32_t hero = 0;   // definition id
    int32_t level = 0;  // at most the player's level
    HeroTables::Values stats;
};

struct WorldPlayer {
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    std::string guild;  // empty: none
    int32_t head = 0;
    int32_t honour = 0;
    std::vector<WorldHero> lineUp;  // the main team, in its order
    int32_t power = 0;
    // The line-up's hero with the most points (the first of a tie).
    const WorldHero& best() const;
};

class SampleWorld {
public:
    static constexpr const char* FILE = "world.json";
    static constexpr size_t MAX_PLAYERS = 1000;
    static constexpr size_t MAX_LINE_UP = 5;
    static constexpr size_t MAX_NAME_BYTES = 36;

    // The players of the file's contents. Throws std::runtime_error naming the
    // field that is wrong: a missing or out-of-range value, an id or name given
    // twice, a hero the tables have no stats for.
    static SampleWorld read(const runtime::Value& root, const HeroTables& tables);

    const std::vector<WorldPlayer>& players() const { return mPlayers; }
    const WorldPlayer* find(int32_t id) const;
    const WorldPlayer* named(const std::string& name) const;

private:
    std::vector<WorldPlayer> mPlayers;
    std::map<int32_t, size_t> mById;
    std::map<std::string, size_t> mByName;
};

}  // namespace server::game
