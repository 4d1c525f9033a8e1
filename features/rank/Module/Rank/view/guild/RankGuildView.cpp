/*
 * Configures a ranking page whose rows come from GuildManager's rank1303 rather than from RankMgr.
 * The shown callback fetches that reply anew at each call, so a replaced reply is picked up
 * without rebuilding the page.
 */
#include "features/rank/Module/Rank/view/guild/RankGuildView.h"

#include <memory>

#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "net/Socket/rankCmd/SCMD1303.h"

namespace Module::Rank::view::guild {

// The row layout is borrowed from the hero ranking, while the list itself is the guild module's
// GuildRankList1.
RankGuildView::RankGuildView()
    : RankPageBase({.key = KEY,
                    .rowLayout = yingling::RankYLItem::LAYOUT,
                    .labelText = TEXT_LABEL,
                    .refreshEvent = Module::Guild::event::GuildEvent::GUILD_RANK_LIST_CHANGE,
                    .makeList = [] { return std::make_shared<Module::Guild::view::GuildRankList1>(); },
                    .shown = [] { return shownOf(Module::Guild::model::GuildManager::getInstance()->rank1303()); },
                    .listInLayout = true}) {
    start();
}

}  // namespace Module::Rank::view::guild
