// The summon event's stops: "callevent" taps the event's entry on the summon
// page and has come once the event page lists its rewards; "callrank" swipes
// to the first ranking tab (351) and has come once its top ten are drawn.
#include "features/summon/visits/CallActivityStops.h"

#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityItem.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/entey/YLCallActivityEntry.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankItem.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"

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

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    using Ctrl = controller::YLCallActivityCtrl;
    VisitStops::add({.name = "callevent", .via = "summon", .button = entryButton, .reached = [] {
                         return drawn<view::activity::YLCallActivityItem>(view::activity::YLCallActivityView::KEY,
                                                                          Ctrl::instance()->activityView().get());
                     }});
    VisitStops::add(
        {.name = "callrank",
         .via = "callevent",
         .button = [](DisplayObject& root) { return tour::tabButton(root, view::rank::YLCallRankView::KEY); },
         .reached =
             [] {
                 return drawn<view::rank::YLCallRankItem>(view::rank::YLCallRankView::KEY,
                                                          Ctrl::instance()->rankView().get());
             },
         .tab = true});
}

}  // namespace Module::YingLingNew::CallActivity::visits
