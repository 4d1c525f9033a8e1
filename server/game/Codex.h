#pragma once
// The chapter codex as the stand-in keeps it: the account's collected hero
// configs are the configs of its heroes, each once, in hero list order; a
// config that a hero takes later (a star-up, a job change) is pushed as newly
// collected (3011), once.
#include <cstdint>
#include <set>
#include <vector>

namespace Socket::yinglingCmd {
class SCMD1500;
}

namespace server::game {

class StateReader;
class StateWriter;

class Codex {
public:
    using Frame = std::vector<uint8_t>;

    // The collected list (3010), which the codex now knows.
    Frame list(const Socket::yinglingCmd::SCMD1500& heroes);
    // Remembers what the heroes hold now, when nothing was remembered yet.
    void know(const Socket::yinglingCmd::SCMD1500& heroes);
    // One 3011 per config the heroes hold that the codex did not know.
    std::vector<Frame> gained(const Socket::yinglingCmd::SCMD1500& heroes);
    // Heroes the account has just obtained (a summon, a dungeon's reward): the
    // older album's entry of each (3001) and the share card's list (1542);
    // nothing for none.
    static std::vector<Frame> obtained(const std::vector<int32_t>& cfgs);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    bool mKnown = false;
    std::set<int32_t> mCollected;
};

}  // namespace server::game
