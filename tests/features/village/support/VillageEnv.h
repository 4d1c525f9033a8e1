#pragma once
// The village's world for tests: small village tables (the main building in
// three levels, two more types, combo families of two members, of one type
// twice and of three members, three mines, two price tables written out of
// order), the village module installed, a connection to the loopback peer and
// the village's bus events recorded in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace Socket::villageCmd {
class SCMD5000Info;
class SCMD5020Info;
}  // namespace Socket::villageCmd

namespace Module::village::manager {
class VillageMgr;
}

namespace villagetest {

Module::village::manager::VillageMgr& model();

constexpr int32_t NOW = 1'000'000;  // server seconds
// Building rows: the hall (type 1) levels 1-3, farms (type 2) levels 1-3, and
// mills (type 3) whose ids run against their levels.
constexpr int32_t HALL1 = 1, HALL2 = 2, HALL3 = 3;
constexpr int32_t FARM1 = 21, FARM2 = 22, FARM3 = 23;
constexpr int32_t MILL1 = 33, MILL2 = 32, MILL3 = 31;
constexpr int32_t FREE_LAND = 4;  // system value 167

struct Building {
    int32_t id;
    int32_t cfg;
    int32_t pos;
    int32_t state = 1;
    int32_t finish = 0;
};
std::shared_ptr<Socket::villageCmd::SCMD5020Info> building(const Building& b);

struct Mine {
    int32_t id;
    int32_t end = 0;
    int32_t awards = 0;
    std::vector<int32_t> heroes = {};
};
std::shared_ptr<Socket::villageCmd::SCMD5000Info> mine(const Mine& m);

class VillageEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    void writeTable(const std::string& file, const std::string& rows);
    // Puts the buildings / mines into the model as the server's messages would.
    static void setBuildings(const std::vector<Building>& list);
    static void setMines(const std::vector<Mine>& list);
    static void setNow(double seconds);

    // Connects to the loopback peer and makes the controller.
    void connect();
    std::vector<testsupport::ProtocolPeer::Received> sent();
    // "<id>:<body bytes>" of each frame sent since the last call.
    std::vector<std::string> frames();
    // Raises a window event and lets the opening or closing effect finish.
    static void raise(const char* type);
    // Sends a frame from the peer and turns the loop until the client handled it.
    void push(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());
    // The events recorded since the last call.
    std::vector<std::string> events();

    testsupport::ServerSession session;

private:
    static constexpr uint16_t MARKER = 7777;
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
    int mMarkers = 0;
};

}  // namespace villagetest
