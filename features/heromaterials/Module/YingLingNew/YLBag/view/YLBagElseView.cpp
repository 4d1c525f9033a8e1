/*
 * Runs the tab of other items around the manager's `_curElseItem`, which the grid cells read for
 * their tick and the detail area for its text. Taps set it directly, and updateList replaces it
 * when the item is no longer in the list. Events refresh the grid, and a replaced selection also
 * refreshes the details.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagElseView.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagElseList.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLBag::view {

using ::common::Events::GameDispatcher;
using YLCailiao::Manager::YLCailiaoMgr;
using V = YLCailiao::YLCailiaoViews;

void YLBagElseView::onInitView() {
    auto list = std::make_shared<YLBagElseList>();
    mTouches += V::onSelect<::Module::Item::Record::ItemBase>(*list, [this](const Item& item) { clickCard(item); });
    // The large cell starts empty and gets its item in updateDes.
    placeParts(list, std::make_shared<YLBagElseItem>(nullptr));
    updateInfo();
}

void YLBagElseView::updateInfo() {
    if (!skin()) return;
    updateList();
    updateDes();
}

// Refills the grid and, if the selected item is gone from it, chooses a new one first, so that the
// cells draw the right tick.
void YLBagElseView::updateList() {
    if (!list()) return;
    const auto items = YLCailiao::YLCailiaoItemRules::elseList();
    auto mgr = YLCailiaoMgr::getInstance();
    if (std::find(items.begin(), items.end(), mgr->_curElseItem) == items.end() && !items.empty()) {
        // The first in the store's order, not the first cell.
        for (const auto& item : ::Module::Item::Main::ItemManager::getInstance()->get_else_items()) {
            // The store may hold items the grid leaves out, so the choice has to be in both. If
            // the grid shows B, A and the store holds X, A, B, then X is skipped and A is
            // selected.
            if (std::find(items.begin(), items.end(), item) == items.end()) continue;
            mgr->_curElseItem = item;
            break;
        }
        // Needed because the listeners call updateList only.
        updateDes();
    }
    V::fill(*list(), V::boxed(items), false);
}

// Writes the selected item's texts from its config.
void YLBagElseView::updateDes() {
    const auto& item = YLCailiaoMgr::getInstance()->_curElseItem;
    // No item and no config both end as a null `cfg`, which blanks the two texts.
    auto cfg = item ? ::Module::Item::Main::ItemManager::getInstance()->get_cfg(item->cfg_id) : nullptr;
    V::setText(_des1, cfg ? cfg->describe : "");
    V::setText(_name, cfg ? cfg->name : "");
    if (!item) return;
    if (auto* cell = dynamic_cast<YLBagElseItem*>(largeCell())) cell->setInfo(item);
}

void YLBagElseView::clickCard(const Item& item) {
    // The selection changes first, since both redraws below read it from the manager.
    YLCailiaoMgr::getInstance()->_curElseItem = item;
    updateList();
    updateDes();
}

void YLBagElseView::listen(runtime::Subscriptions& bus) {
    // One callback serves three events: a change of items, a change of hero info and the end of
    // the guild help time.
    auto refresh = [this] { updateList(); };
    bus += GameDispatcher::addNotify(::Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(V::GUILD_HELP_TIME_END, runtime::Listener(refresh));
    // Captures nothing of the view; it only calls the shared rule that shows what was composed.
    bus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_STUFF_CP_SUCCESS,
                                     runtime::Listener([] { YLCailiao::Manager::YLCailiaoRules::showComposed(); }));
}

}  // namespace Module::YingLingNew::YLBag::view
