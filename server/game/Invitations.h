#pragma once
// The local game server's invitation data of one role for the run (107), first
// copied from the data's answer. An entered friend's code (108) makes the code
// award claimable; a claim (109) takes a claimable tier or award, or a waiting
// reward, and a share report (4205) is only counted. Each change is answered
// with the whole data, as the client waits for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace Socket::loginCmd {
class CCMD108;
class CCMD109;
class SCMD107;
}  // namespace Socket::loginCmd

namespace server::game {

class StateReader;
class StateWriter;

class Invitations {
public:
    static constexpr int32_t IN_PROGRESS = 1, CLAIMABLE = 2, CLAIMED = 3;
    static constexpr int32_t CLAIM_REWARD = 11, CLAIM_TIER = 12, CLAIM_RECHARGE = 21, CLAIM_CODE = 22;
    static constexpr int32_t TIERS = 4;

    // From the data's 107 body (undefined: every field zero).
    explicit Invitations(const runtime::Value& body);
    ~Invitations();

    std::vector<uint8_t> data() const;
    // A role made here: its own code, nobody invited, every tier to reach, no friend's code entered.
    void startAnew(const std::string& code);
    // The frames to send; `note` says what happened, for the log.
    std::vector<std::vector<uint8_t>> enterCode(const Socket::loginCmd::CCMD108& request, std::string& note);
    std::vector<std::vector<uint8_t>> claim(const Socket::loginCmd::CCMD109& request, std::string& note);
    const std::vector<std::string>& codes() const { return mCodes; }

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::shared_ptr<Socket::loginCmd::SCMD107> mData;
    std::vector<std::string> mCodes;
};

}  // namespace server::game
