#pragma once
// The role's levels as the served account table ("acc_cost.xml") gives them:
// each level's row names the experience that passes it and the stamina the rise
// from it gives. Experience gained passes as many levels as it covers; at the
// table's last level it fills that level's bar and stops.
#include <cstdint>
#include <map>
#include <string>

namespace server::game {

struct RoleLevels {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/acc_cost.xml";

    // No table: no levels. Throws std::runtime_error naming the file when it is
    // not XML or a row's level, experience or stamina is below what it can be.
    static RoleLevels load(const std::string& dataFolder);

    struct Row {
        int32_t exp = 0;    // passes the level
        int32_t power = 0;  // stamina the rise from the level gives
    };
    std::map<int32_t, Row> rows;

    struct Gain {
        int32_t level = 0;
        int64_t exp = 0;    // within the level
        int64_t bar = 0;    // the level's whole bar
        int64_t power = 0;  // stamina the levels passed give
    };
    // From `level` with `exp` in it, `gained` more. Without the level's row the
    // level stays and the experience stops at `bar`, the role's own.
    Gain add(int32_t level, int64_t exp, int64_t bar, int64_t gained) const;
};

}  // namespace server::game
