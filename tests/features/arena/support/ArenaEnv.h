#pragma once
// The arena's world for tests: the system values of the arena (the closed
// period 21:00:00 to 21:30:00), the two rank tables with an overlap and a gap,
// an item and two heroes, the arena layouts of the sample, the zone pinned one
// hour east of UTC, the module installed, a connection to the loopback peer
// and a recorder of the bus events the arena raises.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace Socket::arena {
class SCMD5100;
class SCMD5102Node;
class SCMD5104Node;
}  // namespace Socket::arena

namespace Socket::pvpCmd {
class SCMD1904Node;
}

namespace Module::arena::model {
class ArenaManager;
}
namespace Module::arena::controller {
class ArenaCtl;
}

namespace arenatest {

Module::arena::model::ArenaManager& model();

constexpr int32_t PLAYER = 4242;
constexpr int32_t SERVER = 3;
constexpr int32_t ZONE = 3600;  // the device zone, seconds east of UTC
// 2026-01-10 12:00:00 local time (11:00 UTC), in server seconds.
constexpr int32_t NOON = 1768042800;
constexpr int32_t SWORD = 501;  // an item of the item table
constexpr int32_t HERO = 11;    // a hero of the hero table (resId 3)

struct Standing {
    int32_t rank = 12;
    int32_t serverRank = 2;
    int32_t rewardTime = 0;
    int32_t cd = 0;
    int32_t given = 0;
    int32_t received = 0;
    int32_t start = 0;
    std::vector<int32_t> servers = {SERVER, 5};
};
std::shared_ptr<Socket::arena::SCMD5100> standing(const Standing& s);
std::shared_ptr<Socket::arena::SCMD5102Node> person(int32_t rank, int32_t player, const std::string& name,
                                                    int32_t server, int32_t cheers = 0);
std::shared_ptr<Socket::arena::SCMD5104Node> record(int32_t attacker, int32_t defender, bool attackerWon, int32_t time);
// A plunder report (type 1 attack, 2 defence) and the ids of a list of them.
std::shared_ptr<Socket::pvpCmd::SCMD1904Node> plunderReport(int32_t id, int32_t type, int32_t isNew);
std::vector<int32_t> reportIds(const std::vector<std::shared_ptr<Socket::pvpCmd::SCMD1904Node>>& list);

class ArenaEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // Server time, in seconds.
    static void setNow(double seconds);
    // Local time of day on the day of NOON.
    static double localTime(int32_t h, int32_t m, int32_t s);
    // Puts a hero in line-up 1 (or takes the line-up away).
    static void lineUp(bool filled);
    void writeTable(const std::string& file, const std::string& rows);
    // The system values from now on: the fixture's (closed 21:00:00 to 21:30:00)
    // with `changed` in their place ("-" leaves the value out).
    void sys(const std::map<int32_t, std::string>& changed = {});
    // The sample's arena and plunder layouts into the bundle.
    void writeLayouts();

    void connect();
    // "<id>:<body bytes>" of each frame sent since the last call.
    std::vector<std::string> frames();
    // Sends a frame from the peer and turns the loop until the client handled it.
    void push(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());
    // The bus events recorded since the last call.
    std::vector<std::string> events();
    // The kind and content of the tip on show, "" without one.
    static std::string tip();
    static void clearTip();

    testsupport::ServerSession session;

private:
    static constexpr uint16_t MARKER = 7777;
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
    int mMarkers = 0;
};

// The arena's screens: the world above with the sample layouts, the
// connection, the controller and the server time at local noon.
class ArenaScreens : public ArenaEnv {
protected:
    void SetUp() override;
    void TearDown() override;

    // Raises the window event of `key`.
    static void open(int32_t key);
    // The view's layout has been built.
    template <class View>
    static bool built(const std::shared_ptr<View>& view) {
        return view && settles([&] { return view->skin() != nullptr; });
    }
    static bool settles(const std::function<bool()>& done);

    int32_t now = 0;
    std::shared_ptr<Module::arena::controller::ArenaCtl> ctl;
};

}  // namespace arenatest
