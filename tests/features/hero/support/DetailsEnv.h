#pragma once
// The hero details window's world: the feature stage with the window layers,
// the window's layouts from the sample bundle, hero tables where every bond
// member family has a row of its own id, fake skill rows behind the skill
// page's hooks, a test-peer connection for the lock request, and every log
// line kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace detailstest {

// Hero rows: each family's base row has the family's id. Star in brackets.
constexpr int32_t AYLA = 5;      // (3) family 5; skills 5001 from level 1, 5002 from 10, 5003 from 11
constexpr int32_t AYLA_V = 105;  // (5) family 5
constexpr int32_t BRANN = 7;     // (3)
constexpr int32_t CORIN = 3;     // (2)
constexpr int32_t DESSA = 4;     // (4)
constexpr int32_t HERO = 1001;   // (4) protagonist family, "主角之剑"
constexpr int32_t LONER = 9;     // (1) in one bond only
constexpr int32_t NO_STATS = 8;  // (1)
constexpr int32_t GHOST = 66;    // a family member without a row
// Skill rows behind the hooks: name "S<id>", cooldown id % 10, quality 3.
constexpr int32_t LEAD_SKILL = 7001;
constexpr int32_t AOYI_SKILL = 8001;

class DetailsEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;

    // The skill rows the pages read: leader skill LEAD_SKILL and every main skill.
    std::shared_ptr<herotest::SkillTables> skills = std::make_shared<herotest::SkillTables>();

    // An owned hero with a stats record (none when `stats` is false).
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> own(Socket::MercId id, int32_t cfgId,
                                                                             int32_t lv = 1, int32_t team = 0,
                                                                             bool stats = true);
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> statsOf(Socket::MercId id);
    static bool until(const std::function<bool()>& done);
    // Steps the engine's juggler: window fades, list cells, page glides.
    static void step(double seconds = 0.6);
    // The log lines since the last call.
    std::vector<std::string> takeLog();

    testsupport::ServerSession session;

private:
    std::vector<std::string> mLog;
};

}  // namespace detailstest
