// The friends and mail stops: the home page's letter opens the mail page with
// the mailbox's rows ("mail"; a new role's letters from the server), a row's
// touch opens the reading pop-up ("mailread"); tab 400 of the social area shows
// the friends with their gift buttons, or the empty list's tip of a role
// without friends ("friends"), and a friend row's touch the player card the
// server answers ("friendcard"). "mailclose" shuts the reading pop-up,
// which the way to the social area goes through. "maildelete" deletes the
// mail read there: the pop-up shuts and the mail leaves the list, once the
// server has taken it out of the role's mailbox.
#include "features/social/visits/FriendMailStops.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObject.h"
#include "features/social/Module/friend/FriendView.h"
#include "features/social/Module/friend/control/FriendControler.h"
#include "features/social/Module/friend/view/FriendInfoView.h"
#include "features/social/Module/friend/view/FriendList.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/control/MailViewCtrl.h"
#include "features/social/Module/mail/model/vo/MailTitleInfo.h"
#include "features/social/Module/mail/view/MailView.h"
#include "features/social/Module/mail/view/component/MailCell.h"
#include "features/social/Module/mail/view/component/MailContent.h"
#include "features/social/Module/mail/view/component/MailList.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::friend_::visits {

namespace {

using engine::display::DisplayObject;
using Module::mail::control::MailViewCtrl;
using Module::mail::view::MailView;
using Module::mail::view::component::MailCell;
using Module::mail::view::component::MailContent;
using tour::HeadlessTap;

constexpr const char* LETTER = "_N_bitmapex_letter";
constexpr const char* ROW_BACK = "_N_canvas_bg";
constexpr size_t ROWS_IN_VIEW = 4;

const MailView* mailPage() { return MailViewCtrl::getInstance()->heldView().get(); }

// The mail page's rows, all there for the mails in view.
bool mailRowsShown() {
    const MailView* page = mailPage();
    const auto& list = page ? page->list() : nullptr;
    const auto& provider = list ? list->DataProvider() : nullptr;
    if (!list || !provider || !provider->data() || provider->data()->empty()) return false;
    return list->onStageItems().size() >= std::min(ROWS_IN_VIEW, provider->data()->size());
}

MailCell* firstMailRow() {
    const MailView* page = mailPage();
    const auto& list = page ? page->list() : nullptr;
    if (!list) return nullptr;
    for (const auto& item : list->onStageItems())
        if (auto* cell = dynamic_cast<MailCell*>(item.DisplayItem.get()); cell && cell->mailInfo()) return cell;
    return nullptr;
}

MailContent* mailReading() {
    const MailView* page = mailPage();
    return page ? page->heldContent().get() : nullptr;
}

bool mailReadingShown() {
    auto* content = mailReading();
    return content && content->mailInfo() && content->textScroller() && tour::windowShown(MailContent::KEY);
}

const FriendView* friendPage() { return control::FriendControler::instance()->view().get(); }

// The friends in view, or the empty list's tip for a role without friends.
bool friendRowsShown() {
    const FriendView* page = friendPage();
    const auto& grid = page ? page->grid() : nullptr;
    if (!grid) return false;
    const size_t rows = grid->data()->length();
    if (rows == 0) return tour::textShown(Config::LanguageConfig::Get(FriendView::TEXT_NO_FRIENDS));
    for (size_t i = 0; i < std::min(rows, ROWS_IN_VIEW); ++i)
        if (!grid->getCellAt(static_cast<int32_t>(i))) return false;
    return true;
}

// The mail the delete tap is about to take away.
int32_t deleting = 0;

bool listed(int32_t mailId) {
    for (const auto& mail : Module::mail::control::MailSocketCtrl::getInstance()->mailList())
        if (mail && mail->a_id == mailId) return true;
    return false;
}

}  // namespace

void addTourStops() {
    tour::VisitStops::add({.name = "mail",
                           .via = "home",
                           .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, LETTER); },
                           .reached = [] { return tour::pageShown(MailView::KEY) && mailRowsShown(); },
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Opens});
    tour::VisitStops::add({.name = "mailread",
                           .via = "mail",
                           .button =
                               [](DisplayObject&) {
                                   auto* row = firstMailRow();
                                   return row ? HeadlessTap::findNamed(row, ROW_BACK) : nullptr;
                               },
                           .reached = [] { return mailReadingShown(); },
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Opens});
    tour::VisitStops::add({.name = "mailclose",
                           .button =
                               [](DisplayObject&) {
                                   auto* content = mailReadingShown() ? mailReading() : nullptr;
                                   return content ? HeadlessTap::findNamed(content, "_N_btn_close") : nullptr;
                               },
                           .reached = [] { return !tour::windowShown(MailContent::KEY) && !MailContent::lock(); },
                           .nothingToClose = [] { return !tour::windowShown(MailContent::KEY) && !MailContent::lock(); },
                           .accounts = tour::ANY_ROLE});
    tour::VisitStops::add({.name = "maildelete",
                           .via = "mailread",
                           .button =
                               [](DisplayObject&) {
                                   auto* content = mailReadingShown() ? mailReading() : nullptr;
                                   return content ? HeadlessTap::findNamed(content, "_N_btn_delete") : nullptr;
                               },
                           .reached =
                               [] {
                                   return deleting != 0 && !tour::windowShown(MailContent::KEY) &&
                                          !MailContent::lock() && !listed(deleting) && tour::pageShown(MailView::KEY);
                               },
                           .tapped =
                               [] {
                                   auto* content = mailReading();
                                   deleting = content && content->mailInfo() ? content->mailInfo()->mailId : 0;
                               },
                           .accounts = tour::ANY_ROLE});
    tour::VisitStops::add({.name = "friends",
                           .via = "chat",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, FriendView::KEY); },
                           .reached = [] { return tour::pageShown(FriendView::KEY) && friendRowsShown(); },
                           .tab = true,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays});
    // A friend's row: a new role has no friends yet.
    tour::VisitStops::add({.name = "friendcard",
                           .via = "friends",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               const FriendView* page = friendPage();
                               const auto& grid = page ? page->grid() : nullptr;
                               auto row = grid ? grid->getCellAt(0) : nullptr;
                               return row ? HeadlessTap::findNamed(row.get(), ROW_BACK) : nullptr;
                           },
                           .reached =
                               [] {
                                   const FriendView* page = friendPage();
                                   return page && page->info() && page->info()->info() &&
                                          tour::windowShown(view::FriendInfoView::KEY);
                               }});
}

}  // namespace Module::friend_::visits
