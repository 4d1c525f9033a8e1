#pragma once
// The local game server's fairy draws for one role. The role stands on a draw
// position, first the data's position answer (4500). A draw (4501) of one or
// twelve takes its next results from the draw script, the data's replies to
// 4501 read as one list of results (each a fairy and the position it reaches)
// that starts again from the top when used up, so a twelve draw gives twelve
// fairies. Each draw costs what the served "fairy_cost.xml" asks at the
// position it starts from (gold in the gold mode 1, diamonds in mode 2; a
// position without a row costs nothing); the whole draw is refused unless the
// purse covers all of it. The fairies drawn join the role's bag as new items.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Socket::fairyCmd {
class SCMD4500;
class SCMD4501;
}  // namespace Socket::fairyCmd
namespace Socket::itemCmd {
class SCMD1200;
class SCMDItemBase;
}  // namespace Socket::itemCmd

namespace server::game {

class StateReader;
class WorldIds;
class StateWriter;

struct ReplyFrame;
using ReplyFrames = std::vector<ReplyFrame>;

struct FairyCosts {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/fairy_cost.xml";
    static constexpr int32_t MODE_GOLD = 1;

    // No rows without the file; throws std::runtime_error naming a file that is not XML.
    static FairyCosts load(const std::string& dataFolder);

    // By draw position, the later of two rows winning, as the client reads them.
    std::map<int32_t, int64_t> gold;
    std::map<int32_t, int64_t> diamonds;
};

class FairyDraws {
public:
    // A draw the purse does not cover: the codes of gold and of diamonds short, which the client answers
    // with its alchemy box and its recharge offer.
    static constexpr int32_t CODE_NO_GOLD = 106, CODE_NO_DIAMONDS = 107;
    // A mode or count the draw does not know, or no draw script.
    static constexpr int32_t CODE_REFUSED = 9927;
    static constexpr int32_t MODE_GOLD = 1, MODE_DIAMOND = 2;
    static constexpr int32_t ONE = 1, TWELVE = 12;

    FairyDraws(const ReplyFrames* script, const Socket::fairyCmd::SCMD4500* start, const FairyCosts& costs);

    int32_t position() const { return mPos; }
    size_t scriptLength() const { return mScript.size(); }

    struct Draw {
        std::string refused;  // empty when done
        int32_t code = 0;
        int64_t gold = 0;
        int64_t diamonds = 0;
        std::shared_ptr<Socket::fairyCmd::SCMD4501> results;
        std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> items;
    };
    // The drawn fairies take their ids from `ids`. Nothing changes when refused.
    Draw draw(int32_t mode, int32_t times, int64_t gold, int64_t diamonds, WorldIds& ids);
    // The position answer for the role now.
    std::shared_ptr<Socket::fairyCmd::SCMD4500> positionAnswer() const;

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    const FairyCosts& mCosts;
    std::vector<std::pair<int32_t, int32_t>> mScript;  // fairy, position reached
    size_t mNext = 0;
    int32_t mPos = 0;
};

}  // namespace server::game
