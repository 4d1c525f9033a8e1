// The social area's action stops, each checking what its tap changed: a line
// typed into the world chat's field and sent ("worldchatpost": the line comes
// back under the player's name with the player's own text, and the field is
// empty again), and stamina given to the first friend who can take it
// ("friendgive": the row's give button is spent once the server confirms),
// and a waiting gift taken ("friendtake": the stamina grows, the row's receive
// button is spent).
#include "features/social/visits/SocialActionStops.h"

#include <algorithm>
#include <string>

#include "core/Config/AccountInfo.h"
#include "display/display/DisplayObject.h"
#include "features/social/GameBase/chat/view/ChatInput.h"
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/ChatWorld/manager/ChatWorldMgr.h"
#include "features/social/Module/ChatWorld/view/ChatWorldView.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"
#include "features/social/Module/friend/FriendView.h"
#include "features/social/Module/friend/control/FriendControler.h"
#include "features/social/Module/friend/view/FriendList.h"
#include "features/social/Module/friend/view/LianXiRenCellRender.h"
#include "mainscreen/Module/Economy/EconomyInfo.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace GameBase::chat::visits {

namespace {

using engine::display::DisplayObject;
using Module::ChatWorld::controller::ChatWorldCtrl;
using Module::ChatWorld::view::ChatWorldView;
using tour::HeadlessTap;

// What the tour says in the world chat: none of the ready-made phrases.
constexpr const char* TOUR_LINE = "今晚八点集合打首领";
constexpr size_t FRIEND_ROWS_IN_VIEW = 4;

const std::shared_ptr<ChatWorldView>& worldPage() { return ChatWorldCtrl::getInstance()->view(); }

// Types the line as a player would (the field's first focus empties it), then
// taps the send button once it has settled; true on the frame the tap lands.
bool postTheLine(engine::core::Engine& engine) {
    static HeadlessTap tapper;
    const auto& page = worldPage();
    if (!page || !page->skin() || !tour::pageShown(ChatWorldView::KEY)) return false;
    auto* button = HeadlessTap::findNamed(page.get(), "_N_cusbtn_enter");
    const auto& field = page->input().input();
    if (!button || !field) return false;
    if (field->text() != TOUR_LINE) {
        field->dispatchEventWith(textinput::events::InputEventType::FOCUS_IN);
        field->setText(TOUR_LINE);
    }
    return tapper.tapWhenSettled(engine, button);
}

size_t gLinesBefore = 0;

bool linePosted() {
    const auto& page = worldPage();
    if (!page || !tour::pageShown(ChatWorldView::KEY)) return false;
    const auto& lines = Module::ChatWorld::manager::ChatWorldMgr::getInstance()->chatarr();
    if (lines.empty() || lines.size() == gLinesBefore) return false;
    const auto& last = lines.back();
    const auto& field = page->input().input();
    return last && last->acc_id == Config::AccountInfo::id && last->text == TOUR_LINE && field &&
           field->text().empty() && tour::textShown(TOUR_LINE) && tour::settled();
}

const Module::friend_::FriendView* friendsPage() {
    return Module::friend_::control::FriendControler::instance()->view().get();
}

using Module::friend_::view::LianXiRenCellRender;

// The friend row of `id`, or with id 0 the first whose `button` is on.
LianXiRenCellRender* rowWith(int32_t id, int32_t button) {
    const auto* page = friendsPage();
    const auto& grid = page && tour::pageShown(Module::friend_::FriendView::KEY) ? page->grid() : nullptr;
    if (!grid) return nullptr;
    const size_t rows = std::min(grid->data()->length(), static_cast<uint32_t>(FRIEND_ROWS_IN_VIEW));
    for (size_t i = 0; i < rows; ++i) {
        auto* row = dynamic_cast<LianXiRenCellRender*>(grid->getCellAt(static_cast<int32_t>(i)).get());
        if (!row || !row->skin() || !row->data().isMap()) continue;
        const int32_t rowId = row->data().get("id").toInt();
        if (id != 0 ? rowId == id : row->buttonEnabled(button)) return row;
    }
    return nullptr;
}

// The friend row of `id`, or with id 0 the first whose give button is on.
LianXiRenCellRender* friendRow(int32_t id) { return rowWith(id, LianXiRenCellRender::GIVE); }

int32_t gGiftedFriend = 0;

// The friend row of `id`, or with id 0 the first whose gift waits.
LianXiRenCellRender* giftRow(int32_t id) { return rowWith(id, LianXiRenCellRender::TAKE); }

int32_t gGiftFrom = 0;
int64_t gStaminaBefore = 0;

int64_t stamina() { return Module::Economy::EconomyManager::getInstance().economy().power; }

}  // namespace

void addActionStops() {
    tour::VisitStops::add(
        {.name = "worldchatpost",
         .via = "worldchat",
         .press = postTheLine,
         .reached = linePosted,
         .tapped = [] { gLinesBefore = Module::ChatWorld::manager::ChatWorldMgr::getInstance()->chatarr().size(); },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays});
    // The sample role's friends: a new role has none yet.
    tour::VisitStops::add({.name = "friendgive",
                           .via = "friends",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto* row = tour::settled() ? friendRow(0) : nullptr;
                               return row ? HeadlessTap::findNamed(row, LianXiRenCellRender::GIVE_BUTTON) : nullptr;
                           },
                           .reached =
                               [] {
                                   auto* row = friendRow(gGiftedFriend);
                                   return gGiftedFriend != 0 && row && !row->buttonEnabled(LianXiRenCellRender::GIVE);
                               },
                           .tapped =
                               [] {
                                   auto* row = friendRow(0);
                                   gGiftedFriend = row ? row->data().get("id").toInt() : 0;
                               }});
    // A waiting gift taken: the stamina grows and the row's receive button is spent.
    // The sample role's friends' gifts: a new role has no friends yet.
    tour::VisitStops::add({.name = "friendtake",
                           .via = "friends",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto* row = tour::settled() ? giftRow(0) : nullptr;
                               return row ? HeadlessTap::findNamed(row, LianXiRenCellRender::TAKE_BUTTON) : nullptr;
                           },
                           .reached =
                               [] {
                                   auto* row = giftRow(gGiftFrom);
                                   return gGiftFrom != 0 && row && !row->buttonEnabled(LianXiRenCellRender::TAKE) &&
                                          stamina() > gStaminaBefore;
                               },
                           .tapped =
                               [] {
                                   auto* row = giftRow(0);
                                   gGiftFrom = row ? row->data().get("id").toInt() : 0;
                                   gStaminaBefore = stamina();
                               }});
}

}  // namespace GameBase::chat::visits
