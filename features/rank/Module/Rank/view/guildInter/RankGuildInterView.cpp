#include "features/rank/Module/Rank/view/guildInter/RankGuildInterView.h"

#include "core/Config/LanguageConfig.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"

namespace Module::Rank::view::guildInter {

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

RankGuildInterView::RankGuildInterView() : RankPageBase(KEY, yingling::RankYLItem::LAYOUT) { start(); }

std::shared_ptr<::common::uiComponents::LMList::LMList> RankGuildInterView::makeList() {
    return std::make_shared<Module::Guild::view::GuildRankList2>();
}

std::optional<RankPageBase::Shown> RankGuildInterView::shown() const {
    return shownOf(Module::Guild::model::GuildManager::getInstance()->rank1301());
}

const char* RankGuildInterView::refreshEvent() const {
    return Module::Guild::event::GuildEvent::GUILD_RANK_LIST_CHANGE;
}

void RankGuildInterView::showLabels(const Shown& what) {
    if (!what.rows.empty()) return RankPageBase::showLabels(what);
    setText("_N_label_rankname_1", Config::LanguageConfig::Get(TEXT_EMPTY));
    setText("_N_label_ranknumber_1", "");
}

}  // namespace Module::Rank::view::guildInter
