/*
 * Configures a ranking page over GuildManager's rank1301 and replaces the label step for an empty
 * list. Its refresh event is also used by the guild and personal pages, which read other replies,
 * so it can fire when this list has not changed.
 */
#include "features/rank/Module/Rank/view/guildInter/RankGuildInterView.h"

#include <memory>

#include "core/Config/LanguageConfig.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "net/Socket/rankCmd/SCMD1301.h"

namespace Module::Rank::view::guildInter {

RankGuildInterView::RankGuildInterView()
    : RankPageBase({.key = KEY,
                    .rowLayout = yingling::RankYLItem::LAYOUT,
                    .labelText = TEXT_LABEL,
                    .refreshEvent = Module::Guild::event::GuildEvent::GUILD_RANK_LIST_CHANGE,
                    .makeList = [] { return std::make_shared<Module::Guild::view::GuildRankList2>(); },
                    .shown = [] { return shownOf(Module::Guild::model::GuildManager::getInstance()->rank1301()); },
                    .bindsTitle = false}) {
    start();
}

// With rows the base does the work; without them the base is bypassed, so both labels are written
// here and the place left by an earlier list is cleared.
void RankGuildInterView::showLabels(const Shown& what) {
    if (!what.rows.empty()) return RankPageBase::showLabels(what);
    setText("_N_label_rankname_1", Config::LanguageConfig::Get(TEXT_EMPTY));
    setText("_N_label_ranknumber_1", "");
}

}  // namespace Module::Rank::view::guildInter
