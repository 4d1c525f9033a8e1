/*
 * Sets up the page by handing RankPageBase a table of settings and callbacks; the rows come from
 * the reply held by RankMgr, and RANK_FP_CHANGE is the refresh event.
 */
#include "features/rank/Module/Rank/view/fightPoint/RankFPView.h"

#include <memory>

#include "features/rank/Module/Rank/Manager/RankMgr.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPItem.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPList.h"
#include "features/rank/Module/Rank/vo/RankEvent.h"
#include "net/Socket/rankCmd/SCMD1305.h"

namespace Module::Rank::view::fightPoint {

RankFPView::RankFPView()
    : RankPageBase({.key = KEY,
                    .rowLayout = RankFPItem::LAYOUT,
                    .labelText = TEXT_LABEL,
                    .refreshEvent = vo::RankEvent::RANK_FP_CHANGE,
                    .makeList = [] { return std::make_shared<RankFPList>(); },
                    .shown = [] { return shownOf(Manager::RankMgr::getInstance()->rank_fp_info); }}) {
    // Called from the body, when the base is already built with the settings above.
    start();
}

}  // namespace Module::Rank::view::fightPoint
