#pragma once
// What a start takes from the account database beyond each part reading back:
// every account's rows come with its "account" row, account ids are distinct, and
// the counters lie within the ranges the server counts in, so nothing it reads can
// wrap once counted on. Each check throws std::runtime_error naming the file (and
// the account).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/game/AccountStore.h"

namespace server::game {

struct StoredCounters {
    std::optional<int32_t> nextUserId;   // 1 .. INT32_MAX
    std::optional<int32_t> nextWorldId;  // 1 .. INT32_MAX
    std::optional<int64_t> payOrders;    // 0 .. INT64_MAX / 2
};

StoredCounters checkedCounters(const std::string& path, const std::map<std::string, int64_t>& counters);
// Rows of an account without its "account" row are an orphan's.
void checkNoOrphans(const std::string& path, const std::map<std::string, AccountStore::Parts>& accounts);
// (account, id) of the stored accounts.
void checkDistinctIds(const std::string& path, const std::vector<std::pair<std::string, int32_t>>& ids);

}  // namespace server::game
