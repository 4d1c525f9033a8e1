/*
 * Configures a ranking page over GuildManager's rank1302, drawn with GuildRankList3 in the hero
 * ranking's row layout. The page holds no player data itself: it asks the guild model through the
 * shown callback, and GUILD_RANK_LIST_CHANGE is its refresh event.
 */
#include "features/rank/Module/Rank/view/person/RankPersonView.h"

#include <memory>

#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "net/Socket/rankCmd/SCMD1302.h"

namespace Module::Rank::view::person {

RankPersonView::RankPersonView()
    : RankPageBase({.key = KEY,
                    .rowLayout = yingling::RankYLItem::LAYOUT,
                    .labelText = TEXT_LABEL,
                    .refreshEvent = Module::Guild::event::GuildEvent::GUILD_RANK_LIST_CHANGE,
                    .makeList = [] { return std::make_shared<Module::Guild::view::GuildRankList3>(); },
                    .shown = [] { return shownOf(Module::Guild::model::GuildManager::getInstance()->rank1302()); }}) {
    start();
}

}  // namespace Module::Rank::view::person
