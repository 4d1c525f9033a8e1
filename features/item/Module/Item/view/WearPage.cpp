/*
 * Ties a wearing page's redraws to its events: bag and hero changes, a chosen item and activation
 * each call the derived page's update methods in a fixed order.
 */
#include "features/item/Module/Item/view/WearPage.h"

#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Record/ItemBase.h"

namespace Module::Item::view {

void WearPage::onActive() {
    ContentView::onActive();
    // Shown again without leaving the pool: listen again.
    addEvent();
}

void WearPage::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

void WearPage::addEvent() {
    // An empty mBus means nothing is subscribed, so repeated activation adds no second set of
    // listeners.
    if (mBus.size() == 0) listenBagAndHeroes();
}

void WearPage::onBagChange() {
    updateEquip();
    updateList();
}

void WearPage::onHeroChange() {
    // Settles which hero is picked before the strip and the details are drawn.
    checkMer();
    updateMerList();
    updateMerc();
}

void WearPage::choose(const Item& item) {
    if (!item) return;
    // Marked first, so both redraws can already find the new choice.
    markChosen(item->world_id);
    updateList();
    updateEquip();
}

bool WearPage::wearOrTakeOff() {
    if (!layoutBuilt() || ITEM_ID < 1 || MER_ID <= 0) return false;
    auto item = _itemManager->get_item_by_id(ITEM_ID);
    if (!item) return false;
    auto controller = Main::ItemController::getInstance();
    // A role_id below 1 means no hero wears the item; true only says that a request went to the
    // controller.
    if (item->role_id < 1)
        controller->put_on(MER_ID, ITEM_ID);
    else
        controller->take_off(MER_ID, ITEM_ID);
    return true;
}

bool WearPage::redrawBuilt() {
    if (!layoutBuilt()) return false;
    checkMer();
    updateList();
    updateMerList();
    updateMerc();
    updateEquip();
    return true;
}

}  // namespace Module::Item::view
