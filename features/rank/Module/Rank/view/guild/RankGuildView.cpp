#include "features/rank/Module/Rank/view/guild/RankGuildView.h"

#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"

namespace Module::Rank::view::guild {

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

RankGuildView::RankGuildView() : RankPageBase(KEY, yingling::RankYLItem::LAYOUT) { start(); }

std::shared_ptr<::common::uiComponents::LMList::LMList> RankGuildView::makeList() {
    return std::make_shared<Module::Guild::view::GuildRankList1>();
}

std::optional<RankPageBase::Shown> RankGuildView::shown() const {
    return shownOf(Module::Guild::model::GuildManager::getInstance()->rank1303());
}

const char* RankGuildView::refreshEvent() const { return Module::Guild::event::GuildEvent::GUILD_RANK_LIST_CHANGE; }

}  // namespace Module::Rank::view::guild
