#pragma once
// The local game server's invitation data of one role (107), first copied from
// the data's answer. A friend's code (108) that the server took makes the code
// award claimable; once the role, made here, plays past its first level it is
// counted on the inviter's data, once: one more invited, a waiting diamond
// reward of INVITED_DIAMONDS, and each tier whose count of invited players is
// reached claimable (so accounts thrown away after their creation pay nothing). A claim (109) takes a claimable tier
// (its gift packs), the code award (the welfare table's row of kind 22) or a
// waiting reward (its diamonds); a share report (4205) is only counted. Each
// change is answered with the whole data, as the client waits for it.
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

// The served invitation tables: the tiers ("fl_invitecode_new.xml", the first four
// rows) and the code award (the row of kind 22 of "welfare_invite_code.xml").
struct InviteTables {
    static constexpr const char* TIER_TABLE = "res/Assets/Config/LoadJIT/fl_invitecode_new.xml";
    static constexpr const char* CONFIG_TABLE = "res/Assets/Config/LoadJIT/welfare_invite_code.xml";
    // Throws std::runtime_error naming a table that is not XML; a missing table gives nothing.
    static InviteTables load(const std::string& dataFolder);
    struct Tier {
        int32_t id = 0, item = 0, invites = 0, count = 0;
    };
    std::vector<Tier> tiers;
    int32_t codeAwardItem = 0, codeAwardCount = 0;
};

class Invitations {
public:
    static constexpr int32_t IN_PROGRESS = 1, CLAIMABLE = 2, CLAIMED = 3;
    static constexpr int32_t CLAIM_REWARD = 11, CLAIM_TIER = 12, CLAIM_RECHARGE = 21, CLAIM_CODE = 22;
    static constexpr int32_t TIERS = 4;
    // The diamonds an inviter's reward for one invited player holds.
    static constexpr int32_t INVITED_DIAMONDS = 50;
    // What a claim gives: `count` of `item` (none: count 0).
    struct Reward {
        int32_t item = 0, count = 0;
    };

    // From the data's 107 body (undefined: every field zero).
    explicit Invitations(const runtime::Value& body);
    ~Invitations();

    std::vector<uint8_t> data() const;
    // A role made here: its own code, nobody invited, every tier to reach, no friend's code entered.
    void startAnew(const std::string& code);
    // The frames to send; `note` says what happened, for the log.
    std::string code() const;
    // A friend's code entered before (its award claimable or claimed).
    bool enteredCode() const;
    // The friend's code the server took: the code award becomes claimable.
    std::vector<std::vector<uint8_t>> takeCode(std::string& note);
    // The account whose code this role entered, counted there later (inviterToCount).
    void invitedBy(const std::string& inviter);
    // The inviter to count this role on now, once; empty when none is due.
    std::string inviterToCount();
    // Another role entered this role's code and is counted.
    void invited(int32_t userId, const std::string& name, const InviteTables& tables);
    std::vector<std::vector<uint8_t>> claim(const Socket::loginCmd::CCMD109& request, const InviteTables& tables,
                                            Reward& reward, std::string& note);
    const std::vector<std::string>& codes() const { return mCodes; }
    // Keeps a typed code (at most a bounded number of them).
    void note(const std::string& code);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::shared_ptr<Socket::loginCmd::SCMD107> mData;
    std::vector<std::string> mCodes;
    std::string mInvitedBy;  // until counted there
};

}  // namespace server::game
