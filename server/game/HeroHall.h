#pragma once
// The hero hall of one role on the local game server (4900-4902): the entries
// left, the moment its cool-down ends, and each difficulty's enemy and rewards,
// first copied from the data's answers (4900, 4901). A paid refresh (4902,
// system value 158 in diamonds) gives a difficulty the next enemy type of the
// served enemy table ("yl_dian_randomMonsters.xml", file order) with its first
// monster. The entry (4903) is not taken here: its battle is not built.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Socket::ylhouse {
class SCMD4900;
class SCMD4901;
class SCMD4902;
}  // namespace Socket::ylhouse

namespace server::game {

class StateReader;
class StateWriter;

struct HeroHallTables {
    static constexpr const char* ENEMY_TABLE = "res/Assets/Config/LoadJIT/yl_dian_randomMonsters.xml";
    static constexpr int32_t SYS_REFRESH_PRICE = 158;
    // Empty without the files; throws std::runtime_error naming a table that is not XML.
    static HeroHallTables load(const std::string& dataFolder);
    std::vector<std::pair<int32_t, int32_t>> enemies;  // (enemy type, monster), file order
    int32_t refreshPrice = 0;
};

class HeroHall {
public:
    using Frame = std::vector<uint8_t>;
    static constexpr int32_t CODE_REFUSED = 9967;

    HeroHall(const HeroHallTables& tables, const Socket::ylhouse::SCMD4900* state,
             const Socket::ylhouse::SCMD4901* info);

    Frame state() const;  // 4900
    Frame info() const;   // 4901

    // A refresh, granted or refused; the caller takes `diamonds`.
    struct Grant {
        bool granted = false;
        std::string refusal, note;
        int64_t diamonds = 0;
        Frame answer;  // 4902
    };
    Grant refresh(int32_t difficulty, int64_t diamonds);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    const HeroHallTables& mTables;
    std::shared_ptr<Socket::ylhouse::SCMD4901> mInfo;
    int32_t mLeft = 0, mZeroLevel = 0;
    int64_t mCoolDownEnd = 0;
};

}  // namespace server::game
