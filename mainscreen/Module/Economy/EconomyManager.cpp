/*
 * Currency changes take two steps: set_type writes one field of the record it is given, and
 * setEconomy stores the record, refreshes the AccountInfo copies and announces it. A field changed
 * through economy() reaches neither AccountInfo nor the listeners until setEconomy runs. reset
 * clears the record and the copies together.
 */
#include "mainscreen/Module/Economy/EconomyManager.h"

#include <limits>

#include "core/Config/AccountInfo.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Economy {

namespace {


}  // namespace

// The value replaces the old figure and is not added to it: type 2 with 500 makes gold 500.
EconomyInfo& EconomyManager::set_type(EconomyInfo& record, int32_t type, int64_t value) {
    switch (type) {
        case POWER: record.power = value; break;
        case GOLD: record.gold = value; break;
        case CRYSTAL: record.crystal = value; break;
        case DIAMOND: record.diamond = value; break;
        case HONOR: record.honor = value; break;
        case FAIRY_POINT: record.fairy_point = value; break;
        case GUILD_POINT: record.guild_point = value; break;
        case EMBLEM_POINT: record.emblem_point = value; break;
        case CALL_POINT: record.call_point = value; break;
        case BUILD_WOOD: record.build_wood = value; break;
        case ARENA_POINT: record.arena_point = value; break;
        default: break;
    }
    return record;
}

void EconomyManager::setEconomy(const EconomyInfo& record) {
    economyInfo = record;
    Config::AccountInfo::money = economyInfo.gold;
    Config::AccountInfo::diamond = economyInfo.diamond;
    Config::AccountInfo::crystal = economyInfo.crystal;
    // Sent after the copies, so a listener that reads AccountInfo finds the new figures.
    if (!_is_lock) common::Events::GameDispatcher::sendNotify(EconomyEvent::ECONOMY_CHANGE);
}

void EconomyManager::reset() {
    economyInfo = EconomyInfo{};
    // A lock left on would keep the next account's stores silent.
    _is_lock = false;
    Config::AccountInfo::money = 0;
    Config::AccountInfo::diamond = 0;
    Config::AccountInfo::crystal = 0;
}

}  // namespace Module::Economy
