/*
 * Sets up the materials page and refills its list from the rows the rules give. The constructor
 * starts the layout loading, and onInitView then places the list and the filters. From there
 * updateList reads the rows afresh for the current filter type whenever a listened event arrives.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLStuff/YLStuffView.h"

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLStuff/YLStuffList.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLCailiao::YLStuff {

using ::common::Events::GameDispatcher;

YLStuffView::YLStuffView() : YLFilterPage(KEY) { loadLayouts(YLStuffItem::LAYOUT, LAYOUT); }

void YLStuffView::onInitView() {
    // The list goes in before the filters and the first selection, because updateList does nothing
    // without one.
    placeList(std::make_shared<YLStuffList>(), LIST_X, LIST_Y);
    // The shared layout's parts of the decomposition page.
    hide("_N_btn_select", "_N_btn_decompose", "_N_label_num", "_N_bitmap_timebg");
    setUpFilters("_select_stuff", "_select_decompose", FILTERS, TEXT_FILTER_BUILT, TEXT_FILTER_PICKED);
    setSelection(1);
}

void YLStuffView::updateList() {
    if (!list()) return;
    YLCailiaoViews::fill(*list(), YLCailiaoViews::boxed(YLCailiaoItemRules::stuffList(type())), false);
}

void YLStuffView::listen(runtime::Subscriptions& bus) {
    // The three events share one refresh that takes no payload and rebuilds the rows; the base
    // page empties the bus before calling listen.
    auto refresh = [this] { updateList(); };
    bus += GameDispatcher::addNotify(::Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(YLCailiaoViews::GUILD_HELP_TIME_END, runtime::Listener(refresh));
}

}  // namespace Module::YingLingNew::YLCailiao::YLStuff
