#pragma once
// A clean item store over fixture tables: the feature stage without a skin
// (its tips stand in), the item tables in the bundle, the item and hero
// singletons fresh, and the item events recorded in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"

namespace Module::Item::Main {
class ItemManager;
}
namespace Module::Item::Record {
class ItemBase;
}

namespace itemtest {

// Definition ids of the fixture.
constexpr int32_t SWORD = 1001;       // equipment slot 1, level 10, "att" 50 then "att" 70, sells for 100
constexpr int32_t AXE = 1002;         // equipment slot 1, level 10, att 30, hp 20, sells for 250
constexpr int32_t HELMET = 1003;      // equipment slot 2, level 9, def 15, a two-line description
constexpr int32_t GEM = 2001;         // gem, level 3
constexpr int32_t EMBLEM = 3001;      // emblem slot 2
constexpr int32_t FAIRY = 4001;       // fairy kind 5, att 5
constexpr int32_t FAIRY_B = 4003;     // fairy kind 5, att 8
constexpr int32_t FOOD_FAIRY = 4002;  // experience fairy (kind 100)
constexpr int32_t TREASURE = 5001;    // treasure slot 1
constexpr int32_t EXP_CARD = 5002;    // treasure, an experience card
constexpr int32_t TICKET = 6001;      // goods 2/4, left out of the other goods
constexpr int32_t HERO_CARD = 6002;   // other goods with a hero head (role_icon 15)
constexpr int32_t MANA_RING = 7001;   // "mp" 10: no stat of a definition

class ItemEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // A bag record put straight into the store.
    std::shared_ptr<Module::Item::Record::ItemBase> own(int32_t worldId, int32_t cfgId, int32_t roleId = 0,
                                                        int32_t stack = 1, int32_t state = 0);
    Module::Item::Main::ItemManager& store();
    // The recorded events since the last call, "type" or "type payload".
    std::vector<std::string> takeEvents();
    // World ids of a list, -1 for placeholders and 0 for empty slots.
    static std::vector<int32_t> idsOf(const std::vector<std::shared_ptr<Module::Item::Record::ItemBase>>& list);

private:
    std::vector<std::string> mEvents;
    runtime::Subscriptions mSubs;
};

}  // namespace itemtest
