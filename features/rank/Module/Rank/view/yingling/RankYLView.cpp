/*
 * Sets up the page through RankPageBase's settings: RankYLList makes the rows, RankMgr's
 * rank_yl_info supplies them, and RANK_YL_CHANGE is the refresh event.
 */
#include "features/rank/Module/Rank/view/yingling/RankYLView.h"

#include <memory>

#include "features/rank/Module/Rank/Manager/RankMgr.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "features/rank/Module/Rank/view/yingling/RankYLList.h"
#include "features/rank/Module/Rank/vo/RankEvent.h"
#include "net/Socket/rankCmd/SCMD1304.h"

namespace Module::Rank::view::yingling {

RankYLView::RankYLView()
    : RankPageBase({.key = KEY,
                    .rowLayout = RankYLItem::LAYOUT,
                    .labelText = TEXT_LABEL,
                    .refreshEvent = vo::RankEvent::RANK_YL_CHANGE,
                    .makeList = [] { return std::make_shared<RankYLList>(); },
                    .shown = [] { return shownOf(Manager::RankMgr::getInstance()->rank_yl_info); }}) {
    // The settings must be in place before this call, so it stands in the body, after the base
    // constructor.
    start();
}

}  // namespace Module::Rank::view::yingling
