#pragma once
// The VIP standing (500) of one account: its level and recharge as the data gives
// them (a role made here: the new role's; the stand-in takes no payments), the
// privileges of that level and the next from the served VIP level table (a level
// the table lacks keeps the data's), and the uses the server counts added to the
// data's counts (0 for a type the data does not list): stamina purchases for
// privilege STAMINA_PURCHASES. A count of -1
// (not counted) stays as it is; after a day has passed the data's counts are of an
// earlier day and count 0.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Socket::vipCmd {
class SCMD500;
}

namespace server::game {

// The privilege limits of each VIP level (the row at position n is level n).
struct VipTable {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/vip_level.xml";
    // No rows without the file; throws std::runtime_error naming a file that is not XML.
    static VipTable load(const std::string& dataFolder);
    // Each level's privileges as (type, limit), in the table's order.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> levels;
    // The limit of one privilege type at every level (0 where a level lacks it).
    std::vector<int32_t> limitsOf(int32_t type) const;
};

struct VipState {
    static constexpr int32_t STAMINA_PURCHASES = 1;
    // The village's extra building squads.
    static constexpr int32_t VILLAGE_SQUADS = 17;

    // `dataCountsToday`: the data's used counts are of the current day.
    static std::shared_ptr<Socket::vipCmd::SCMD500> of(const Socket::vipCmd::SCMD500& data, const VipTable& table,
                                                       int32_t staminaBought, bool dataCountsToday);
};

}  // namespace server::game
