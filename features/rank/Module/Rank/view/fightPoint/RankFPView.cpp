#include "features/rank/Module/Rank/view/fightPoint/RankFPView.h"

#include "features/rank/Module/Rank/Manager/RankMgr.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPItem.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPList.h"
#include "features/rank/Module/Rank/vo/RankEvent.h"
#include "net/Socket/rankCmd/SCMD1305.h"

namespace Module::Rank::view::fightPoint {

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

RankFPView::RankFPView() : RankPageBase(KEY, RankFPItem::LAYOUT) { start(); }

std::shared_ptr<::common::uiComponents::LMList::LMList> RankFPView::makeList() {
    return std::make_shared<RankFPList>();
}

std::optional<RankPageBase::Shown> RankFPView::shown() const {
    return shownOf(Manager::RankMgr::getInstance()->rank_fp_info);
}

const char* RankFPView::refreshEvent() const { return vo::RankEvent::RANK_FP_CHANGE; }

}  // namespace Module::Rank::view::fightPoint
