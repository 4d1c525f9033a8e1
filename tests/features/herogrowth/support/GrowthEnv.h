#pragma once
// The level-up page's world: the feature stage with a tips layer, the bundle
// with the hero tables, the skill icons' table and the page, card and pop-up
// layouts, a connection to the test peer, and the hero and growth singletons
// fresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace Module::YingLingNew::Start::model {
class YLStartManager;
namespace vo {
class MercBaseInfo;
}
}  // namespace Module::YingLingNew::Start::model
namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace growthtest {

// Hero definitions of the fixture: star, killExp at level 1 in brackets.
constexpr int32_t AYLA = 101;     // 3 (30): levelled; needs 100 a level, cap 10 (+5 a breakthrough, up to 20)
constexpr int32_t AYLA_II = 102;  // 3: what AYLA becomes from level 12
constexpr int32_t FEED = 1000;    // 1 (50)
constexpr int32_t CORIN = 301;    // 2 (80)
constexpr int32_t DESSA = 401;    // 4 (40)
constexpr int32_t PRICEY = 3001;  // 5 (500)
constexpr int32_t PEBBLE = 802;   // 0 (10)
constexpr int32_t RELIC = 2101;   // 21 (1)
constexpr int32_t RANKED = 1001;  // 1 (50), rank 1
constexpr int32_t STONE = 801;    // 0, breakthrough material of star 3
constexpr int32_t HERO_ONE = 901; // 4, protagonist, vocation 1 of job row 1
constexpr int32_t HERO_TWO = 902; // 4, protagonist, vocation 2 of job row 1 (3, 4, 5 have no definition)
// Elite heroes (rank above 0): 4 stars of career 2, 5 stars of career 3, and 3 stars of career 2.
constexpr int32_t ELITE = 1101, ELITE_3 = 1102, ELITE_LOW = 1103;
// The job change price (system value 203).
constexpr int32_t JOB_PRICE = 100;
// Advancement levels of the fixture: 0 asks 4 slots of type 3 (strength and
// agility, +50 and +10 a slot missing, career 2 +2 strength), 1 asks 6 of type 5,
// 2 is the top. Compose: AYLA becomes AYLA_II from level 10 with 2 of item 7001
// and one more AYLA hero; DESSA becomes PRICEY from level 5 without materials;
// CORIN becomes DESSA (star 4, first cap 10) from level 5 with group 5 (one row
// of 0, four of one item 7003, two rows past the fifth).
constexpr int32_t CP_ITEM = 7001;
// Skills of AYLA: slot 1 opens at 1, slot 2 at 6, slot 3 at 7; slot 4 is empty.
constexpr int32_t SKILL_1 = 5001, SKILL_2 = 5002, SKILL_3 = 5003;

class GrowthEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;

    // An owned hero put straight into the store.
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> own(Socket::MercId id, int32_t cfgId,
                                                                             int32_t lv = 1, int32_t exp = 0);
    // Its stats record.
    void stats(Socket::MercId id, int32_t att, int32_t def, int32_t hp);
    Module::YingLingNew::Start::model::YLStartManager& store();
    // The growth tables and the layouts of the breakthrough, advancement and job change pages.
    void writeGrowthTables();
    void writeGrowthLayouts();
    // Turns the main loop until `done` or a step limit; steps the clock by `ms` first.
    bool turnUntil(const std::function<bool()>& done, int timeoutMs = 10000);
    void step(double ms);
    // The frames the server got since the last call (a marker sent now shows that all have come).
    std::vector<testsupport::ProtocolPeer::Received> sent();
    // The tip shown: "<kind>: <content>", or "".
    static std::string warning();
    // Presses the button of the only open alert whose name is `button` ("OK", "CANCEL", "YES").
    static std::string answerAlert(const std::string& button);
    // A text field's text; "<none>" without the field.
    static std::string textOf(engine::text::TextField* field);

    testsupport::ServerSession session;
};

// The same world drawn by the headless GPU context, for reference pictures.
class GrowthPictureEnv : public GrowthEnv {
protected:
    World world() const override {
        World w = GrowthEnv::world();
        w.pictures = true;
        w.color = 0x1E2A3A;
        return w;
    }
};

}  // namespace growthtest
