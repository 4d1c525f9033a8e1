#include "features/item/Module/Item/view/WearPage.h"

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
    if (mBus.size() == 0) listenBagAndHeroes();
}

void WearPage::onBagChange() {
    updateEquip();
    updateList();
}

void WearPage::onHeroChange() {
    checkMer();
    updateMerList();
    updateMerc();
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
