/*
 * Feeds the bond list from the hero that YLZiLiaoManager currently shows. updateMerc fetches the
 * bond rows, pads them with blank ones, orders the members of each row through sortMerc and hands
 * everything to the list's data in one update. setActive switches the list's data events and its
 * scroll helper together, so the two stay in step.
 */
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoCombo.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/Sprite.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoComboList.h"
#include "platform/runtime/lang/CompareSort.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::YingLingNew::Ziliao::view {

using Start::model::YLStartManager;
using Start::model::vo::MercComboVo;

YLZiliaoCombo::YLZiliaoCombo() {
    _skin = std::make_shared<engine::display::Sprite>();
    _skin->setX(BODY_X);
    _skin->setY(BODY_Y);
    addChild(_skin);
    _list = ::common::uiComponents::SimpleScroller::create<YLZiliaoComboList>(nullptr);
    _skin->addChild(_list);
}

void YLZiliaoCombo::updateInfo() {
    if (skin()) updateMerc();
}

void YLZiliaoCombo::updateMerc() {
    auto shown = model::YLZiLiaoManager::getInstance()->shownHero();
    auto& store = *YLStartManager::getInstance();
    YLStartManager::ComboList rows;
    // Reset first, so that a hero without a record or a table row does not leave the previous
    // hero's family in sortMerc.
    _mainId = 0;
    if (!shown.base) {
        GameBase::Log::controller::SLOG::DEBUG("hero details: no hero record to list bonds for");
    } else if (auto cfg = store.getMercInitCfgVo(shown.base->mercCfgId)) {
        rows = store.getComboArr(shown.base->mercCfgId);
        _mainId = cfg->mainId;
    } else {
        GameBase::Log::controller::SLOG::DEBUG("hero details: no hero row " + std::to_string(shown.base->mercCfgId));
    }
    while (rows.size() < LEAST_CELLS) rows.push_back(std::make_shared<MercComboVo>());
    // The sort reorders role_arr inside the row objects that the store handed out; no copy is made
    // here. _mainId must be set by now, because sortMerc reads it.
    for (const auto& row : rows)
        runtime::sortByComparator(row->role_arr, [this](int32_t a, int32_t b) { return sortMerc(a, b); });
    runtime::Array items;
    items.reserve(rows.size());
    for (const auto& row : rows) items.emplace_back(row);
    _list->data()->update(runtime::Value::array(std::move(items)));
}

// With _mainId 30, the members 10, 30, 20 come out as 30, 10, 20.
double YLZiliaoCombo::sortMerc(int32_t a, int32_t b) const {
    if (a == _mainId) return -1;
    if (b == _mainId) return 1;
    return a > b ? 1 : -1;
}

void YLZiliaoCombo::setActive(bool active) {
    // mActive starts as true, so the first call that has an effect is setActive(false). After
    // dispose the list is null and the call returns here.
    if (active == mActive || !_list) return;
    mActive = active;
    if (active) {
        _list->initDataEvent();
        if (auto* help = _list->scrollHelp()) help->start();
    } else {
        _list->removeDataEvent();
        if (auto* help = _list->scrollHelp()) help->stop();
    }
}

void YLZiliaoCombo::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::Ziliao::view
