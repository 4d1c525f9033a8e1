// Figures of the skill and talent pages: the finish-now price on the stepped
// server clock, success percentages, and what a refresh touch leads to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/view/SkillOfferRefresh.h"
#include "features/skill/Module/skill/view/talent/TalentShow.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"

namespace talent = Module::skill::view::talent;
using Module::skill::view::RefreshStep;

namespace {

// The first value is a price per minute: the seconds left are turned into minutes, multiplied,
// truncated, and one is added. 600 s at 10 gives 100 + 1 = 101, and 1 s at 120 gives 2 + 1 = 3.
// Once no time is left the added one must go too, so the price is 0.
TEST(TalentShow, FinishNowPriceCountsTheShownHerosOwnTime) {
    struct Case {
        double discount;
        int32_t lastTime;
        double now;
        int32_t price;
    };
    const std::vector<Case> cases{
        {10, 1000, 400, 101},   // ten minutes left
        {10, 1000, 999, 1},     // one second left: below one diamond still costs one
        {120, 1000, 999, 3},    // 2 a second
        {10, 1000, 1000, 0},    // over
        {10, 1000, 5000, 0},    // long over: never negative
        {10, 0, 400, 0},        // no training
    };
    for (const auto& c : cases)
        EXPECT_EQ(talent::finishNowPrice(c.discount, c.lastTime, c.now), c.price)
            << c.discount << " " << c.lastTime << " " << c.now;

    // A freshly created record has no training end, and lastTimeOf reads d_cd of the record it is
    // given.
    auto shown = Module::skill::control::TalentController::createSCMD1544Info(4);
    EXPECT_EQ(talent::lastTimeOf(*shown), 0);
    shown->d_cd = Socket::Int32(1234);
    EXPECT_EQ(talent::lastTimeOf(*shown), 1234);
}

// A plain product shows binary noise: 0.57 × 100 comes out just below 57 and 0.07 × 100 just above
// 7. The text must round that away, yet keep real decimals such as 12.5 and 0.05.
TEST(TalentShow, PercentagesHaveNoFloatingPointNoise) {
    const std::vector<std::pair<double, std::string>> cases{
        {0.07, "7"}, {0.57, "57"}, {0.125, "12.5"}, {1, "100"}, {0, "0"}, {0.333, "33.3"}, {0.0005, "0.05"}};
    for (const auto& [fraction, text] : cases) EXPECT_EQ(talent::percentText(fraction), text) << fraction;
}

TEST(SkillOfferRefresh, ATouchSendsOnlyWithAStateAndEnoughDiamonds) {
    struct Case {
        Module::skill::view::RefreshInput in;
        RefreshStep step;
    };
    // In order: whether a state exists, a count that replaces payment when above zero, the
    // diamonds held, the price, and a value that asks for confirmation from 4 up. Holding exactly
    // the price is enough.
    const std::vector<Case> cases{
        {{false, 0, 0, 50, -1}, RefreshStep::Nothing},
        {{false, 3, 999, 50, 5}, RefreshStep::Nothing},
        {{true, 0, 49, 50, 1}, RefreshStep::ShortDiamonds},
        {{true, 0, 50, 50, 1}, RefreshStep::Send},
        {{true, 1, 0, 50, 3}, RefreshStep::Send},
        {{true, 1, 0, 50, 4}, RefreshStep::Confirm},
        {{true, 0, 80, 50, 6}, RefreshStep::Confirm},
        {{true, 2, 0, 50, -1}, RefreshStep::Send},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(refreshStep(cases[i].in), cases[i].step) << i;
}

}  // namespace
