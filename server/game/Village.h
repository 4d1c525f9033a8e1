#pragma once
// The local game server's village of one role for the run: its buildings and
// expeditions, first copied from the data's answers (5020, 5000). New buildings
// (5022), moves (5026), crew changes (5001, 5002), upgrades (5023), demolitions
// (5024), finishing a building at once (5025), read marks (5029), taking awards
// (5003) and finishing an expedition at once (5005) change it and answer with
// what changed; the asks for buildings (5020) and expeditions (5000 with 0)
// answer with all of it, a work whose end has passed then done and an expedition
// whose end has passed then holding its award; an ask for one mine (5000 with
// its id) settles and answers that mine. Wood tools (5031) start their effect and
// are answered with the effects (5030), which start from the data's 5030 answer.
// What an action costs and pays follows the served village tables (buildings,
// speed-up prices, mines, tools), the rates the data's 5028 gives and the squads
// of the role's VIP level (5027, `squadsAt`); crews are of the role's own heroes;
// it is taken from and paid into the role's Wallet, which the caller fills from
// the purse and the bag and applies afterwards.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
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
    // of any other type, automatic collection, for `minutes`; one not held may be
    // bought for `price` diamonds when `canBuy` is 1.
    struct Tool {
        int32_t type = 0;
        int32_t rate = 0;
        int32_t minutes = 0;
        int32_t canBuy = 0;
        int32_t price = 0;
    };
    using Tools = std::map<int32_t, Tool>;
    // A row of the building table (one level of one kind).
    struct Building {
        int32_t type = 0, level = 0, next = 0;
        int32_t needWood = 0, getWood = 0, buildSeconds = 0, maxNum = 0;
        int32_t pros = 0, prosNeed = 0, mainLvNeed = 0;
    };
    // A row of a speed-up price table: up to `minutes` left, `cost` diamonds and `rate` a minute more.
    struct Price {
        int32_t minutes = 0, cost = 0, rate = 0;
    };
    // The served village tables; empty without the files.
    struct Tables {
        static constexpr const char* BUILDINGS = "res/Assets/Config/LoadJIT/village_build.xml";
        static constexpr const char* BUILD_PRICES = "res/Assets/Config/LoadJIT/village_cd.xml";
        static constexpr const char* MINE_PRICES = "res/Assets/Config/LoadJIT/village_dun_cd.xml";
        static constexpr const char* MINES = "res/Assets/Config/LoadJIT/village_dun.xml";
        // Throws std::runtime_error naming a file that is not XML.
        static Tables load(const std::string& dataFolder);
        std::map<int32_t, Building> buildings;
        std::vector<Price> buildPrices, minePrices;  // ascending minutes
        std::map<int32_t, int32_t> mineWood;         // wood of one turn, by mine
        std::map<int32_t, int32_t> mineItem;         // the first award item, by mine
        Tools tools;
        // Diamonds to finish now what ends `secondsLeft` from now, as the client prices it.
        static int32_t speedCost(const std::vector<Price>& prices, int64_t secondsLeft);
    };
    // The rates of the data's answers: the wood cost lowered and the mines' wood raised by
    // these percents (5028); the works that may run at once (`squadsAt`); the heroes that may be
    // out on expeditions at once (5004).
    struct Rules {
        int32_t woodRate = 0;
        int32_t mineWoodRate = 0;
        int32_t squads = 0;
        int32_t miners = 0;
    };
    // The building squads of a VIP level (5027): the village's own and the extra ones the level's
    // privilege gives; the next VIP level that adds one (0: none) and the squads from there.
    struct Squads {
        int32_t limit = 0, nextVip = 0, nextLimit = 0;
    };
    static constexpr int32_t BASE_SQUADS = 2;
    // `extraByVip`: the privilege's extra squads, by VIP level from 0.
    static Squads squadsAt(const std::vector<int32_t>& extraByVip, int32_t vipLevel);
    static std::vector<uint8_t> limitFrame(const Squads& squads);
    // The role's VIP level may have changed since the last action.
    void setSquads(int32_t squads) { mRules.squads = squads; }
    // Most heroes on one expedition, as the client allows.
    static constexpr size_t CREW_SIZE = 5;
    // What the role holds for an action, changed by it: the purse's wood, gold and
    // diamonds, the tools held (definition, count); what it gains and the tool it uses up.
    struct Wallet {
        int64_t wood = 0, gold = 0, diamonds = 0;
        std::map<int32_t, int32_t> tools;
        std::vector<std::pair<int32_t, int32_t>> items;  // definition, count won
        int32_t used = 0;                                // the tool taken from the bag; 0 none
    };
    // Refused for diamonds short: the client answers it with its recharge offer.
    static constexpr int32_t NO_DIAMONDS = 107;
    // A text of a refusal the client shows, for wood short.
    static constexpr const char* NO_WOOD = "木材不足";
    static constexpr int32_t BONUS_TOOL = 2;
    // A tool lasts at most this long here, so its end stays a 32-bit time.
    static constexpr int32_t MAX_TOOL_MINUTES = 60 * 24 * 365;

    static constexpr int32_t GRID_SIZE = 12;
    // The server error code (9002) of a move or crew change that cannot be done.
    static constexpr int32_t REFUSED = 9904;
    // How long an expedition takes here.
    static constexpr int32_t EXPEDITION_SECONDS = 3600;
    // What one turn of an expedition brings: the mine's first award item (kind 1), one;
    // its wood (14), raised by the village's rate and the bonus running; and gold (3).
    static constexpr int32_t KIND_ITEM = 1, KIND_GOLD = 5, KIND_WOOD = 14;
    static constexpr int32_t GOLD_PER_TURN = 30;

    Village(const Socket::villageCmd::SCMD5020* buildings, const Socket::villageCmd::SCMD5000* mines,
            const Socket::villageCmd::SCMD5030* effects, const Tables& tables, Rules rules);

    // Every building, the works whose end has passed done first.
    std::vector<std::vector<uint8_t>> buildings(uint32_t now);
    // Every mine (0) or the asked one, each settled first; an unknown mine is answered 9002.
    std::vector<std::vector<uint8_t>> mines(int32_t dun, uint32_t now, std::string& note);
    std::vector<std::vector<uint8_t>> mines(uint32_t now);
    // The running wood effects (5030).
    std::vector<std::vector<uint8_t>> toolEffects() const;
    // The tool's effect starts now (5030): one held is used up, else, asked with
    // auto-buy, a buyable one is paid in diamonds; any other use, and a bonus below the
    // one running, is answered 9002.
    std::vector<std::vector<uint8_t>> useTool(const Socket::villageCmd::CCMD5031& request, uint32_t now, Wallet& wallet,
                                              std::string& note);
    // A new building of a first level under construction on an empty grid position
    // (5020 with it), its wood paid; a position off the grid or taken, a kind at its
    // limit, no squad free or too little wood is answered 9002.
    std::vector<std::vector<uint8_t>> startBuild(const Socket::villageCmd::CCMD5022& request, uint32_t now,
                                                 Wallet& wallet, std::string& note);
    // A building onto a grid position; onto an occupied one the two swap. An
    // unknown building or a position off the grid changes nothing and is answered 9002.
    std::vector<std::vector<uint8_t>> move(const Socket::villageCmd::CCMD5026& request, std::string& note);
    // Crew members not among the role's heroes (`owned`: their definitions, as a crew names them) leave, and a hero stays on one crew only.
    void keepCrews(const std::set<int32_t>& owned);
    // A hero joins or leaves a mine's crew; an unknown mine, and for joining a hero the role
    // does not hold, one already out, a full crew or the most heroes out, is answered 9002.
    std::vector<std::vector<uint8_t>> addMiner(const Socket::villageCmd::CCMD5001& request,
                                               const std::set<int32_t>& owned, std::string& note);
    std::vector<std::vector<uint8_t>> subMiner(const Socket::villageCmd::CCMD5002& request, std::string& note);
    // An idle building starts its upgrade to the next level, its wood paid; a busy,
    // unknown or top one, unmet needs, no squad free or too little wood is answered 9002.
    std::vector<std::vector<uint8_t>> upgrade(int32_t id, uint32_t now, Wallet& wallet, std::string& note);
    // The building goes (5021) and gives back its level's wood; the town hall and an unknown one are answered 9002.
    std::vector<std::vector<uint8_t>> demolish(int32_t id, Wallet& wallet, std::string& note);
    // A building under construction or upgrading is done at once for its price in diamonds; an idle or
    // unknown one, or too few diamonds, is answered 9002.
    std::vector<std::vector<uint8_t>> finishBuilding(int32_t id, uint32_t now, Wallet& wallet, std::string& note);
    std::vector<std::vector<uint8_t>> readNew(const Socket::villageCmd::CCMD5029& request, std::string& note);
    // The awards of the mine (0: of every mine) that hold one (5006), paid into the
    // wallet, then those mines, sent out again when they have a crew (5000); none
    // waiting is answered 9002.
    std::vector<std::vector<uint8_t>> takeAward(int32_t dun, uint32_t now, Wallet& wallet, std::string& note);
    // A running expedition ends now and holds its award, for its price in diamonds; any other, or too few
    // diamonds, is answered 9002.
    std::vector<std::vector<uint8_t>> finishMine(int32_t dun, uint32_t now, Wallet& wallet, std::string& note);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    void settle(Socket::villageCmd::SCMD5000Info& mine, uint32_t now) const;
    // A work whose end has passed is done: a construction stands, an upgrade reaches its next level.
    bool settle(Socket::villageCmd::SCMD5020Info& building, uint32_t now) const;
    const Building* rowOf(const Socket::villageCmd::SCMD5020Info& building) const;
    int64_t woodNeed(const Building& row) const;
    int32_t mainLevel() const;
    int32_t prosperity() const;
    int32_t runningWorks(uint32_t now) const;
    std::vector<uint8_t> mineFrame(const std::shared_ptr<Socket::villageCmd::SCMD5000Info>& mine) const;
    std::map<int32_t, std::shared_ptr<Socket::villageCmd::SCMD5020Info>> mBuildings;
    std::map<int32_t, std::shared_ptr<Socket::villageCmd::SCMD5000Info>> mMines;
    std::shared_ptr<Socket::villageCmd::SCMD5030> mEffects;
    const Tables& mTables;
    Rules mRules;
};

}  // namespace server::game
