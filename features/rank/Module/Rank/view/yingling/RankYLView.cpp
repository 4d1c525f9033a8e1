#include "features/rank/Module/Rank/view/yingling/RankYLView.h"

#include "features/rank/Module/Rank/Manager/RankMgr.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "features/rank/Module/Rank/view/yingling/RankYLList.h"
#include "features/rank/Module/Rank/vo/RankEvent.h"
#include "net/Socket/rankCmd/SCMD1304.h"

namespace Module::Rank::view::yingling {

namespace {
template <class Reply>
std::optional<RankPageBase::Shown> shownOf(const std::shared_ptr<Reply>& reply) {
    if (!reply) return std::nullopt;
    RankPageBase::Shown what;
    what.rows.reserve(reply->d_rankList.size());
    for (const auto& row : reply->d_rankList) what.rows.push_back(runtime::Value(row));
    what.myRank = reply->c_myRank;
    return what;
}
}  // namespace

RankYLView::RankYLView() : RankPageBase(KEY, RankYLItem::LAYOUT) { start(); }

std::shared_ptr<::common::uiComponents::LMList::LMList> RankYLView::makeList() {
    return std::make_shared<RankYLList>();
}

std::optional<RankPageBase::Shown> RankYLView::shown() const {
    return shownOf(Manager::RankMgr::getInstance()->rank_yl_info);
}

const char* RankYLView::refreshEvent() const { return vo::RankEvent::RANK_YL_CHANGE; }

}  // namespace Module::Rank::view::yingling
