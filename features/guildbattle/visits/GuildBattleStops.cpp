// The guild fight stops. "guildbattlerules": the rules page, from the
// information page's button, else from the home page's guild battle icon
// (its first touch of a run opens the rules page). "guildbattle": the rules
// page's button opens the information page, which has come once both
// rankings, the log and the status line are in. "guildboss": the home page's guild boss icon
// opens the boss screen, which has come once the boss and the merit are shown.
#include "features/guildbattle/visits/GuildBattleStops.h"

#include <string>

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleEnterView.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleInfoView.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"
#include "features/guildbattle/Module/guildBoss/view/GuildBossView.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"

namespace Module::GuildBattle::visits {
namespace {

using engine::display::DisplayObject;

using tour::settled;

DisplayObject* named(DisplayObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    if (!box) return nullptr;
    for (int32_t i = 0; i < box->numChildren(); ++i)
        if (auto* found = named(box->getChildAt(i), name)) return found;
    return nullptr;
}

// A shown child named `name` below `root`, or null.
DisplayObject* shownChild(DisplayObject* root, const std::string& name) {
    auto* found = named(root, name);
    return found && found->visible() && found->stage() ? found : nullptr;
}

std::string textOf(DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(named(root, name));
    return field ? field->text() : "";
}

}  // namespace

void addTourStops() {
    using controller::GuildBattleCtrl;
    tour::VisitStops::add({.name = "guildbattlerules",
                           .button = [](DisplayObject& root) -> DisplayObject* {
                               const auto& info = GuildBattleCtrl::getInstance()->infoView();
                               if (info && tour::pageShown(view::GuildBattleInfoView::KEY))
                                   return shownChild(info.get(), "_N_btn");
                               return shownChild(&root, "_N_bitmapex_ghzc");
                           },
                           .reached =
                               [] {
                                   const auto& page = GuildBattleCtrl::getInstance()->enterView();
                                   return page && page->skin() && settled() &&
                                          tour::pageShown(view::GuildBattleEnterView::KEY);
                               },
                           .accounts = tour::ANY_ROLE});
    // The fight as the role stands in it: the sample's guild in the rankings and the
    // progress log; a role outside the fight (a new role) sees the rankings alone.
    tour::VisitStops::add({.name = "guildbattle",
                           .via = "guildbattlerules",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               const auto& page = GuildBattleCtrl::getInstance()->enterView();
                               return page ? shownChild(page.get(), "_N_btn") : nullptr;
                           },
                           .reached =
                               [] {
                                   const auto& page = GuildBattleCtrl::getInstance()->infoView();
                                   const auto& mgr = *manager::GuildBattleMgr::getInstance();
                                   const bool inFight = mgr._my_guild_id != 0;
                                   return page && page->skin() && settled() && !mgr.RankArr().empty() &&
                                          !mgr.MyRankArr().empty() && (!inFight || !mgr.ProgressArr().empty()) &&
                                          !page->statusLine().empty() &&
                                          tour::pageShown(view::GuildBattleInfoView::KEY);
                               },
                           .accounts = tour::ANY_ROLE});
    // The boss of the sample's guild, whose icon a role without a guild never sees.
    tour::VisitStops::add({.name = "guildboss",
                           .via = "home",
                           .button = [](DisplayObject& root) { return shownChild(&root, "_N_bitmapex_ghboss"); },
                           .reached =
                               [] {
                                   const auto& page =
                                       guildBoss::controller::GuildBossController::getInstance()->guildBossView();
                                   return page && page->skin() && settled() &&
                                          tour::pageShown(guildBoss::view::GuildBossView::KEY) &&
                                          !textOf(page.get(), "_N_label_bossname").empty() &&
                                          !textOf(page.get(), "_N_label_gxnum").empty() &&
                                          textOf(page.get(), "_N_label_timmer1") !=
                                              guildBoss::view::GuildBossView::REST_ZERO;
                               }});
}

}  // namespace Module::GuildBattle::visits
