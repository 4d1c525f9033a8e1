// The social area's stops: the bottom button 4 opens the guild chat with the
// guild's lines for a role in a guild, the world chat for one without ("chat");
// the tabs 102 and 1130 show the world chat with the served history
// ("worldchat") and the calls for help with the cool-down line ("chathelp").
#include "features/social/visits/ChatStops.h"

#include "features/social/GameBase/chat/control/ChatViewCtr.h"
#include "features/social/GameBase/chat/view/ChatHelpView.h"
#include "features/social/GameBase/chat/view/ChatList.h"
#include "features/social/GameBase/chat/view/ChatPanel.h"
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/ChatWorld/manager/ChatWorldMgr.h"
#include "features/social/Module/ChatWorld/view/ChatWorldList.h"
#include "features/social/Module/ChatWorld/view/ChatWorldView.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildAsks.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace GameBase::chat::visits {

namespace {

using engine::display::DisplayObject;

// The list shows the rows of a filled provider.
template <class List>
bool listed(const std::shared_ptr<List>& list) {
    const auto& provider = list ? list->DataProvider() : nullptr;
    return list && list->visible() && provider && provider->data() && !provider->data()->empty();
}

constexpr int32_t SOCIAL_BUTTON = 4;

bool worldChatShown() {
    const auto& page = Module::ChatWorld::controller::ChatWorldCtrl::getInstance()->view();
    return tour::pageShown(Module::ChatWorld::view::ChatWorldView::KEY) && page && listed(page->list());
}

}  // namespace

void addTourStops() {
    using control::ChatViewCtr;
    using Module::ChatWorld::controller::ChatWorldCtrl;
    // From the home page, as a walk takes it (the mail reading pop-up, which covers the
    // bottom buttons, is shut by "mailclose" before).
    tour::VisitStops::add(
        {.name = "chat",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::bottomButton(root, SOCIAL_BUTTON); },
         .reached =
             [] {
                 // The button opens the world chat for a role without a guild.
                 if (!::common::Seams::Seam<GameBase::Main::view::MainViewGuildAsks>::ask().guildExists())
                     return worldChatShown();
                 const auto& page = ChatViewCtr::getInstance()->chatPanel();
                 return tour::pageShown(view::ChatPanel::KEY) && page && listed(page->list());
             },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    tour::VisitStops::add(
        {.name = "worldchat",
         .button =
             [](DisplayObject& root) { return tour::tabButton(root, Module::ChatWorld::view::ChatWorldView::KEY); },
         .reached = worldChatShown,
         .tab = true,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays,
         .page = "chat"});
    // The calls for help of the sample role's guild.
    tour::VisitStops::add({.name = "chathelp",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, view::ChatHelpView::KEY); },
                           .reached =
                               [] {
                                   const auto& page = ChatViewCtr::getInstance()->chatHelp();
                                   return tour::pageShown(view::ChatHelpView::KEY) && page && listed(page->list());
                               },
                           .tab = true,
                           .page = "chat"});
}

}  // namespace GameBase::chat::visits
