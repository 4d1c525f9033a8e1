#pragma once
// The treasures' world for tests: treasure definitions of kinds 1 and 3 and
// qualities 3 and 4, an experience card, a piece of gear, treasure pieces and
// wash material; the five treasure tables (kind 1 quality 3 rises from levels 1
// and 2 only), experience cards 7101 and 7102 in system value 147, the wash
// price in 144; two heroes with stats records; a connection to the loopback peer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace treasuretest {

// Definitions: SWORD3 attack treasure of quality 3, ORB4 health treasure of
// quality 4, SHIELD4 defence treasure of quality 4; CARD an experience card
// (quality 4); GEAR a piece of gear; PIECE composes into SWORD3 (ten make one),
// SHARD into ORB4 (five make one); WASHSTONE is the wash material.
constexpr int32_t SWORD3 = 7001, ORB4 = 7002, SHIELD4 = 7003, CARD = 7101, CARD2 = 7102, GEAR = 1001;
constexpr int32_t PIECE = 7201, SHARD = 7202, WASHSTONE = 7301;
constexpr int32_t KNIGHT = 1, MAGE = 2;

class TreasureEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    void writeXml(const std::string& file, const std::string& rows);
    // An item in the bag (role 0) or worn by a hero.
    static std::shared_ptr<Module::Item::Record::ItemBase> own(int32_t worldId, int32_t cfgId, int32_t count = 1,
                                                               int32_t strong = 1, int32_t exp = 0, int32_t role = 0);
    // Adds an attribute (type, value, quality) to an item.
    static void attri(Module::Item::Record::ItemBase& item, int32_t type, int32_t value, int32_t quality);
    static void hero(int32_t id, int32_t team, int32_t lv);
    static void stats(int32_t id, int32_t att, int32_t def, int32_t hp);
    // Connects to the loopback peer and installs the gem, emblem and treasure
    // modules (their controllers); records the result, word and badge events.
    void connect();
    // Raises a window event and lets the content area settle.
    void raise(const std::string& type);
    // The events heard since the last call ("name" or "name payload").
    std::vector<std::string> events();
    // The warning tip shown, "" for none.
    static std::string warning();
    // Presses the button with that caption on the one open alert; false without one.
    bool pressAlert(const std::string& caption);
    static std::string alertText();
    // The whole frames of these ids the peer got since the last call, in hex.
    std::vector<std::string> frames(std::initializer_list<int32_t> ids);

    testsupport::ServerSession session;

private:
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
};

}  // namespace treasuretest
