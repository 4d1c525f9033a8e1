/*
 * Builds a checked world of sample players from a script value and finds them by id or name. Each
 * field passes through whole or text, which throw with the field's path, so a reader gets a
 * complete world or an exception. Both indexes hold positions in mPlayers rather than pointers, so
 * they stay right while the list grows and when the world is returned.
 */
#include "server/game/SampleWorld.h"

#include <stdexcept>

#include "server/game/CombatPower.h"

namespace server::game {

namespace {

// Comparing the number with its integer form refuses fractions such as 2.5, as well as values too
// large for 32 bits.
int32_t whole(const runtime::Value& v, int32_t low, int32_t high, const std::string& where) {
    if (!v.isNumeric() || v.toNumber() != double(v.toInt()) || v.toInt() < low || v.toInt() > high)
        throw std::runtime_error(where + " needs a whole number from " + std::to_string(low) + " to " +
                                 std::to_string(high));
    return v.toInt();
}

// The limit counts bytes, so a name in multibyte characters reaches it with fewer characters.
std::string text(const runtime::Value& v, bool mayBeEmpty, const std::string& where) {
    if (!v.isString() || (!mayBeEmpty && v.getString()->empty()) ||
        v.getString()->size() > SampleWorld::MAX_NAME_BYTES)
        throw std::runtime_error(where + " needs a text of " + (mayBeEmpty ? "0" : "1") + " to " +
                                 std::to_string(SampleWorld::MAX_NAME_BYTES) + " bytes");
    return *v.getString();
}

int32_t pointsOf(const WorldHero& hero) {
    return CombatPower::ofHero({hero.stats.att, hero.stats.def, hero.stats.hp});
}

}  // namespace

// Needs at least one hero, which read guarantees. The strict comparison keeps the earlier hero on
// a tie: points of 50, 70 and 70 give the second.
const WorldHero& WorldPlayer::best() const {
    const WorldHero* best = &lineUp.front();
    for (const auto& hero : lineUp)
        if (pointsOf(hero) > pointsOf(*best)) best = &hero;
    return *best;
}

SampleWorld SampleWorld::read(const runtime::Value& root, const HeroTables& tables) {
    SampleWorld world;
    const runtime::Value list = root.get("players");
    if (!list.isArray()) throw std::runtime_error("players needs a list");
    if (list.length() > MAX_PLAYERS)
        throw std::runtime_error("players holds more than " + std::to_string(MAX_PLAYERS));
    for (size_t i = 0; i < list.length(); ++i) {
        const std::string where = "players[" + std::to_string(i) + "]";
        const runtime::Value entry = list.at(i);
        WorldPlayer player;
        player.id = whole(entry.get("id"), 1, INT32_MAX, where + ".id");
        player.name = text(entry.get("name"), false, where + ".name");
        player.level = whole(entry.get("level"), 1, INT16_MAX, where + ".level");
        player.guild = text(entry.get("guild"), true, where + ".guild");
        player.head = whole(entry.get("head"), 1, INT16_MAX, where + ".head");
        player.honour = whole(entry.get("honour"), 0, INT32_MAX, where + ".honour");
        const runtime::Value lineUp = entry.get("lineUp");
        if (!lineUp.isArray() || lineUp.length() < 1 || lineUp.length() > MAX_LINE_UP)
            throw std::runtime_error(where + ".lineUp needs 1 to " + std::to_string(MAX_LINE_UP) + " heroes");
        std::vector<CombatPower::Hero> team;
        for (size_t h = 0; h < lineUp.length(); ++h) {
            const std::string at = where + ".lineUp[" + std::to_string(h) + "]";
            WorldHero hero;
            hero.hero = whole(lineUp.at(h).get("hero"), 1, INT16_MAX, at + ".hero");
            // A hero may not exceed its player's level, so the player's level has to be read
            // first: at player level 30, a hero of level 31 is refused.
            hero.level = whole(lineUp.at(h).get("level"), 1, player.level, at + ".level");
            const auto stats = tables.at(hero.hero, hero.level);
            if (!stats)
                throw std::runtime_error(at + ".hero " + std::to_string(hero.hero) +
                                         " has no stats in the served hero tables");
            hero.stats = *stats;
            team.push_back({stats->att, stats->def, stats->hp});
            player.lineUp.push_back(hero);
        }
        // Computed from the whole team once every hero has its stats, never read from the input.
        player.power = CombatPower::of(team);
        // The size before push_back is the position this player is about to take. emplace leaves
        // an existing key alone and reports false, which is how a repeated id or name is caught.
        if (!world.mById.emplace(player.id, world.mPlayers.size()).second)
            throw std::runtime_error(where + ".id " + std::to_string(player.id) + " is given twice");
        if (!world.mByName.emplace(player.name, world.mPlayers.size()).second)
            throw std::runtime_error(where + ".name " + player.name + " is given twice");
        world.mPlayers.push_back(std::move(player));
    }
    return world;
}

// Null for an unknown id. The pointer leads into this world's own list, so it must not outlive the
// world.
const WorldPlayer* SampleWorld::find(int32_t id) const {
    auto found = mById.find(id);
    return found == mById.end() ? nullptr : &mPlayers[found->second];
}

const WorldPlayer* SampleWorld::named(const std::string& name) const {
    auto found = mByName.find(name);
    return found == mByName.end() ? nullptr : &mPlayers[found->second];
}

}  // namespace server::game
