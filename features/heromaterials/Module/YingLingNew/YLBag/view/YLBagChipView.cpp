/*
 * Runs the fragment tab around one shared value, the manager's `_curChip`. A tap or a refresh of
 * the list sets it, the grid cells read it for their tick, and the detail area, compose and
 * details buttons all act on it. Game events lead back to updateList, which replaces a selection
 * that is no longer owned. Code that changes `_curChip` has to do so before it redraws the list or
 * the details.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagChipView.h"

#include <algorithm>
#include <vector>

#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagChipList.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLBag::view {

using ::common::Events::GameDispatcher;
using YLCailiao::YLCailiaoItemRules;
using YLCailiao::Manager::YLCailiaoMgr;
using YLCailiao::Manager::YLCailiaoRules;
using V = YLCailiao::YLCailiaoViews;

void YLBagChipView::onInitView() {
    auto list = std::make_shared<YLBagChipList>();
    mTouches += V::onSelect<Start::model::vo::MercStuff1Vo>(*list, [this](const Row& row) { clickCard(row); });
    // The large cell starts without a row; updateDes gives it the selected one.
    placeParts(list, std::make_shared<YLBagChipMer>(nullptr));
    if (auto* button = getChildDeeply("_N_btn_compose")) mTouches += engine::events::onTap(*button, [this] { doCp(); });
    if (auto* button = getChildDeeply("_N_btn_detail"))
        mTouches += engine::events::onTap(*button, [this] { showDetail(); });
    updateList();
    updateDes();
}

void YLBagChipView::updateInfo() {
    if (!skin()) return;
    updateList();
    updateDes();
}

// Rebuilds the grid from the fragments owned now, and first makes sure that the selection is one
// of them.
void YLBagChipView::updateList() {
    if (!list()) return;
    auto lines = YLCailiaoItemRules::ownedChips();
    auto mgr = YLCailiaoMgr::getInstance();
    // A selection that is still owned survives the refresh, so an item event does not move the
    // player's choice.
    const bool kept = std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.row == mgr->_curChip; });
    // The first owned row in table order, before the sort.
    if (!kept && !lines.empty()) {
        mgr->_curChip = lines.front().row;
        // The event listeners call updateList alone, so a replaced selection has to redraw the
        // details from here.
        updateDes();
    }
    std::vector<Row> rows;
    // Sorting consumes `lines`, so the default selection must be taken before this.
    for (const auto& line : YLCailiaoRules::sortedChips(std::move(lines))) rows.push_back(line.row);
    V::fill(*list(), V::boxed(rows), false);
}

// Fills the texts and the large cell from `_curChip`. Without a selection it blanks the three
// texts and returns.
void YLBagChipView::updateDes() {
    const auto& row = YLCailiaoMgr::getInstance()->_curChip;
    if (!row) {
        for (auto* field : {_des1, _des2, _name}) V::setText(field, "");
        return;
    }
    auto hero = Start::model::YLStartManager::getInstance()->getMercInitCfgVo(row->merc_id);
    // A hero without a config gives an empty name in the colour of star 0.
    V::setText(_name, hero ? hero->name : "", ::common::Consts::Color::StarColor(hero ? hero->star : 0));
    V::setText(_des1, row->des);
    // The number stands between the two fixed texts: a need of 30 puts "30" between NEEDED_HEAD
    // and NEEDED_TAIL.
    V::setText(_des2, NEEDED_HEAD + std::to_string(YLCailiaoItemRules::chipCount(row->item_id).needed) + NEEDED_TAIL);
    if (auto* cell = dynamic_cast<YLBagChipMer*>(largeCell())) cell->setInfo(row);
}

void YLBagChipView::clickCard(const Row& row) {
    // Set before updateList, since the cells compare their row with it to show the tick.
    YLCailiaoMgr::getInstance()->_curChip = row;
    updateList();
    updateDes();
}

// Composes from the selected row, with the counts read afresh at the tap and not taken from the
// cell's text.
void YLBagChipView::doCp() {
    const auto& row = YLCailiaoMgr::getInstance()->_curChip;
    if (!row) return;
    const auto count = YLCailiaoItemRules::chipCount(row->item_id);
    const int32_t state = YLCailiaoRules::chipState(count);
    // Compose is tried in state 2 only; another state, or a compose that returns false, ends in
    // the same warning.
    if (state != 2 || !YLCailiaoRules::compose({row, nullptr, count, state})) V::warn(SHORT);
}

void YLBagChipView::showDetail() {
    if (const auto& row = YLCailiaoMgr::getInstance()->_curChip)
        Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(row->merc_id, 0);
}

void YLBagChipView::listen(runtime::Subscriptions& bus) {
    // These events redraw the grid and its counts; the details follow only if the selection had to
    // be replaced.
    auto refresh = [this] { updateList(); };
    bus += GameDispatcher::addNotify(::Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(V::GUILD_HELP_TIME_END, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_STUFF_CP_SUCCESS,
                                     runtime::Listener([] { YLCailiaoRules::showComposed(); }));
}

}  // namespace Module::YingLingNew::YLBag::view
