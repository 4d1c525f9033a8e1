// What the hero screens do when no later library answers their questions:
// no skill rows, no loans, nothing being levelled, no worn pieces or cells.
#include <gtest/gtest.h>

#include <functional>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerLevelUpAsks.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquipItemAsks.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquipSlotAsks.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsBattleAsks.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsTalentAsks.h"

namespace {

using ::common::Seams::Seam;
namespace YL = Module::YingLingNew;

// No provider is installed here, so every ask() falls back to its default answer. What counts as
// nothing depends on the return type: an empty optional or pointer, a zero id or time, or an empty
// list. Code that asks must cope with each of these.
TEST(UnansweredHeroAsks, EachQuestionGetsNothingThere) {
    struct Case {
        const char* question;
        // Returns true when the answer is the empty one. The question is asked inside the call, so
        // it happens in the loop below and not while the table is built.
        std::function<bool()> nothing;
    };
    const Case cases[] = {
        {"leader skill", [] { return !Seam<YL::common::SkillRowsBattleAsks>::ask().leaderSkill(7001); }},
        {"main skill", [] { return !Seam<YL::common::SkillRowsBattleAsks>::ask().skillMain(8001); }},
        {"enhanced skill", [] { return !Seam<YL::common::SkillRowsTalentAsks>::ask().extraSkill(5001, 2); }},
        {"guild loan",
         [] { return Seam<YL::Start::model::YLStartManagerGuildAsks>::ask().guildHelpInfo(9).time == 0; }},
        {"hero levelled", [] { return Seam<YL::Start::model::YLStartManagerLevelUpAsks>::ask().curMercId() == 0; }},
        {"fodder", [] { return Seam<YL::Start::model::YLStartManagerLevelUpAsks>::ask().xishengMerc().empty(); }},
        {"worn pieces", [] { return Seam<YL::Ziliao::view::YLZiliaoEquipItemAsks>::ask().roleEquipments(1).empty(); }},
        {"piece line", [] { return !Seam<YL::Ziliao::view::YLZiliaoEquipItemAsks>::ask().itemLine(nullptr); }},
        {"slot cell", [] { return !Seam<YL::Ziliao::view::YLZiliaoEquipSlotAsks>::ask().makeSlot(1); }},
    };
    // A non-fatal check, so one wrong default does not hide the others; the question's name
    // identifies the row that failed.
    for (const auto& c : cases) EXPECT_TRUE(c.nothing()) << c.question;
}

}  // namespace
