#pragma once
// The award boxes one role has waiting (4100) on the local game server, first
// the data's (a role made here: none). Taking a box (4101, 0: all) removes it
// and pays what it shows: honour, stamina, diamonds, crystals or gold (kinds 1
// to 5) into the purse, an item (kind 8) into the bag; experience and heroes
// (kinds 6 and 7) are not given here. A box the role does not hold is refused.
#include <cstdint>
#include <memory>
#include <vector>

namespace Socket::welfareCmd {
class SCMD4100;
class SCMD4100Info;
}  // namespace Socket::welfareCmd

namespace server::game {

class StateReader;
class StateWriter;

class AwardBoxes {
public:
    static constexpr int32_t HONOUR = 1, STAMINA = 2, DIAMONDS = 3, CRYSTALS = 4, GOLD = 5, EXPERIENCE = 6,
                             HERO = 7, ITEM = 8;
    static constexpr int32_t CODE_REFUSED = 9962;
    static constexpr const char* TEXT_NONE = "没有这个奖励箱。";
    static constexpr size_t MAX_BOXES = 200;

    explicit AwardBoxes(const Socket::welfareCmd::SCMD4100* data);

    std::shared_ptr<Socket::welfareCmd::SCMD4100> list() const;
    // The boxes taken (`id` 0: all of them); none when the role holds no such box.
    std::vector<std::shared_ptr<Socket::welfareCmd::SCMD4100Info>> take(int32_t id);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::vector<std::shared_ptr<Socket::welfareCmd::SCMD4100Info>> mBoxes;
};

}  // namespace server::game
