#pragma once
// The guild's world for tests: the engine (whose juggler ticks the controller),
// a warning tip that keeps its text, numbered texts "T<n>", a hero store over
// small tables, the guild module installed, a connection to the loopback peer,
// and the bus events of the guild and the chat recorded in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace Socket::guildCmd {
class SCMD1100;
class SCMD1131;
}  // namespace Socket::guildCmd

namespace guildtest {

// Hero configurations of the fixture tables.
constexpr int32_t AYLA = 11;        // star 3, cost 5
constexpr int32_t BRAM = 12;        // star 4, cost 6
constexpr int32_t CORA = 13;        // star 4, cost 8
constexpr int32_t STONE = 14;       // star 0: never lent
constexpr int32_t HERO = 15;        // protagonist, star 5: "主角之剑", named "主角"
constexpr int32_t SWORD = 501;      // an item of the fixture's item table
constexpr int32_t PLAYER = 900;     // the logged-in account
constexpr int32_t NOW = 1'000'000;  // server seconds

struct Loan {
    int32_t member;
    std::string name;
    int32_t end;  // server seconds
    std::vector<int32_t> heroes;
};

// A membership record: guild, heroes lent to the player, heroes the player lent.
std::shared_ptr<Socket::guildCmd::SCMD1100> membership(int32_t guild, const std::vector<Loan>& received = {},
                                                       const std::vector<Loan>& sent = {});
// One chat line.
std::shared_ptr<Socket::guildCmd::SCMD1131> chatLine(int32_t kind, int32_t account, const std::string& name,
                                                     const std::string& content = "", uint32_t time = NOW,
                                                     int32_t param1 = 0, int32_t param2 = 0, int32_t post = 0);

class GuildEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // An owned hero put straight into the store.
    void own(Socket::MercId id, int32_t cfgId, int32_t lv, bool deployed = false);
    void writeTable(const std::string& file, const std::string& rows);
    // The frames the server got since the last call.
    std::vector<testsupport::ProtocolPeer::Received> sent();
    // The same as "<id>:<body bytes>" each, without the connection's heartbeat.
    std::vector<std::string> frames();
    // Sends a frame from the peer and turns the loop until the client handled it.
    void push(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());
    void pushRaw(uint16_t id, const std::vector<uint8_t>& body);
    // The events recorded since the last call, "<name> <payload>" each.
    std::vector<std::string> events();
    // The tip shown: "<kind>: <content>", or "".
    static std::string warning();
    void setNow(double seconds);

    testsupport::ServerSession session;

private:
    // An id the client has no class for, which the fixture listens to.
    static constexpr uint16_t MARKER = 7777;
    void awaitMarker();
    void record(const std::string& name, const runtime::Value& payload);
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
    int mMarkers = 0;
};

}  // namespace guildtest
