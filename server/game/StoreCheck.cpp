/*
 * Checks what was read from the account database and stops with an exception at the first thing
 * that does not hold. The three checks share no state and can run in any order. They change
 * nothing they are given; only checkedCounters hands back values, narrowed to the types the server
 * counts in.
 */
#include "server/game/StoreCheck.h"

#include <limits>
#include <stdexcept>

namespace server::game {

namespace {

// Returns the value unchanged when it lies in low..high, both ends included, so a caller can check
// and assign in one expression.
int64_t within(const std::string& path, const std::string& name, int64_t value, int64_t low, int64_t high) {
    if (value < low || value > high)
        throw std::runtime_error("the account database " + path + " holds the counter \"" + name + "\" at " +
                                 std::to_string(value) + ", outside " + std::to_string(low) + ".." +
                                 std::to_string(high));
    return value;
}

}  // namespace

StoredCounters checkedCounters(const std::string& path, const std::map<std::string, int64_t>& counters) {
    constexpr int64_t int32Max = std::numeric_limits<int32_t>::max();
    StoredCounters out;
    // The range is checked on the 64-bit value before the cast: 4294967297 is refused here, where
    // a cast first could turn it into 1. A counter that is not stored stays empty.
    if (auto it = counters.find("nextUserId"); it != counters.end())
        out.nextUserId = int32_t(within(path, it->first, it->second, 1, int32Max));
    if (auto it = counters.find("nextWorldId"); it != counters.end())
        out.nextWorldId = int32_t(within(path, it->first, it->second, 1, int32Max));
    if (auto it = counters.find("payOrders"); it != counters.end())
        out.payOrders = within(path, it->first, it->second, 0, std::numeric_limits<int64_t>::max() / 2);
    return out;
}

void checkNoOrphans(const std::string& path, const std::map<std::string, AccountStore::Parts>& accounts) {
    for (const auto& [account, parts] : accounts)
        if (!parts.count("account"))
            throw std::runtime_error("the account database " + path + " holds rows of account " + account +
                                     " without its \"account\" row");
}

void checkDistinctIds(const std::string& path, const std::vector<std::pair<std::string, int32_t>>& ids) {
    std::map<int32_t, std::string> seen;
    // emplace keeps the first owner of an id. With a at 7, b at 8 and c at 7, the third insert
    // fails and the error names a and c.
    for (const auto& [account, id] : ids)
        if (auto [it, fresh] = seen.emplace(id, account); !fresh)
            throw std::runtime_error("the account database " + path + " gives the id " + std::to_string(id) +
                                     " to account " + it->second + " and to account " + account);
}

}  // namespace server::game
