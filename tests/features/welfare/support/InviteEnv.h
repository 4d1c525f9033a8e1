#pragma once
// The invitations' world over the welfare one: the fixture skin with the
// feature's own layouts, the warning tip, texts "T<id>", four tiers over gift
// packs 7001 to 7004, a session on the loopback peer with the invitation
// controller made, and the invitation switch on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/features/welfare/support/WelfareEnv.h"
#include "tests/support/ServerSession.h"

namespace Socket::loginCmd {
class SCMD107;
}
namespace Socket::itemCmd {
class SCMD1298;
}

namespace welfaretest {

// Gift packs of the fixture's four tiers (ids 21 to 24, 1, 2, 3 and 4 players, counts 2, 1, 3 and none),
// and the prizes inside them.
constexpr int32_t PACKS[] = {7001, 7002, 7003, 7004};
constexpr int32_t GEM = 601, HERO_CARD = 801, PLAIN_HERO = 802;
constexpr int32_t OWN_ID = 7;

// Tier states, the waiting rewards as (user id, name, diamonds), and the two awards of the invited player.
struct InviteData {
    std::vector<int32_t> tiers = {1, 0, 0, 0};
    std::vector<std::tuple<int32_t, std::string, int32_t>> awards;
    int32_t recharge = 0, code = 0;
    std::string inviteCode = "VEL-42";
    int32_t invited = 0, needNum = 0;
};

class InviteEnv : public WelfareEnv {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    static std::shared_ptr<Socket::loginCmd::SCMD107> record(const InviteData& data);
    // A gift pack's contents: (kind, item, count) entries.
    static std::shared_ptr<Socket::itemCmd::SCMD1298> pack(
        int32_t packId, const std::vector<std::tuple<int32_t, int32_t, int32_t>>& entries);
    // The server's message, once the client has handled it.
    void serverSends(uint16_t id, const Socket::MessageBody& body);
    // Every frame the client sent since the last call.
    std::vector<std::vector<uint8_t>> sent();
    // "kind text" of the tip on show ("" when none), then the tip closed.
    std::string takeTip();
    static std::string text(int32_t id) { return "T" + std::to_string(id); }
    // A finger down and up on the middle of the object (a touch that counts there).
    static void press(engine::display::DisplayObject* target);
    // Turns the main loop until `done` (or a while has passed).
    static bool until(const std::function<bool()>& done);

    testsupport::ServerSession session;
};

}  // namespace welfaretest
