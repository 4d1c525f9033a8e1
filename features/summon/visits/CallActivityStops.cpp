// The summon event's stops: "callevent" taps the event's entry on the summon
// page and has come once the event page lists its rewards; "callrank" swipes
// to the first ranking tab (351) and has come once its top ten are drawn;
// "calleventclaim" claims the first reward the player's place reaches: its
// gift reaches the bag and the reward stays taken.
#include "features/summon/visits/CallActivityStops.h"

#include <memory>

#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/vo/YLCallActivityCfgVo.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityItem.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/entey/YLCallActivityEntry.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankItem.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::CallActivity::visits {

namespace {

using engine::display::DisplayObject;
using tour::HeadlessTap;

DisplayObject* entryButton(DisplayObject& root) {
    auto* entry = dynamic_cast<view::entey::YLCallActivityEntry*>(HeadlessTap::find(&root, [](DisplayObject& o) {
        auto* panel = dynamic_cast<view::entey::YLCallActivityEntry*>(&o);
        return panel && panel->skin() && panel->visible() && panel->stage();
    }));
    return entry ? HeadlessTap::find(
                       entry, [](DisplayObject& o) { return o.name() == view::entey::YLCallActivityEntry::BUTTON; })
                 : nullptr;
}

// The page is shown and holds drawn cells of class Cell.
template <class Cell>
bool drawn(int32_t key, DisplayObject* page) {
    if (!tour::pageShown(key) || !page) return false;
    return HeadlessTap::find(page, [](DisplayObject& o) {
               auto* cell = dynamic_cast<Cell*>(&o);
               return cell && cell->skin() && cell->data();
           }) != nullptr;
}

// The first reward row whose claim button takes a touch (the player's place reaches it, not taken yet).
view::activity::YLCallActivityItem* claimableRow(DisplayObject& root) {
    return dynamic_cast<view::activity::YLCallActivityItem*>(HeadlessTap::find(&root, [](DisplayObject& o) {
        auto* cell = dynamic_cast<view::activity::YLCallActivityItem*>(&o);
        auto* button = cell && cell->skin() && cell->data() ? cell->claimButton() : nullptr;
        return button && button->visible() && button->touchable() && button->stage();
    }));
}

// What a claim's tap found: the row's kind and gift, and the gift held then.
struct Claim {
    int32_t kind = 0;
    int32_t gift = 0;
    int32_t held = 0;
};

int32_t held(int32_t item) { return Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(item); }

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    using Ctrl = controller::YLCallActivityCtrl;
    VisitStops::add({.name = "callevent",
                     .via = "summon",
                     .button = entryButton,
                     .reached =
                         [] {
                             return drawn<view::activity::YLCallActivityItem>(view::activity::YLCallActivityView::KEY,
                                                                              Ctrl::instance()->activityView().get());
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add(
        {.name = "callrank",
         .via = "callevent",
         .button = [](DisplayObject& root) { return tour::tabButton(root, view::rank::YLCallRankView::KEY); },
         .reached =
             [] {
                 return drawn<view::rank::YLCallRankItem>(view::rank::YLCallRankView::KEY,
                                                          Ctrl::instance()->rankView().get());
             },
         .tab = true,
         .accounts = tour::ANY_ROLE});
    auto claim = std::make_shared<Claim>();
    VisitStops::add({.name = "calleventclaim",
                     .via = "callevent",
                     .button = [claim](DisplayObject& root) -> DisplayObject* {
                         auto* row = claimableRow(root);
                         if (!row) return nullptr;
                         claim->kind = row->data()->type;
                         claim->gift = row->data()->gift_id();
                         return row->claimButton();
                     },
                     .reached =
                         [claim] {
                             return model::YLCallActivityManager::instance()->hasGetReward(claim->kind) &&
                                    held(claim->gift) == claim->held + 1;
                         },
                     .tapped = [claim] { claim->held = held(claim->gift); },
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::YingLingNew::CallActivity::visits
