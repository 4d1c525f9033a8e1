#pragma once
// The free summons of one account: each kind of the served summon table with
// free summons has the moment its next free use comes and, for a kind with a
// daily limit, the free uses left today, which come back in full when the day
// (of the server's clock) changes. A free use of a kind without a daily limit
// makes the next one wait WAIT_SECONDS; a limited kind's uses wait for nothing
// but each other, and once spent its next use comes with the next day. The
// answers are the moments (1526) and the uses left of the limited kinds (1528).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "server/game/ServerDay.h"

namespace Socket::yinglingCmd {
class SCMD1526;
class SCMD1528;
}  // namespace Socket::yinglingCmd

namespace server::game {

class StateReader;
class StateWriter;

class FreeSummons {
public:
    static constexpr int32_t CODE_WAITING = 9950;  // the kind's next free use has not come yet
    static constexpr int32_t CODE_USED_UP = 9951;  // no free use of the kind left today
    static constexpr int64_t WAIT_SECONDS = 2 * 3600;

    // `kinds`: each kind with free summons and its free uses a day (0: no daily
    // limit). The state starts from the data's moments and counts where they
    // name a kind, else ready with the day's uses.
    FreeSummons(const std::map<int32_t, int32_t>& kinds, const Socket::yinglingCmd::SCMD1526* moments,
                const Socket::yinglingCmd::SCMD1528* counts, int64_t now);

    bool isFree(int32_t kind) const { return mKinds.count(kind) > 0; }
    // 0 when a free use of the kind may be taken now, else the refusal's code with `refused` its text.
    int32_t check(int32_t kind, int64_t now, std::string& refused);
    // Takes one free use (after check gave 0).
    void use(int32_t kind, int64_t now);

    std::shared_ptr<Socket::yinglingCmd::SCMD1526> moments(int64_t now);
    std::shared_ptr<Socket::yinglingCmd::SCMD1528> counts(int64_t now);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    struct Kind {
        int32_t perDay = 0;  // 0: no daily limit
        int64_t moment = 0;
        int32_t left = 0;
    };
    // A new day gives every limited kind its uses back.
    void renew(int64_t now);
    std::map<int32_t, Kind> mKinds;
    int64_t mDay = 0;
};

}  // namespace server::game
