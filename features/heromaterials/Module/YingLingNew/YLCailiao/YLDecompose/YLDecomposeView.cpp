/*
 * Runs the decomposition page: it lists heroes for the current filter and turns taps into changes
 * of the shared pick list. Each change writes YLCailiaoMgr::_DecomposeArr first and calls
 * updateList afterwards, because the rows and the count label read the picks from there.
 * Select-all and the decompose request go through YLDecomposePicks, while the filter number comes
 * from YLFilterPage. Store events only redraw; they leave the picks as they are.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecompose/YLDecomposeView.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecompose/YLDecomposeList.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecomposePicks.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLCailiao::YLDecompose {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Scale9Button;
using Manager::YLCailiaoMgr;
using Manager::YLCailiaoRules;

// The row's layout is loaded together with the page's, since the list creates YLDecomposeItem rows
// as soon as it is filled.
YLDecomposeView::YLDecomposeView() : YLFilterPage(KEY) { loadLayouts(YLDecomposeItem::LAYOUT, LAYOUT); }

// The list is placed first because setUpFilters raises the filter panel above what is already on
// the page, and because the last two calls fill the list. setSelectType(false) also empties the
// shared picks, so building this page discards picks made elsewhere.
void YLDecomposeView::onInitView() {
    auto list = std::make_shared<YLDecomposeList>();
    mTouches +=
        YLCailiaoViews::onSelect<Start::model::vo::MercBaseInfo>(*list, [this](const Merc& m) { clickCard(m); });
    placeList(list, LIST_X, LIST_Y);
    _selectNum = find<engine::text::TextField>("_N_label_num");
    _selectBtn = find<Scale9Button>("_N_btn_select");
    if (auto* choose = find<Scale9Button>(CHOOSE_BUTTON))
        choose->setText(Config::LanguageConfig::Get(TEXT_FILTER_BUTTON));
    if (_selectBtn) mTouches += engine::events::onTap(*_selectBtn, [this] { selectAll(); });
    if (auto* go = getChildDeeply("_N_btn_decompose")) mTouches += engine::events::onTap(*go, [this] { decompose(); });
    setUpFilters("_select_decompose", "_select_stuff", FILTERS, TEXT_FILTER_BUILT, TEXT_FILTER_PICKED);
    setSelectType(false);
    // Filter 1 matches the name setUpFilters has just written on the label.
    setSelection(1);
}

void YLDecomposeView::updateList() {
    if (!list()) return;
    YLCailiaoViews::fill(*list(), YLCailiaoViews::boxed(YLCailiaoRules::decomposeList(type())), true);
    // The count covers the whole pick list, not just the heroes the current filter shows. A count
    // of 3 reads "当前选中:3人".
    const int32_t count = YLCailiaoRules::pickCount(YLCailiaoMgr::getInstance()->_DecomposeArr);
    YLCailiaoViews::setText(_selectNum, COUNT_HEAD + std::to_string(count) + COUNT_TAIL);
}

// Heroes that cannot be decomposed are ignored silently, while a locked one gets a warning.
// Neither reaches toggle, so a tap cannot add them to the picks. The select-all mode is not
// touched by single picks.
void YLDecomposeView::clickCard(const Merc& merc) {
    if (!merc || !YLCailiaoRules::decomposable(merc)) return;
    if (merc->isLock >= 1) {
        YLCailiaoViews::warn(Config::LanguageConfig::Get(TEXT_LOCKED));
        return;
    }
    YLCailiaoRules::toggle(YLCailiaoMgr::getInstance()->_DecomposeArr, static_cast<int32_t>(merc->mercId));
    updateList();
}

void YLDecomposeView::selectAll() {
    YLDecomposePicks::tapSelectAll(_selectAll, [this](bool on) { setSelectType(on); });
}

// The order matters: the picks are replaced before updateList so that rows draw their ticks from
// the new list. Switching on picks only from heroes passing the current filter; switching off
// empties the picks, single ones included. A later filter change does not run this again.
void YLDecomposeView::setSelectType(bool on) {
    _selectAll = on;
    YLDecomposePicks::setSelectAll(on, on ? YLCailiaoRules::decomposeList(type()) : std::vector<Merc>{});
    updateList();
    if (_selectBtn) _selectBtn->setText(YLDecomposePicks::selectLabel(on));
}

// The page refreshes on the hero store's change that the answer brings.
void YLDecomposeView::decompose() { YLDecomposePicks::decompose(mAlerts, nullptr); }

void YLDecomposeView::onActive() {
    YLFilterPage::onActive();
    // Applies the remembered mode anew each time the page becomes active: with select-all on, the
    // picks are rebuilt from the current list, and with it off they are emptied.
    setSelectType(_selectAll);
}

void YLDecomposeView::dispose() {
    // Cleared before the base class tears the page down, so an open confirmation cannot send once
    // the page is disposed.
    mAlerts.clear();
    YLFilterPage::dispose();
}

void YLDecomposeView::listen(runtime::Subscriptions& bus) {
    // Picks are not pruned here; heroes that have gone are dropped when decompose walks the list.
    auto refresh = [this] { updateList(); };
    bus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(YLCailiaoViews::GUILD_HELP_TIME_END, runtime::Listener(refresh));
}

}  // namespace Module::YingLingNew::YLCailiao::YLDecompose
