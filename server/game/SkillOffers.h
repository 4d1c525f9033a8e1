#pragma once
// The role's skill offers (1530): one offered skill and a count of free
// refreshes for each kind, ultimate and leader. A refresh (1531, 1532) uses a
// free one, else takes the kind's diamond price (system values 65 and 68 of the
// served "sys.xml"), and offers the kind's next skill; learning (1533, 1534)
// gives the offered skill to a hero of the role in place of its skill of that
// kind and leaves none offered.
#include <cstdint>
#include <string>
#include <vector>

namespace Socket::economyCmd {
class SCMD2500;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
class SCMD1530;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct SkillPrices {
    static constexpr const char* SYSTEM_TABLE = "res/Assets/Config/LoadJIT/sys.xml";
    static constexpr int32_t SYS_ULTIMATE_PRICE = 65, SYS_LEADER_PRICE = 68;
    // 0 without the file or the row; throws std::runtime_error for a table that is not XML or a price below 0.
    static SkillPrices load(const std::string& dataFolder);
    int32_t ultimate = 0, leader = 0;
};

class SkillOffers {
public:
    enum Kind { ULTIMATE, LEADER };

    struct Result {
        std::string refused;         // empty when done
        bool diamondsShort = false;  // refused for the diamonds alone
        int32_t paid = 0;
    };
    // `pool`: the kind's skills in the order refreshes offer them; the one after the
    // offered skill comes next (the first when it is none of them).
    static Result refresh(Socket::yinglingCmd::SCMD1530& state, Kind kind, const std::vector<int32_t>& pool,
                          int32_t price, Socket::economyCmd::SCMD2500& purse);
    // `hero`: the role's hero's stats record, null when the role has no such hero.
    static Result learn(Socket::yinglingCmd::SCMD1530& state, Kind kind, Socket::yinglingCmd::SCMD1501Info* hero);
};

}  // namespace server::game
