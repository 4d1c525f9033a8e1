#pragma once
// The tower modes' world for tests: small tower tables (two big levels of 10
// and 7 floors with lord seats from the sixth floor, a third of 12 floors
// written out of order; two seats; two exchange rows; the hero hall's tables
// with a duplicate key; two gem tower rounds of four stages), line-up 1 of
// three heroes, the tower module installed, a connection to the loopback peer
// and the tower's events recorded in order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace towertest {

constexpr int64_t NOW = 1'000'000;           // server seconds
constexpr int32_t AUTO_FLOOR_SECONDS = 100;  // system value 156
constexpr int32_t AUTO_PRICE = 30;           // system value 155
constexpr int32_t REFRESH_PRICE = 20;        // system value 158: a new hall enemy
constexpr int32_t ENTER_PRICE = 40;          // system value 162: entering the hall during the cool-down
constexpr int32_t LAST_FLOOR = 29;
// Line-up 1 in the store's order (by place), and a hero out of it.
constexpr uint32_t HERO_A = 501, HERO_B = 502, HERO_C = 503, HERO_OUT = 509;
// Scenes of the battle catalogue: a floor's (9000 + floor id), a lord seat's and the gem tower's.
constexpr int32_t FLOOR5_SCENE = 9005, SEAT_SCENE = 7001, GEM_SCENE = 8001;

class TowerEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    void writeTable(const std::string& file, const std::string& rows);
    static void setNow(double seconds);
    // Puts a hero in line-up 1 (team 1) or out of it (team 0).
    static void setTeam(uint32_t hero, int32_t team);

    // Reads the gem tower's stage table and waits until it has been read.
    void readStages();
    void connect();
    // "<id>:<body bytes>" of each frame sent since the last call.
    std::vector<std::string> frames();
    // Sends a frame from the peer and turns the loop until the client handled it.
    void push(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());
    // The bus and model events recorded since the last call.
    std::vector<std::string> events();
    // The tip shown, as "<kind>: <text>" or "SaleTip <type> <money>"; "" when none.
    static std::string tip();
    // The scene a battle was started for (0: none).
    static int32_t sceneStarted();

    testsupport::ServerSession session;

private:
    static constexpr uint16_t MARKER = 7777;
    runtime::Subscriptions mEvents;
    std::vector<std::string> mSeen;
    int mMarkers = 0;
};

}  // namespace towertest
