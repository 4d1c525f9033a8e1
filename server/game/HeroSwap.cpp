/*
 * Changes heroes in the account's list in place, either exchanging two line-up places or setting a
 * lock. Both methods look heroes up by id, write a note for the log and return the whole list,
 * even when a hero was unknown and nothing changed.
 */
#include "server/game/HeroSwap.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "net/Socket/yinglingCmd/CCMD1535.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

namespace {

// The result shares the list's own entry, so writing to it changes the list. Null entries are
// passed over.
std::shared_ptr<msg::SCMD1500Info> heroIn(msg::SCMD1500& heroes, uint32_t id) {
    for (const auto& hero : heroes.a_mercList)
        if (hero && hero->a_mercId == id) return hero;
    return nullptr;
}

// The whole list as it now stands, in a message of its own.
std::vector<uint8_t> listFrame(const msg::SCMD1500& heroes) { return frameOf(std::make_shared<msg::SCMD1500>(heroes)); }

}  // namespace

std::vector<std::vector<uint8_t>> HeroSwap::swap(msg::SCMD1500& heroes, const msg::CCMD1535& request,
                                                 std::string& note) {
    auto first = heroIn(heroes, static_cast<uint32_t>(request.a_id));
    auto second = heroIn(heroes, static_cast<uint32_t>(request.b_id));
    if (!first || !second) {
        note = "swap of unknown heroes " + std::to_string(request.a_id) + " and " + std::to_string(request.b_id);
    } else {
        // Team and place move together: heroes at team 1 place 2 and team 0 place 0 trade both
        // values. The same id given twice changes nothing but is noted as swapped.
        std::swap(first->d_chuzhan, second->d_chuzhan);
        std::swap(first->e_pos, second->e_pos);
        note = "heroes " + std::to_string(request.a_id) + " and " + std::to_string(request.b_id) + " swapped";
    }
    return {listFrame(heroes)};
}

std::vector<std::vector<uint8_t>> HeroSwap::lock(msg::SCMD1500& heroes, const msg::CCMD1548& request,
                                                 std::string& note) {
    auto hero = heroIn(heroes, request.a_mercId);
    // A request without a state counts as 0 and unlocks.
    const int32_t state = request.b_isLock.isNull() ? 0 : request.b_isLock->value;
    if (!hero) {
        note = "lock of unknown hero " + std::to_string(request.a_mercId);
    } else {
        // Only 1 locks; a state of 2, for example, is stored as 0.
        hero->h_lock = Socket::Int8(state == 1 ? 1 : 0);
        note = "hero " + std::to_string(request.a_mercId) + (state == 1 ? " locked" : " unlocked");
    }
    return {listFrame(heroes)};
}

}  // namespace server::game
