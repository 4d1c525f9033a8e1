#include "features/skill/Module/skill/view/SkillOfferRefresh.h"

namespace Module::skill::view {

RefreshStep refreshStep(const RefreshInput& in) {
    // Without a state there is no offer to replace and no free count to spend.
    if (!in.hasState) return RefreshStep::Nothing;
    if (in.freeTimes < 1 && in.diamonds < in.price) return RefreshStep::ShortDiamonds;
    constexpr int32_t kRareQuality = 4;
    if (in.offeredQuality >= kRareQuality) return RefreshStep::Confirm;
    return RefreshStep::Send;
}

}  // namespace Module::skill::view
