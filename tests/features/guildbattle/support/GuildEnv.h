#pragma once
// The guild fights' world for tests: the guild battle's and guild boss's
// system values, the activity table with the fight period (31) and the three
// boss slots (83 to 85), a small boss and reward table, scenes of the copy
// types the fights route by, a line-up, the module installed, a connection to
// the loopback peer and the guild fights' bus events recorded in order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace guildtest {

constexpr int64_t NOW = 2'000'000;  // server seconds
constexpr int32_t PLAYER = 4242;
// Scenes of the copy catalogue: a guild battle's, a tower floor's (type 12),
// a hero hall's (type 16) and a guild boss's (type 13).
constexpr int32_t BATTLE_SCENE = 6001, TOWER_SCENE = 6002, HALL_SCENE = 6003, BOSS_SCENE = 6004;
constexpr int32_t BOSS = 900;  // the boss's monster id

class GuildEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // Server time, in seconds (fractions allowed).
    static void setNow(double seconds);
    // A live activity notice (server seconds).
    static void notice(int32_t id, int64_t prepare, int64_t end);
    static void noNotice(int32_t id);
    void writeTable(const std::string& file, const std::string& rows);
    void connect();
    // "<id>:<body bytes>" of each frame sent since the last call.
    std::vector<std::string> frames();
    // Sends a frame from the peer and turns the loop until the client handled it.
    void push(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());
    // Moves the clock and runs what became due.
    void step(double ms);
    // Frames of the engine for `seconds` (window effects), the clock moving with them.
    void play(double seconds);
    // The bus events recorded since the last call.
    std::vector<std::string> events();
    // The tip shown as "<kind>: <text>", "" when none.
    static std::string tip();

    testsupport::ServerSession session;

private:
    static constexpr uint16_t MARKER = 7777;
    runtime::Subscriptions mBus;
    std::vector<std::string> mSeen;
    int mMarkers = 0;
};

}  // namespace guildtest
