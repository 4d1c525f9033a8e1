#pragma once
// The local game server's village of one role for the run: its buildings and
// expeditions, first copied from the data's answers (5020, 5000). New buildings
// (5022), moves (5026),
// crew changes (5001, 5002), upgrades (5023), demolitions (5024), finishing a
// building at once (5025), read marks (5029), taking awards (5003) and finishing
// an expedition at once (5005) change it and answer with what changed; the
// asks for buildings (5020) and expeditions (5000 with 0) answer with all of it,
// an expedition whose end has passed then holding its award; an ask for one mine
// (5000 with its id) settles and answers that mine. Wood tools (5031) start
// their effect and are answered with the effects (5030), which start from the
// data's 5030 answer; the tool rows are the served tool table's.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Socket::villageCmd {
class CCMD5001;
class CCMD5002;
class CCMD5022;
class CCMD5026;
class CCMD5029;
class SCMD5000;
class SCMD5000Info;
class SCMD5020;
class SCMD5020Info;
class SCMD5030;
class CCMD5031;
}  // namespace Socket::villageCmd

namespace server::game {

class StateReader;
class StateWriter;

class Village {
public:
    // A row of the tool table: a production bonus (type 2) of `rate` percent or,
    // of any other type, automatic collection, for `minutes`.
    struct Tool {
        int32_t type = 0;
        int32_t rate = 0;
        int32_t minutes = 0;
    };
    using Tools = std::map<int32_t, Tool>;
    static constexpr int32_t BONUS_TOOL = 2;
    // A tool lasts at most this long here, so its end stays a 32-bit time.
    static constexpr int32_t MAX_TOOL_MINUTES = 60 * 24 * 365;

    static constexpr int32_t GRID_SIZE = 12;
    // The server error code (9002) of a move or crew change that cannot be done.
    static constexpr int32_t REFUSED = 9904;
    // How long an upgrade and an expedition take here.
    static constexpr int32_t UPGRADE_SECONDS = 3600;
    static constexpr int32_t BUILD_SECONDS = 600;
    static constexpr int32_t EXPEDITION_SECONDS = 3600;
    // What one turn of an expedition brings: this item (kind 1), this many; then
    // wood (14), team experience (12) and gold (3), the last beyond what a row shows.
    static constexpr int32_t AWARD_KIND = 1, AWARD_ITEM = 1001, AWARD_PER_TURN = 10;
    struct Award {
        int32_t kind, cfg, perTurn;
    };
    static constexpr Award AWARDS[] = {{AWARD_KIND, AWARD_ITEM, AWARD_PER_TURN}, {14, 0, 100}, {12, 0, 50}, {3, 0, 30}};

    Village(const Socket::villageCmd::SCMD5020* buildings, const Socket::villageCmd::SCMD5000* mines,
            const Socket::villageCmd::SCMD5030* effects = nullptr, Tools tools = {});

    std::vector<std::vector<uint8_t>> buildings() const;
    // Every mine (0) or the asked one, each settled first; an unknown mine is answered 9002.
    std::vector<std::vector<uint8_t>> mines(int32_t dun, uint32_t now, std::string& note);
    std::vector<std::vector<uint8_t>> mines(uint32_t now);
    // The running wood effects (5030).
    std::vector<std::vector<uint8_t>> toolEffects() const;
    // The tool's effect starts now (5030); an unknown tool is answered 9002. The
    // bag is not changed here.
    std::vector<std::vector<uint8_t>> useTool(const Socket::villageCmd::CCMD5031& request, uint32_t now,
                                              std::string& note);
    // A new building of that configuration under construction on an empty grid
    // position (5020 with it); a position off the grid or taken is answered 9002.
    std::vector<std::vector<uint8_t>> startBuild(const Socket::villageCmd::CCMD5022& request, uint32_t now,
                                                 std::string& note);
    // A building onto a grid position; onto an occupied one the two swap. An
    // unknown building or a position off the grid changes nothing and is answered 9002.
    std::vector<std::vector<uint8_t>> move(const Socket::villageCmd::CCMD5026& request, std::string& note);
    // A hero joins or leaves a mine's crew; an unknown mine is answered 9002.
    std::vector<std::vector<uint8_t>> addMiner(const Socket::villageCmd::CCMD5001& request, std::string& note);
    std::vector<std::vector<uint8_t>> subMiner(const Socket::villageCmd::CCMD5002& request, std::string& note);
    // An idle building starts its upgrade; a busy or unknown one is answered 9002.
    std::vector<std::vector<uint8_t>> upgrade(int32_t id, uint32_t now, std::string& note);
    // The building goes (5021); an unknown one is answered 9002.
    std::vector<std::vector<uint8_t>> demolish(int32_t id, std::string& note);
    // A building under construction or upgrading is done at once; an idle or unknown one is answered 9002.
    std::vector<std::vector<uint8_t>> finishBuilding(int32_t id, uint32_t now, std::string& note);
    std::vector<std::vector<uint8_t>> readNew(const Socket::villageCmd::CCMD5029& request, std::string& note);
    // The awards of the mine (0: of every mine) that hold one (5006), then those
    // mines, sent out again when they have a crew (5000); none waiting is answered 9002.
    std::vector<std::vector<uint8_t>> takeAward(int32_t dun, uint32_t now, std::string& note);
    // A running expedition ends now and holds its award; any other is answered 9002.
    std::vector<std::vector<uint8_t>> finishMine(int32_t dun, uint32_t now, std::string& note);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    void settle(Socket::villageCmd::SCMD5000Info& mine, uint32_t now) const;
    std::vector<uint8_t> mineFrame(const std::shared_ptr<Socket::villageCmd::SCMD5000Info>& mine) const;
    std::map<int32_t, std::shared_ptr<Socket::villageCmd::SCMD5020Info>> mBuildings;
    std::map<int32_t, std::shared_ptr<Socket::villageCmd::SCMD5000Info>> mMines;
    std::shared_ptr<Socket::villageCmd::SCMD5030> mEffects;
    Tools mTools;
};

}  // namespace server::game
