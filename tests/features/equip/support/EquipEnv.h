#pragma once
// The equipment screens' world: the feature stage with a tips layer, the
// bundle with item, hero, recipe, material and dungeon tables and the fixture
// layouts, a connection to the loopback peer that decodes the item requests,
// and the item, hero and equipment singletons fresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace Module::Item::Record {
class ItemBase;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace equiptest {

// Item definitions of the fixture: equipment by part (type_2), level, quality,
// career and main stat; sale price 10 unless noted.
constexpr int32_t SWORD = 1001;   // part 1, level 100, quality 3, career 1, att 120
constexpr int32_t BLADE = 1002;   // part 1, level 100, quality 3, career 0, att 100
constexpr int32_t DAGGER = 1003;  // part 1, level 100, quality 2, career 0, att 80
constexpr int32_t HELM = 1004;    // part 2, level 90, quality 2, career 0, def 45
constexpr int32_t MAIL = 1005;    // part 3, level 120, quality 4, career 2, hp 300, sells for 50
constexpr int32_t BOOTS = 1006;   // part 4, level 35, quality 2, career 0, hp 200
constexpr int32_t RING = 1007;    // part 5, level 10, quality 2
constexpr int32_t SABRE = 1008;   // part 1, level 171, quality 5, career 0, att 150
constexpr int32_t LANCE = 1009;   // part 1, level 200, quality 5, career 0, att 160
constexpr int32_t PIKE = 1010;    // part 1, level 201, quality 5, career 0, att 170
constexpr int32_t GREAVE = 1011;  // part 3, level 140, quality 3, career 0, hp 250
constexpr int32_t CAP = 1012;     // part 4, level 150, quality 3, career 0, hp 100
constexpr int32_t AXE = 1013;     // part 2, level 100, quality 3, career 0, def 60
constexpr int32_t CLUB = 1014;    // part 1, level 100, quality 3, career 0, att 90
constexpr int32_t GEM = 2001;     // gem, part 1, level 3, "a gem"
constexpr int32_t RELIC = 5001;   // treasure, part 1, quality 3, att 50
constexpr int32_t STONE = 6001;   // material, quality 2
constexpr int32_t ORE = 6002;     // material, quality 3
constexpr int32_t SHARD = 6003;   // material, quality 1, shown nowhere (showType 0)
// Hero definitions: career, star, rank, head picture.
constexpr int32_t KNIGHT = 101;          // career 1, star 3, rank 0, head 11
constexpr Socket::MercId KNIGHT_ID = 7;  // the owned knight of most tests
constexpr int32_t MAGE = 201;            // career 2, star 4, rank 2, head 22
constexpr int32_t SCOUT = 301;           // career 1, star 2, rank 0, head 33

class EquipEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // A bag record put straight into the store.
    std::shared_ptr<Module::Item::Record::ItemBase> own(int32_t worldId, int32_t cfgId, int32_t roleId = 0,
                                                        int32_t state = 0, int32_t strong = 0, int32_t stack = 1);
    // An owned hero, with a stats record, put straight into the store.
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> hero(Socket::MercId id, int32_t cfgId,
                                                                              int32_t lv, int32_t chuZhan = 0,
                                                                              int32_t pos = 0);
    // Writes a file below the bundle's XML tables.
    void writeXml(const std::string& file, const std::string& rows);
    // A fixture layout ("item_equip") as the compressed file the views load.
    static std::string layout(const std::string& name);
    // Turns the main loop until `done` or a while has passed.
    static bool until(const std::function<bool()>& done);
    // Steps the engine's juggler (window fades).
    static void step(double seconds = 0.6);
    // The requests the peer got, after waiting for `n` of them.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> sent(size_t n);
    // Bus events of interest since the last call ("type", with a plain payload or a sound's name after it).
    std::vector<std::string> takeEvents();

    testsupport::ServerSession session;

private:
    std::vector<std::string> mEvents;
    runtime::Subscriptions mEventSubs;
};

}  // namespace equiptest
