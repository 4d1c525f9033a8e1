/*
 * Runs the hero tab on two separate pieces of shared state in the manager: `_curDeCompose`, the
 * one hero shown in detail, and `_DecomposeArr`, the ids picked for decomposition. A tap can
 * change both, while select-all changes only the picks. Each path ends in updateList, which prunes
 * the picks, refills the grid and shows their count. The select-all flag belongs to this view, and
 * setSelectType keeps it, the picks and the button's caption in step.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeView.h"

#include <algorithm>

#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeList.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecomposePicks.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLBag::view {

using ::common::Events::GameDispatcher;
using YLCailiao::YLDecomposePicks;
using YLCailiao::Manager::YLCailiaoMgr;
using YLCailiao::Manager::YLCailiaoRules;
using V = YLCailiao::YLCailiaoViews;

void YLBagDecomposeView::onInitView() {
    auto list = std::make_shared<YLBagDecomposeList>();
    // The tap handlers capture this view, and their subscriptions are collected in `mTouches`.
    mTouches += V::onSelect<Start::model::vo::MercBaseInfo>(*list, [this](const Merc& m) { clickCard(m); });
    placeParts(list, std::make_shared<YLBagDecomposeMer>(nullptr));
    _selectNum = find<engine::text::TextField>("_N_label_fjnum");
    _selectNumBg = find<::common::uiComponents::Canvas>("_N_canvas_fjnum");
    _selectBtn = find<::common::uiComponents::Scale9Button>("_N_btn_select");
    if (auto* button = getChildDeeply("_N_btn_detail"))
        mTouches += engine::events::onTap(*button, [this] { showDetail(); });
    if (auto* button = getChildDeeply("_N_btn_use_2"))
        mTouches += engine::events::onTap(*button, [this] { decompose(); });
    if (_selectBtn) {
        _selectBtn->setText(YLDecomposePicks::selectLabel(_selectAll));
        mTouches += engine::events::onTap(*_selectBtn, [this] { selectAll(); });
    }
    updateList();
}

// Supplies the heroes for both the grid and select-all, so what is left out here can neither be
// seen nor be picked by that button.
std::vector<YLBagDecomposeView::Merc> YLBagDecomposeView::getDecomposeArr() const {
    auto heroes = YLCailiaoRules::decomposeList(1);
    // Matches the config id, so each copy of that hero is dropped, not one single hero.
    std::erase_if(heroes, [](const Merc& m) { return m->mercCfgId == HIDDEN_HERO; });
    return heroes;
}

void YLBagDecomposeView::updateInfo() {
    if (!skin()) return;
    updateList();
    updateDes();
}

void YLBagDecomposeView::updateList() {
    if (!list()) return;
    const auto heroes = getDecomposeArr();
    auto mgr = YLCailiaoMgr::getInstance();
    // Pruned before the grid is filled and the picks are counted, since the cells read this list
    // for their ticks and the number must agree with them.
    mgr->_DecomposeArr = YLCailiaoRules::pruneLocked(mgr->_DecomposeArr);
    V::fill(*list(), V::boxed(heroes), true);
    const int32_t count = YLCailiaoRules::pickCount(mgr->_DecomposeArr);
    // The search compares pointers: a selected hero that left the list, or whose object was
    // replaced, gives way to the first hero shown.
    if (std::find(heroes.begin(), heroes.end(), mgr->_curDeCompose) == heroes.end() && !heroes.empty()) {
        mgr->_curDeCompose = heroes.front();
        updateDes();
    }
    // With no picks both the number and its background disappear; with three the text is "3".
    V::setText(_selectNum, count >= 1 ? std::to_string(count) : "");
    if (_selectNumBg) _selectNumBg->setVisible(count >= 1);
}

// Shows the selected hero's name, description and decomposition text, then hands the hero to the
// large cell. With nothing selected it changes nothing.
void YLBagDecomposeView::updateDes() {
    const auto& merc = YLCailiaoMgr::getInstance()->_curDeCompose;
    if (!merc) return;
    auto cfg = Start::model::YLStartManager::getInstance()->getMercInitCfgVo(merc->mercCfgId);
    V::setText(_name, cfg ? cfg->name : "", ::common::Consts::Color::StarColor(cfg ? cfg->star : 0));
    V::setText(_des1, cfg ? cfg->des : "");
    V::setText(_des2, YLCailiaoRules::decomposeReason(merc));
    if (auto* cell = dynamic_cast<YLBagDecomposeMer*>(largeCell())) cell->setInfo(merc);
}

// One tap does two things: it selects the hero for the detail area and, if the hero may go, flips
// its pick.
void YLBagDecomposeView::clickCard(const Merc& merc) {
    YLCailiaoMgr::getInstance()->_curDeCompose = merc;
    if (merc) {
        // A locked hero (`isLock` of 1 or more) or one that cannot be decomposed is still
        // selected, but its pick is left alone.
        if (YLCailiaoRules::decomposable(merc) && merc->isLock < 1)
            YLCailiaoRules::toggle(YLCailiaoMgr::getInstance()->_DecomposeArr, static_cast<int32_t>(merc->mercId));
        // Redraws the ticks and the count after the toggle; the details are drawn below in either
        // case.
        updateList();
    }
    updateDes();
}

void YLBagDecomposeView::selectAll() {
    // The helper gets the present flag and reports the new one through the callback, so
    // `_selectAll` changes in setSelectType alone.
    YLDecomposePicks::tapSelectAll(_selectAll, [this](bool on) { setSelectType(on); });
}

void YLBagDecomposeView::setSelectType(bool on) {
    _selectAll = on;
    // Turning it on passes the heroes of the grid; turning it off passes an empty list. The picks
    // must be settled before updateList reads them.
    YLDecomposePicks::setSelectAll(on, on ? getDecomposeArr() : std::vector<Merc>{});
    updateList();
    if (_selectBtn) _selectBtn->setText(YLDecomposePicks::selectLabel(on));
}

void YLBagDecomposeView::decompose() {
    // The callback puts the select-all flag and the button's caption back to off and redraws the
    // grid. `mAlerts` is handed over for the subscriptions of the dialogue, apart from the tab's
    // touches.
    YLDecomposePicks::decompose(mAlerts, [this] { setSelectType(false); });
}

void YLBagDecomposeView::showDetail() {
    if (const auto& merc = YLCailiaoMgr::getInstance()->_curDeCompose)
        Ziliao::model::YLZiLiaoManager::getInstance()->setCurMecrId(merc->mercId);
}

void YLBagDecomposeView::dispose() {
    // Callbacks held here capture this view, so they are dropped before the base is disposed.
    mAlerts.clear();
    YLBagTab::dispose();
}

void YLBagDecomposeView::listen(runtime::Subscriptions& bus) {
    auto refresh = [this] { updateList(); };
    bus += GameDispatcher::addNotify(::Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(refresh));
    // A changed hero can stay selected, and updateList would then leave its details as they were;
    // hence the explicit updateDes.
    bus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener([this] {
                                         updateList();
                                         updateDes();
                                     }));
    bus += GameDispatcher::addNotify(V::GUILD_HELP_TIME_END, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_STUFF_CP_SUCCESS,
                                     runtime::Listener([] { YLCailiaoRules::showComposed(); }));
}

}  // namespace Module::YingLingNew::YLBag::view
