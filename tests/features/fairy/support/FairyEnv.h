#pragma once
// The fairies' world for tests: fairy definitions of four kinds and an
// experience fairy, the two fairy tables (rows out of order, with gaps and a
// repeated row), three heroes, the fairy and hero-cell layouts of the sample
// folder, numbered texts and a connection to the loopback peer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/OwnedThings.h"
#include "tests/support/ServerSession.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace fairytest {

// Fairy definitions: SPRITE (kind 1, quality 3, levels 1-10), WISP (kind 2,
// quality 4, levels 1-3), GLOW (kind 3, quality 2, no level rows), SHADE (kind
// 1, quality 5), and the experience fairy FEED (kind 100). ROCK is no fairy.
constexpr int32_t SPRITE = 7001, WISP = 7002, GLOW = 7003, SHADE = 7004, FEED = 7100, ROCK = 6001;
// Heroes: KNIGHT and MAGE in the line-up, SCOUT outside it.
constexpr int32_t KNIGHT = 1, MAGE = 2, SCOUT = 3;
constexpr int32_t KNIGHT_CFG = 11, MAGE_CFG = 12, SCOUT_CFG = 13;

class FairyEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    void writeXml(const std::string& file, const std::string& rows);
    // A fairy in the bag (worn by `role` when above 0).
    static std::shared_ptr<Module::Item::Record::ItemBase> own(int32_t worldId, int32_t cfgId, int32_t role = 0,
                                                               int32_t strong = 1, int32_t rank = 0);
    static void hero(int32_t id, int32_t cfgId, int32_t team, int32_t lv = 10);
    // Connects to the loopback peer and installs the module (its controller).
    void connect();
    // Raises a window event and lets the opening effect finish.
    static void raise(const std::string& type, const runtime::Value& payload = runtime::Value()) {
        testsupport::raiseWindow(type, payload);
    }
    void listen(const std::string& type);
    // The bus events recorded since the last call ("type" or "type payload").
    std::vector<std::string> events();
    // The whole frames the peer got since the last call, in hex.
    std::vector<std::string> frames();

    testsupport::ServerSession session;

private:
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
};

}  // namespace fairytest
