#pragma once
// The main-line tasks as the stand-in keeps them for one account: the list
// starts as the data's (1703) and changes only by hand-ins. The data's replies
// to a hand-in (1701) are the task script: each 1701 frame there opens the
// frames pushed when that task is handed in (the next task accepted 1700, new
// progress 1705, tasks that can be accepted 1704), which the list follows.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/game/GameData.h"

namespace Socket::taskCmd {
class SCMD1703;
}

namespace server::game {

class StateReader;
class StateWriter;

class Tasks {
public:
    using Frame = std::vector<uint8_t>;
    // A hand-in of a task that is not accepted or has no script.
    static constexpr int32_t CODE_REFUSED = 9923;

    Tasks(const Socket::taskCmd::SCMD1703* list, const ReplyFrames* script);

    // The account's list now (1703).
    Frame list() const;
    // The answer 1701 and the script's pushes as the clock reads `now`; empty with
    // `refused` set when refused.
    std::vector<Frame> handIn(int32_t id, uint32_t now, std::string& refused);

    const std::vector<std::pair<int32_t, int32_t>>& received() const { return mReceived; }
    const std::vector<int32_t>& acceptable() const { return mCan; }

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    void follow(const ReplyFrame& frame);

    std::vector<std::pair<int32_t, int32_t>> mReceived;  // task id, progress
    std::vector<int32_t> mCan;
    std::map<int32_t, std::vector<const ReplyFrame*>> mScript;
};

}  // namespace server::game
