/*
 * Stateless helpers that turn talent records and config numbers into the times, prices and texts
 * to display.
 */
#include "features/skill/Module/skill/view/talent/TalentShow.h"

#include <cmath>

#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "platform/runtime/lang/Convert.h"

namespace Module::skill::view::talent {

// A record without d_cd gives 0, which finishNowPrice prices at 0.
int32_t lastTimeOf(const Socket::yinglingCmd::SCMD1544Info& shown) { return shown.d_cd ? shown.d_cd->value : 0; }

int32_t finishNowPrice(double timeDiscount, int32_t lastTime, double nowSec) {
    if (lastTime <= 0 || lastTime <= nowSec) return 0;
    // Both times are in seconds, the discount is per minute. With 90 seconds left and a discount
    // of 2, 2 * 1.5 = 3, plus 1 makes 4.
    const int32_t price = runtime::toInt32(std::trunc(timeDiscount * ((lastTime - nowSec) / 60))) + 1;
    return price < 0 ? 0 : price;
}

std::string percentText(double fraction) {
    // Rates carry at most a few decimals; rounding at the ninth drops what × 100 adds.
    constexpr double kScale = 1e9;
    const double percent = std::round(fraction * 100 * kScale) / kScale;
    return runtime::numberToString(percent);
}

int32_t coolDownOf(double talentCd, double mainCd) {
    return runtime::toInt32(std::trunc(talentCd > 0 ? talentCd : mainCd));
}

std::string attrValueText(double growValue, int32_t level) {
    // Cut to one decimal before multiplying: 1.25 at level 3 gives 12 * 3 / 10 = 3.6, not 3.75.
    const double tenths = std::trunc(growValue * 10);
    return runtime::numberToString(tenths * level / 10);
}

}  // namespace Module::skill::view::talent
