// What the battle library does when no later library answers its questions:
// each question gets the answer of "nothing there" the battle plays on with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "battle/GameBase/Map/model/MapManagerAsks.h"
#include "battle/GameBase/MinorFight/view/MinorSceneControllerAsks.h"
#include "battle/GameBase/MinorFight/view/MinorSceneHallAsks.h"
#include "battle/GameBase/MinorFight/view/MinorSceneSettingsAsks.h"
#include "battle/GameBase/MinorFight/view/MinorSceneTalentAsks.h"
#include "battle/scene/weather/WeatherRandomAsks.h"

namespace {

using ::common::Seams::Seam;
namespace view = GameBase::MinorFight::view;

TEST(UnansweredBattleAsks, EachQuestionGetsNothingThere) {
    // Each lambda asks only when it is called and returns true when the answer is the expected
    // default, so answers of different types fit in one table.
    struct Case {
        const char* question;
        std::function<bool()> nothing;
    };
    // The defaults are not all zero or empty: an unanswered settings question gives 1, so the
    // option counts as ticked, while the random source gives exactly 0.0 and the lookups by id
    // give a result that tests false.
    const Case cases[] = {
        {"scene: automatic mode", [] { return !Seam<view::MinorSceneControllerAsks>::ask().autoHand(); }},
        {"scene: enemy name", [] { return Seam<view::MinorSceneControllerAsks>::ask().enemyName().empty(); }},
        {"scene: settings ticked", [] { return Seam<view::MinorSceneSettingsAsks>::ask().settingValue("jn") == 1; }},
        {"scene: talent row", [] { return !Seam<view::MinorSceneTalentAsks>::ask().talentRow(5001, 2); }},
        {"scene: hall monster", [] { return !Seam<view::MinorSceneHallAsks>::ask().hallMonster(1, 2); }},
        {"scene: hall state",
         [] {
             return Seam<view::MinorSceneHallAsks>::ask().hallState() == std::pair<int32_t, int32_t>{0, 0};
         }},
        {"map: description file", [] { return !Seam<GameBase::Map::model::MapManagerAsks>::ask().xmlIdOf(101); }},
        {"weather: random", [] { return Seam<scene::weather::WeatherRandomAsks>::ask().next() == 0.0; }},
    };
    // EXPECT rather than ASSERT, so that one wrong default does not hide the others; the question
    // text names the row that failed.
    for (const auto& c : cases) EXPECT_TRUE(c.nothing()) << c.question;
}

}  // namespace
