#pragma once
// The emblems' world for tests: emblem definitions of the three kinds (a
// two-star chain of attack emblems, one without a star row), the five emblem
// tables, three heroes (two in line-up 1), the emblem layouts of the sample
// folder, the warning tip, numbered texts and a connection to the loopback peer.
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
namespace Module::emblem::Manager {
class EmblemMgr;
}

namespace emblemtest {

Module::emblem::Manager::EmblemMgr& model();

// Emblem definitions: ATTACK rises to ATTACK2 (top star); GUARD and HEART are
// the other two kinds; LOOSE has no star row; PLAIN has no info row.
constexpr int32_t ATTACK = 5101, ATTACK2 = 5102, GUARD = 5103, HEART = 5104, LOOSE = 5105, PLAIN = 5106;
// A material (no emblem).
constexpr int32_t ORE = 6001;
// Heroes: KNIGHT and MAGE in line-up 1, SCOUT outside it.
constexpr int32_t KNIGHT = 1, MAGE = 2, SCOUT = 3;
constexpr int32_t KNIGHT_CFG = 11, MAGE_CFG = 12, SCOUT_CFG = 13;

class EmblemEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    void writeXml(const std::string& file, const std::string& rows);
    // An emblem in the bag (worn by `role` when above 0).
    static std::shared_ptr<Module::Item::Record::ItemBase> own(int32_t worldId, int32_t cfgId, int32_t role,
                                                               int32_t strong, int32_t rank = 0);
    static void hero(int32_t id, int32_t cfgId, int32_t team, int32_t lv = 10);
    // Connects to the loopback peer and installs the module (its controller).
    void connect();
    // Raises a window event and lets the opening effect finish.
    static void raise(const std::string& type, const runtime::Value& payload = runtime::Value()) {
        testsupport::raiseWindow(type, payload);
    }
    // Records the bus event too (after connect).
    void listen(const std::string& type);
    // The bus events recorded since the last call ("type" or "type payload").
    std::vector<std::string> events();
    // The strengthening offer (welfare activity 58) running or not.
    static constexpr int32_t OFFER = 58;
    static void setOffer(bool running);
    // The warning tip's text, "" when none shows.
    static std::string warning();

    testsupport::ServerSession session;

private:
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
};

}  // namespace emblemtest
