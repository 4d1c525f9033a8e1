#pragma once
// Figures the talent pages show: the finish-now price of a running training and
// a success rate as a percentage.
#include <cstdint>
#include <string>

namespace Socket::yinglingCmd {
class SCMD1544Info;
}

namespace Module::skill::view::talent {

// The end of the shown hero's own training (its record's d_cd), 0 without one.
int32_t lastTimeOf(const Socket::yinglingCmd::SCMD1544Info& shown);
// Diamonds to finish a training ending at `lastTime` now: truncate(timeDiscount ×
// minutes left) + 1; 0 when none runs or its time is over, never below 0.
int32_t finishNowPrice(double timeDiscount, int32_t lastTime, double nowSec);
// A success fraction as the percentage text ("7" for 0.07), without the float noise of × 100.
std::string percentText(double fraction);
// A talent skill level's cool-down: its own when above 0, else the skill's, truncated.
int32_t coolDownOf(double talentCd, double mainCd);
// An attribute's value at a level: trunc(growValue × 10) × level ÷ 10, in the shortest form.
std::string attrValueText(double growValue, int32_t level);

}  // namespace Module::skill::view::talent
