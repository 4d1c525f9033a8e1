/*
 * Shows the equipment list and fills it again whenever an item change is announced. Rows come from
 * YLCailiaoItemRules::equipList on each refill, so the page holds no copy of its own to keep in
 * step.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLEquip/YLEquipView.h"

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLEquip/YLEquipList.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLCailiao::YLEquip {

// Loads the row layout along with the page's, as the first fill already creates rows.
YLEquipView::YLEquipView() : YLMaterialPage(KEY) { loadLayouts(YLEquipItem::LAYOUT, LAYOUT); }

void YLEquipView::onInitView() {
    placeList(std::make_shared<YLEquipList>(), LIST_X, LIST_Y);
    // The list must be placed before this call, or updateList would find none and do nothing.
    updateList();
}

void YLEquipView::updateList() {
    if (list()) YLCailiaoViews::fill(*list(), YLCailiaoViews::boxed(YLCailiaoItemRules::equipList()), false);
}

void YLEquipView::listen(runtime::Subscriptions& bus) {
    // The event's content is not looked at; any item change rebuilds the whole list.
    bus += ::common::Events::GameDispatcher::addNotify(::Module::Item::ItemEvent::ITEM_CHANGE,
                                                       runtime::Listener([this] { updateList(); }));
}

}  // namespace Module::YingLingNew::YLCailiao::YLEquip
