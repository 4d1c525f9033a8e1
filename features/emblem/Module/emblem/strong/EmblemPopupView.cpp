#include "features/emblem/Module/emblem/strong/EmblemPopupView.h"

#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/vo/EmblemActiveVo.h"

namespace Module::emblem::strong {

EmblemPopupView::EmblemPopupView() : SetBonusTip(EarlyAsk::ShownOnLoad) { setUiRPath(LAYOUT); }

std::optional<EmblemPopupView::Tier> EmblemPopupView::tierRecord(int32_t tier) const {
    // Only shown tier buttons ask, and only for tiers that exist.
    auto vo = Manager::EmblemMgr::getInstance()->getEmblemActiveVoByActiveLv(tier);
    if (!vo) return std::nullopt;
    return Tier{vo->emblemNum, vo->desc, vo->buf};
}

}  // namespace Module::emblem::strong
