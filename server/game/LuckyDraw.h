#pragma once
// The lucky draw of one role on the local game server: the pool's state (4015),
// first the data's, and its runs (4016). A run of one lights one cell, a run of
// ten ten different cells, drawn from the data's prizes (4014) by a generator of
// the role's own, so the same role draws the same cells run by run. Free runs are
// used first, then the role's lucky tickets, the rest is paid in diamonds (one run
// the state's one-run price, ten a tenth of the ten-run price for each run paid);
// a run the diamonds do not cover is refused. The cells' amounts and items wait
// until the role takes the award (4017).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Socket::welfareCmd {
class SCMD4014;
class SCMD4015;
class SCMD4016;
}  // namespace Socket::welfareCmd

namespace server::game {

class StateReader;
class StateWriter;

// The lucky ticket's item definition: the served system table's value 90; 0 without one.
struct LuckyTicket {
    static constexpr int32_t SYS_TICKET = 90;
    static int32_t load(const std::string& dataFolder);
};

class LuckyDraw {
public:
    // The diamonds do not cover the run: the client offers to recharge.
    static constexpr int32_t CODE_NO_DIAMONDS = 107;
    // A pool without a state here, or a count other than one or ten.
    static constexpr int32_t CODE_REFUSED = 9935;
    static constexpr int32_t ONE = 1, TEN = 10;
    // Prize kinds of fixed amounts.
    static constexpr int32_t PRIZE_ITEM = 1, PRIZE_DIAMONDS = 3, PRIZE_CRYSTALS = 4, PRIZE_GOLD = 5, PRIZE_EXP = 6;

    LuckyDraw(const Socket::welfareCmd::SCMD4014* prizes, const Socket::welfareCmd::SCMD4015* state, uint32_t seed);

    // The pool's state, or null for a pool without one.
    std::shared_ptr<Socket::welfareCmd::SCMD4015> state(int32_t pool) const;

    struct Run {
        std::shared_ptr<Socket::welfareCmd::SCMD4016> result;  // null when refused
        int64_t diamonds = 0;                                  // what the run costs
        int32_t tickets = 0;                                   // lucky tickets it takes
        int32_t code = 0;
        std::string refused;
    };
    // Draws `times` in `pool` for a role holding `diamondsHeld` and `ticketsHeld`; a granted run waits to be taken.
    Run run(int32_t pool, int32_t times, int64_t diamondsHeld, int32_t ticketsHeld = 0);

    struct Award {
        int64_t diamonds = 0, crystals = 0, gold = 0, exp = 0;
        int32_t cells = 0;  // cells won; 0: nothing was waiting
        std::vector<std::pair<int32_t, int32_t>> items;  // item definition, count
    };
    // The amounts of the run waiting in `pool`, which is then taken.
    Award take(int32_t pool);
    bool waiting() const { return mWaiting != nullptr; }

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    struct Prize {
        int32_t cell = 0, kind = 0, amount = 0, definition = 0;
    };
    std::vector<int32_t> drawCells(int32_t times);
    Award amountsOf(const Socket::welfareCmd::SCMD4016& result) const;

    std::vector<Prize> mPrizes;
    std::shared_ptr<Socket::welfareCmd::SCMD4015> mState;
    std::shared_ptr<Socket::welfareCmd::SCMD4016> mWaiting;
    uint32_t mSeed;
    uint32_t mRuns = 0;
};

}  // namespace server::game
