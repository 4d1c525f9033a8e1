#pragma once
// A clean hero store over fixture tables: the bundle and user folders in
// temporary folders, the hero tables and game parameters written there, the
// hero singletons fresh, and every bus event of interest recorded in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerGuildAsks.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerLevelUpAsks.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsBattleAsks.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsTalentAsks.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "tests/support/TempDir.h"

namespace Module::YingLingNew::Start::model {
class YLStartManager;
namespace vo {
class MercBaseInfo;
}
}  // namespace Module::YingLingNew::Start::model

namespace herotest {

// The guild's help records as a test gives them.
struct GuildLoans : Module::YingLingNew::Start::model::YLStartManagerGuildAsks {
    explicit GuildLoans(std::function<GuildHelp(Socket::MercId)> help) : help(std::move(help)) {}
    GuildHelp guildHelpInfo(Socket::MercId id) override { return help(id); }
    std::function<GuildHelp(Socket::MercId)> help;
};
// The skill rows as a test gives them; a lookup not set answers none.
struct SkillTables : Module::YingLingNew::common::SkillRowsBattleAsks,
                     Module::YingLingNew::common::SkillRowsTalentAsks {
    using Line = std::optional<Module::YingLingNew::common::SkillLine>;
    Line leaderSkill(int32_t id) override { return leader ? leader(id) : std::nullopt; }
    Line skillMain(int32_t id) override { return main ? main(id) : std::nullopt; }
    Line extraSkill(int32_t id, int32_t level) override { return extra ? extra(id, level) : std::nullopt; }
    std::function<Line(int32_t)> leader, main;
    std::function<Line(int32_t, int32_t)> extra;
};
// Provides `tables` for both skill questions until withdrawn.
inline void provideSkillTables(const std::shared_ptr<SkillTables>& tables) {
    ::common::Seams::Seam<Module::YingLingNew::common::SkillRowsBattleAsks>::provide(tables);
    ::common::Seams::Seam<Module::YingLingNew::common::SkillRowsTalentAsks>::provide(tables);
}
inline void withdrawSkillTables() {
    ::common::Seams::Seam<Module::YingLingNew::common::SkillRowsBattleAsks>::withdraw();
    ::common::Seams::Seam<Module::YingLingNew::common::SkillRowsTalentAsks>::withdraw();
}

// Provides the guild's help records until withdrawn (HeroEnv's TearDown withdraws).
inline void lendToGuild(std::function<GuildLoans::GuildHelp(Socket::MercId)> help) {
    ::common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerGuildAsks>::provide(
        std::make_shared<GuildLoans>(std::move(help)));
}

// Definition ids of the fixture (star, family in brackets).
constexpr int32_t AYLA = 101;        // 3 (5), vocation change to AYLA_II at level 30
constexpr int32_t AYLA_II = 102;     // 3 (5)
constexpr int32_t AYLA_STAR5 = 103;  // 5 (5)
constexpr int32_t BRANN = 201;       // 3 (7), rank 2
constexpr int32_t CORIN = 301;       // 2 (3)
constexpr int32_t DESSA = 401;       // 4 (4)
constexpr int32_t STONE = 801;       // 0 (80), breakthrough material of stars 3 and 5
constexpr int32_t HERO_ONE = 901;    // 4 (1001), protagonist, name "主角之剑"
constexpr int32_t HERO_TWO = 902;    // 4 (1002), the other protagonist
constexpr int32_t RELIC = 2101;      // 21 (81)
constexpr int32_t HERO_STONE = 950;  // 1 (95), protagonists' breakthrough material
constexpr int32_t ELDRA = 501;       // 4 (6), rank 1
constexpr int32_t FEED = 1000;       // 1 (100), fed first
constexpr int32_t PRICEY = 3001;     // 5 (301), cost 500
constexpr int32_t COSTLY = 3002;     // 5 (302), cost 501

// A hero definition row (initial level 1) with extra fields.
runtime::Value definition(int32_t id, const std::string& name, int32_t star, int32_t mainId, int32_t cost,
                          runtime::Map extra = {});
// A binary table of rows keyed by the field `key`.
std::string amf3Table(const std::vector<runtime::Value>& rows, const char* key);

// The fixture's hero tables and game parameters, written below the bundle's tables.
void writeHeroTables(testsupport::TempDir& bundle);

class HeroEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes an XML table (below the XML folder) in place of the fixture's.
    void writeXml(const std::string& file, const std::string& rows);
    // An owned hero put straight into the store.
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> own(Socket::MercId id, int32_t cfgId,
                                                                             int32_t lv = 1, int32_t chuZhan = 0,
                                                                             int32_t pos = 0);
    Module::YingLingNew::Start::model::YLStartManager& store();
    // The recorded events since the last call, "type" or "type payload".
    std::vector<std::string> takeEvents();

    testsupport::TempDir bundle;
    testsupport::TempDir user;

private:
    std::vector<std::string> mEvents;
    runtime::Subscriptions mSubs;
};

}  // namespace herotest
