/*
 * Life cycle shared by the bag tabs: a derived constructor loads the layouts, placeParts then
 * takes over the grid and large cell, and addEvent and removeEvent switch the bus listeners on and
 * off.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagTab.h"

#include "display/text/TextField.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagCell.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::YLBag::view {

void YLBagTab::loadLayouts(const char* layout) {
    // Copied into a string because the callback may run after this call has returned.
    const std::string path = layout;
    loadClass({YLBagCell::LAYOUT}, runtime::Delegate<>(mTouches.bind([this, path] { setUiRPath(path); })));
}

YLBagTab::~YLBagTab() { mBus.clear(); }

void YLBagTab::placeParts(std::shared_ptr<::common::uiComponents::LMList::LMList> list,
                          std::shared_ptr<YLBagCell> item) {
    mList = std::move(list);
    mItem = std::move(item);
    mItem->_showGou = false;
    replaceElement(mList, getChildDeeply("_list"));
    replaceElement(mItem, getChildDeeply("_item"));
    _name = find<engine::text::TextField>(NAME);
    _des1 = find<engine::text::TextField>(DES_1);
    _des2 = find<engine::text::TextField>(DES_2);
}

void YLBagTab::addEvent() {
    // Dropping earlier listeners first keeps a repeated call from registering them twice.
    mBus.clear();
    listen(mBus);
}

void YLBagTab::removeEvent() { mBus.clear(); }

void YLBagTab::dispose() {
    mBus.clear();
    mTouches.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::YLBag::view
