#pragma once
// The player's currencies as the server last reported them. Storing the record
// mirrors gold, diamonds and crystal into the account record, which price checks
// read, and announces the change on the bus unless the record is locked.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/Module/Economy/EconomyInfo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Economy {

class EconomyManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(EconomyManager, Ref, getInstance, Account)
public:
    // Currency type codes of the partial update.
    static constexpr int32_t POWER = 1;
    static constexpr int32_t GOLD = 2;
    static constexpr int32_t CRYSTAL = 3;
    static constexpr int32_t DIAMOND = 4;
    static constexpr int32_t HONOR = 5;
    static constexpr int32_t FAIRY_POINT = 6;
    static constexpr int32_t GUILD_POINT = 7;
    static constexpr int32_t EMBLEM_POINT = 8;
    static constexpr int32_t CALL_POINT = 9;
    static constexpr int32_t BUILD_WOOD = 10;
    static constexpr int32_t ARENA_POINT = 11;

    std::string className() const override { return "EconomyManager"; }

    // Sets the field of currency `type` in `record` and returns `record`; a code
    // outside 1 to 11 leaves it unchanged.
    virtual EconomyInfo& set_type(EconomyInfo& record, int32_t type, int64_t value);

    // The one record; writers change it in place and store it again.
    EconomyInfo& economy() { return economyInfo; }
    // Stores the record, mirrors it into the account record and raises
    // ECONOMY_CHANGE unless _is_lock is set.
    void setEconomy(const EconomyInfo& record);

    // Forgets the account's currencies (an account switch), without an event.
    void reset();

    EconomyInfo economyInfo;
    // While true, storing raises no event (a page that shows a deduction before
    // the server's answer holds the old figure back).
    bool _is_lock = false;
};

}  // namespace Module::Economy
