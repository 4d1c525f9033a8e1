#pragma once
// The local game server's ranking race of one role for the run, first copied
// from the data's row states (the 4600 answers, one per tab). A tab's ask
// (4600) gets that tab's states (none for a tab the data does not list); the
// count ask (4601) gets the rows reached and not yet claimed; a claim (4602)
// of such a row marks it claimed and answers with the row and the new count,
// any other claim is refused (9002 code REFUSED). What a claim pays is the
// row's prize line in the race table (4603): the goods it names.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::chongbangCmd {
class SCMD4600;
}

namespace server::game {

class StateReader;
class StateWriter;

class RankRace {
public:
    using Frames = std::vector<std::vector<uint8_t>>;
    static constexpr int32_t REFUSED = 9916;
    static constexpr int32_t CLAIMABLE = 1;
    static constexpr int32_t CLAIMED = 2;

    explicit RankRace(const std::vector<std::shared_ptr<Socket::chongbangCmd::SCMD4600>>& seed);
    ~RankRace();

    Frames tab(int32_t biaoQianId) const;
    Frames count() const;
    // Empty when refused; `note` says what happened.
    Frames claim(int32_t rowId, std::string& note);
    int32_t claimable() const;
    // Whether the row may be claimed now.
    bool isClaimable(int32_t rowId) const;
    // The goods a prize line names, each "名称×数量" of its coloured runs
    // ("钻石×300#0xFFE080#"); a run that names no count is passed over.
    static std::vector<std::pair<std::string, int32_t>> prizesOf(const std::string& line);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::vector<std::shared_ptr<Socket::chongbangCmd::SCMD4600>> mTabs;
};

}  // namespace server::game
