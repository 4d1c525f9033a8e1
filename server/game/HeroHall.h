#pragma once
// The hero hall of one role on the local game server (4900-4903): the entries
// left today, the moment its cool-down ends, and each difficulty's enemy and
// rewards, first copied from the data's answers (4900, 4901); a role made here
// starts with the day's entries. A paid refresh (4902, system value 158 in
// diamonds) gives a difficulty the next enemy type of the served enemy table
// ("yl_dian_randomMonsters.xml", file order) with its first monster. An entry
// (4903) takes one of the day's entries and starts the cool-down; entering
// during it costs system value 162 in diamonds. The entries come back in full
// when the server's day changes.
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
    static constexpr int32_t SYS_REFRESH_PRICE = 158, SYS_HURRY_PRICE = 162;
    // Empty without the files; throws std::runtime_error naming a table that is not XML.
    static HeroHallTables load(const std::string& dataFolder);
    std::vector<std::pair<int32_t, int32_t>> enemies;  // (enemy type, monster), file order
    int32_t refreshPrice = 0, hurryPrice = 0;
};

class HeroHall {
public:
    using Frame = std::vector<uint8_t>;
    static constexpr int32_t CODE_REFUSED = 9967;
    // The Parts name neither the day's entries nor the cool-down's length.
    static constexpr int32_t ENTRIES_PER_DAY = 3;
    static constexpr int64_t COOL_DOWN_SECONDS = 30 * 60;
    static constexpr const char* NO_ENTRIES = "今日挑战次数已用完";

    HeroHall(const HeroHallTables& tables, const Socket::ylhouse::SCMD4900* state,
             const Socket::ylhouse::SCMD4901* info, int64_t now);

    Frame state(int64_t now);  // 4900
    Frame info() const;        // 4901

    // A refresh or an entry, granted or refused; the caller takes `diamonds`.
    struct Grant {
        bool granted = false;
        std::string refusal, note;
        int64_t diamonds = 0;
        Frame answer;  // 4902 of a refresh, 4900 of an entry
    };
    Grant refresh(int32_t difficulty, int64_t diamonds);
    Grant enter(int32_t difficulty, int64_t now, int64_t diamonds);
    int32_t left(int64_t now);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    void renew(int64_t now);
    const HeroHallTables& mTables;
    std::shared_ptr<Socket::ylhouse::SCMD4901> mInfo;
    int32_t mLeft = ENTRIES_PER_DAY, mZeroLevel = 0;
    int64_t mCoolDownEnd = 0, mDay = 0;
};

}  // namespace server::game
