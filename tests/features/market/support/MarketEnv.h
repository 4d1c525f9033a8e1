#pragma once
// The market's world for tests: numbered texts "T<n>" (the trade filter's
// one-character texts as the sample's), a warning tip that keeps its text, an item
// table of equipment of every sub-type and quality, a small alchemy table, the
// market module installed, a connection to the loopback peer, and the bus
// events of the market, the trading house and the floating words recorded in
// order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace Socket::itemCmd {
class SCMD1210Info;
class SCMD1243Info;
}  // namespace Socket::itemCmd
namespace Socket::itemCmd {
class SCMD1213;
}
namespace Socket::tradeCmd {
class SCMD2600Info;
}

namespace markettest {

// Item definitions of the fixture table: id, quality, level, sub-type.
constexpr int32_t SWORD = 501;   // quality 3, level 10, type_2 1 (attack), min price 50, silver 15
constexpr int32_t SHIELD = 502;  // quality 3, level 12, type_2 2 (defence), min price 0, silver 0
constexpr int32_t HELM = 503;    // quality 5, level 5, type_2 3 (health)
constexpr int32_t RING = 504;    // quality 1, level 20, type_2 4 (health)
constexpr int32_t CHARM = 505;   // quality 2, level 1, type_2 7 (no stat)
constexpr int32_t HERB = 506;    // not equipment
constexpr int32_t PLAYER = 900;

struct Good {
    int32_t id;
    int32_t sort = 0;
    int32_t tips = 0;
    int32_t price = 100;
    std::string name = "";
};
std::shared_ptr<Socket::itemCmd::SCMD1243Info> good(const Good& g);
std::shared_ptr<Socket::itemCmd::SCMD1210Info> counter(int32_t id, int32_t num, int32_t state = 0);

struct Listing {
    uint32_t id;
    int32_t cfg;
    uint32_t price = 10;
    uint32_t end = 0;
    uint32_t world = 0;
    uint32_t account = 7;
};
std::shared_ptr<Socket::tradeCmd::SCMD2600Info> listing(const Listing& l);
// An item-details reply: two of the definition, of the given kind (1: a listing's).
std::shared_ptr<Socket::itemCmd::SCMD1213> itemReply(int32_t world, int32_t cfg, int32_t kind = 1);

class MarketEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    void writeTable(const std::string& file, const std::string& rows);
    // Bag items: world id and definition, worn by a hero when `hero` is not 0.
    static void bag(const std::vector<std::vector<int32_t>>& items);
    // The device clock from now on (seconds since 1970).
    static void deviceNow(double seconds);
    void serverNow(double seconds);

    void connect();
    // "<id>:<body bytes>" of each frame the server got since the last call.
    std::vector<std::string> frames();
    // Sends a frame from the peer and turns the loop until the client handled it.
    void push(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());
    // The events recorded since the last call, "<name>" or "<name> <payload>".
    std::vector<std::string> events();
    // The tip shown: its text, or "".
    static std::string warning();

    testsupport::ServerSession session;

private:
    static constexpr uint16_t MARKER = 7777;
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
    int mMarkers = 0;
};

}  // namespace markettest
