#pragma once
// The cave's world for tests: a small event table (a door, a key, a box that
// needs a key and one that does not, two weapons, the three hint tools and one
// more tool, a monster and a buff), the cave module installed, a connection to
// the loopback peer, and builders of the server's 5200 and 5201.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace Socket::caveCmd {
class SCMD5200;
class SCMD5201;
class SCMD5201Info;
}  // namespace Socket::caveCmd
namespace Module::cave::manager {
class CaveMgr;
}

namespace cavetest {

Module::cave::manager::CaveMgr& model();

// Event-table rows.
constexpr int32_t DOOR = 1, KEY = 3, BOX = 4, LOCKED_BOX = 5, SWORD = 6, AXE = 7, BOX_HINT = 10, LAMP = 11,
                  MONSTER_HINT = 12, KEY_HINT = 13, MONSTER = 20, BUFF = 30;

struct Event {
    int32_t id;
    int32_t arg1 = 0;
    int32_t arg2 = 0;
    int32_t hp = 0;
};
struct Block {
    int32_t id;
    int32_t state;
    std::vector<Event> events = {};
    int32_t lv = 1;
};
std::shared_ptr<Socket::caveCmd::SCMD5201Info> block(const Block& b);
std::shared_ptr<Socket::caveCmd::SCMD5201> blocks(const std::vector<Block>& list);

struct Hero {
    int32_t id;
    int32_t cfg;
    int32_t hp;
    int32_t maxHp;
    int32_t lev = 1;
};
struct RunState {
    int32_t lv = 1;
    std::vector<Hero> heroes = {};
    std::vector<int32_t> carried = {};
    int32_t anger = 0;
    int32_t lives = 2;
};
std::shared_ptr<Socket::caveCmd::SCMD5200> run(const RunState& r);

class CaveEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // Connects to the loopback peer and makes the controller.
    void connect();
    // "<id>:<body bytes>" of each frame sent since the last call.
    std::vector<std::string> frames();
    // Raises a window event and lets the opening or closing effect finish.
    static void raise(const char* type);
    // Sends a frame from the peer and turns the loop until the client handled it.
    void push(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());
    // Taps the named button of the one open alert; its text and buttons, as
    // "text [OK] [Cancel]", or how many alerts are open.
    static std::string answerAlert(const std::string& button);

    testsupport::ServerSession session;

private:
    static constexpr uint16_t MARKER = 7777;
    int mMarkers = 0;
};

}  // namespace cavetest
