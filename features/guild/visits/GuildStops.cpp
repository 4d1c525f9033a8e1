// The guild stops, for a role without a guild: the home page's social button
// opens the guild area, which shows the apply page with the guilds listed
// ("guild"); its found button opens the founding page ("guildfound"); a name
// typed into the field and the found button make the guild, whose membership
// switches the area to the guild's tabs with the main page and its record
// ("guildmain"); the donation and shop tabs follow with their notices and goods
// ("guilddonate", "guildshop"). For the sample role in its guild: the social
// button of the home page opens the main guild page ("guildhall"), tab 130 its
// members ("guildmembers"), a member of the same post shows that member's
// heroes ("memberheroes"), and the home page's call-help button opens the
// call-for-help pop-up ("reinforce").
#include "features/guild/visits/GuildStops.h"

#include "core/Config/AccountInfo.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildApplyView.h"
#include "features/guild/Module/Guild/view/GuildBuildView.h"
#include "features/guild/Module/Guild/view/GuildCreate.h"
#include "features/guild/Module/Guild/view/GuildHJYB.h"
#include "features/guild/Module/Guild/view/GuildRank.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/guild/Module/Guild/view/GuildShopView.h"
#include "features/guild/Module/Guild/view/GuildView.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Guild::visits {

namespace {

using controller::GuildContentCtrl;
using engine::display::DisplayObject;
using model::GuildManager;
using tour::HeadlessTap;

constexpr int32_t FOUNDING_GOLD_VALUE = 16;

// The feature table's row of the home page's social button (sys_open.xml).
constexpr int32_t SOCIAL_FEATURE = 7;

// The name the tour types for its guild.
constexpr const char* TOUR_GUILD_NAME = "橡木厅";

template <class Page>
DisplayObject* childOf(const std::shared_ptr<Page>& page, int32_t key, const char* name) {
    if (!page || !page->skin() || !tour::pageShown(key)) return nullptr;
    return HeadlessTap::findNamed(page.get(), name);
}

bool guildsListed() {
    auto page = GuildContentCtrl::getInstance()->applyView();
    return page && page->itemList() && !GuildManager::getInstance()->guildList().empty() &&
           tour::pageShown(view::GuildApplyView::KEY);
}

// Types the name as a player would (the field's first focus empties it), then
// taps found once it has settled; true on the frame the tap is released.
bool foundTheGuild(engine::core::Engine& engine) {
    static HeadlessTap tapper;
    auto page = GuildContentCtrl::getInstance()->createView();
    auto* button = childOf(page, view::GuildCreate::KEY, "_N_btn_creat_1");
    const auto& field = page ? page->nameField().input() : nullptr;
    if (!button || !field) return false;
    if (field->text() != TOUR_GUILD_NAME) {
        field->dispatchEventWith(textinput::events::InputEventType::FOCUS_IN);
        field->setText(TOUR_GUILD_NAME);
    }
    return tapper.tapWhenSettled(engine, button);
}

int64_t gGoldBeforeFounding = 0;

// The gold a guild of kind 1 costs (system value 16).
int64_t foundingPrice() {
    return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(FOUNDING_GOLD_VALUE).toInt();
}

bool guildRecordShown(int32_t key) {
    const auto& guild = GuildManager::getInstance()->myGuildInfo();
    return guild && GuildManager::getInstance()->hasGuild() && tour::pageShown(key);
}

// The member row the tour taps: the guild's leader, of the player's own post.
constexpr const char* TOUR_MEMBER = "米拉";

DisplayObject* memberRow() {
    auto page = GuildContentCtrl::getInstance()->rankView();
    if (!page || !page->memberList() || !tour::pageShown(view::GuildRank::KEY)) return nullptr;
    return HeadlessTap::find(page->memberList().get(), [](DisplayObject& object) {
        auto* row = dynamic_cast<view::GuildRankItem2*>(&object);
        return row && row->vo() && row->vo()->e_name.value_or("") == TOUR_MEMBER && row->skin();
    });
}

bool membersListed() {
    auto page = GuildContentCtrl::getInstance()->rankView();
    const auto& ranking = GuildManager::getInstance()->rank1301();
    return page && ranking && !ranking->d_rankList.empty() && tour::pageShown(view::GuildRank::KEY) &&
           memberRow() != nullptr;
}

}  // namespace

void addTourStops() {
    tour::VisitStops::add(
        {.name = "guild",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_SOCIAL); },
         .reached = guildsListed,
         .accounts = tour::NEW_ROLE,
         .walk = tour::Walk::Opens,
         .feature = SOCIAL_FEATURE});
    tour::VisitStops::add({.name = "guildfound",
                           .via = "guild",
                           .button =
                               [](DisplayObject&) {
                                   return childOf(GuildContentCtrl::getInstance()->applyView(),
                                                  view::GuildApplyView::KEY, "_L_btn_create_1");
                               },
                           .reached = [] { return tour::pageShown(view::GuildCreate::KEY); },
                           .accounts = tour::NEW_ROLE});
    // Founding takes its price (kind 1: gold, system value 16) from the purse.
    tour::VisitStops::add({.name = "guildmain",
                           .via = "guildfound",
                           .press = foundTheGuild,
                           .reached =
                               [] {
                                   return guildRecordShown(view::GuildView::KEY) &&
                                          Config::AccountInfo::money == gGoldBeforeFounding - foundingPrice();
                               },
                           .tapped = [] { gGoldBeforeFounding = Config::AccountInfo::money; },
                           .accounts = tour::NEW_ROLE});
    tour::VisitStops::add(
        {.name = "guilddonate",
         .button = [](DisplayObject& root) { return tour::tabButton(root, view::GuildBuildView::KEY); },
         .reached = [] { return guildRecordShown(view::GuildBuildView::KEY); },
         .tab = true,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays,
         .page = "guildhall"});
    tour::VisitStops::add(
        {.name = "guildshop",
         .button = [](DisplayObject& root) { return tour::tabButton(root, view::GuildShopView::KEY); },
         .reached =
             [] { return tour::pageShown(view::GuildShopView::KEY) && GuildManager::getInstance()->shopGoodsInfo(); },
         .tab = true,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays,
         .page = "guildhall"});
    // The sample role's guild: a new role has none until it founds one ("guildmain").
    tour::VisitStops::add(
        {.name = "guildhall",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_SOCIAL); },
         .reached = [] { return guildRecordShown(view::GuildView::KEY); },
         .walk = tour::Walk::Opens,
         .feature = SOCIAL_FEATURE});
    // The sample guild's members, among them the one "memberheroes" taps.
    tour::VisitStops::add({.name = "guildmembers",
                           .via = "guildhall",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, view::GuildRank::KEY); },
                           .reached = membersListed,
                           .tab = true,
                           .walk = tour::Walk::Stays});
    tour::VisitStops::add(
        {.name = "memberheroes",
         .via = "guildmembers",
         .button = [](DisplayObject&) { return memberRow(); },
         .reached = [] { return tour::pageShown(GameBase::WindowMgr::model::PopKey::YINGLING_OTHER_MATE); }});
    // The call for help of the sample role's guild: a new role has no guild to call.
    tour::VisitStops::add(
        {.name = "reinforce",
         .via = "home",
         .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, "_N_btn_callhelp"); },
         .reached = [] { return tour::windowShown(view::GuildHJYB::KEY); }});
}

}  // namespace Module::Guild::visits
