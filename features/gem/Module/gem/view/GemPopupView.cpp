#include "features/gem/Module/gem/view/GemPopupView.h"

#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/vo/GemActivateVo.h"

namespace Module::gem::view {

GemPopupView::GemPopupView() : SetBonusTip(EarlyAsk::Dropped) { setUiRPath(LAYOUT); }

std::optional<GemPopupView::Tier> GemPopupView::tierRecord(int32_t tier) const {
    // The tier buttons ask only for tiers the table has; a missing row shows its number alone.
    auto vo = manager::GemMgr::getInstance()->getGemActivateCfg(tier);
    if (!vo) return std::nullopt;
    return Tier{vo->num, vo->desc, vo->buf};
}

}  // namespace Module::gem::view
