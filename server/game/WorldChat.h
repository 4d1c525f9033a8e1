#pragma once
// The world chat of the local game server: one channel for every role. The
// history (4400) is the data's lines followed by the lines posted since, the
// latest MAX_LINES of them; a posted line (4402) becomes a new line (4401) for
// every role logged in. Each account keeps the lines it posted that are still in
// the history, so a restart shows them again.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Socket::chatCmd {
class SCMD4400;
class SCMD4401;
}  // namespace Socket::chatCmd

namespace server::game {

class StateReader;
class StateWriter;

class WorldChat {
public:
    // Posted lines kept in the history, for all roles together.
    static constexpr size_t MAX_LINES = 50;
    // The longest line taken, in bytes (the client's field holds 60 characters).
    static constexpr size_t MAX_LINE_BYTES = 240;

    // Who posts: what the line shows of the sender.
    struct Sender {
        int32_t accountId = 0;
        std::string name;
        int32_t head = 0;
        int32_t level = 0;
        int32_t vip = 0;
    };

    // The posted line, or null when `refused` says why it is not taken.
    std::shared_ptr<Socket::chatCmd::SCMD4401> post(const std::string& account, const Sender& sender,
                                                    const std::string& text, uint32_t now, std::string& refused);
    // The data's history followed by the posted lines, oldest first.
    std::shared_ptr<Socket::chatCmd::SCMD4400> history(const Socket::chatCmd::SCMD4400* seed) const;
    size_t posted() const { return mLines.size(); }

    // An account's lines, as the account store keeps them (AccountState.h); lines
    // read back join the history in time order, the oldest beyond MAX_LINES going.
    void save(const std::string& account, StateWriter& out) const;
    void load(const std::string& account, StateReader& in);
    void forget(const std::string& account);

private:
    struct Line {
        std::string account;
        std::shared_ptr<Socket::chatCmd::SCMD4401> line;
    };
    void trim();

    std::vector<Line> mLines;  // oldest first
};

}  // namespace server::game
