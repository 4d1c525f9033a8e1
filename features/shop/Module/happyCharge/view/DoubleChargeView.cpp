/*
 * Draws the first-recharge gift: the rows that fit the player's career go into the small grids,
 * and the detail grid repeats the selected one with its name and description. The row list and the
 * selected grid number are the shared state; updateView rebuilds the first and reapplies the
 * second. Taps on any grid end in setSelectGird, which either selects or opens the item's details.
 * Drawing waits for the layout, as the grids are looked up in it by name.
 */
#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Shown.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "features/shop/Module/happyCharge/view/HCDetail.h"
#include "features/shop/Module/happyCharge/view/RunningTierView.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::happyCharge::view {

using ::common::Consts::Color;
using ::common::uiComponents::Canvas;
using engine::display::DisplayObjectContainer;
using engine::display::setShown;
using engine::text::TextField;
using GameBase::Log::controller::SLOG;
using YingLingNew::Start::model::YLStartManager;

namespace {

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

}  // namespace

DoubleChargeView::DoubleChargeView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_DOUBLE_CHARGE);
    setBackgroundKey(1);
    setBtnStyle(0);
    setUiRPath(LAYOUT);
}

// The tap handlers capture this, so they are dropped before the rest of the page goes.
DoubleChargeView::~DoubleChargeView() { mTouches.clear(); }

void DoubleChargeView::onInitView() {
    for (auto [name, number] :
         {std::pair{"_N_label_title_1", TEXT_TITLE_1}, std::pair{"_N_label_title_3", TEXT_TITLE_3},
          std::pair{"_N_label_title_4", TEXT_TITLE_4}, std::pair{"_N_label_title_5", TEXT_TITLE_5}})
        if (auto* label = find<TextField>(name)) label->setText(text(number));
    auto* purchase = find<::common::uiComponents::Scale9Button>("_N_btn_purchase");
    if (purchase) purchase->setText(text(TEXT_PURCHASE));
    // Blanked before filling, because updateView writes just the grids that have a row; the others
    // would keep what they showed.
    clearGrid();
    updateView();
    for (int32_t n = DETAIL_GRID; n <= LAST_SMALL_GRID; ++n) {
        const std::string name = GRID_PREFIX + std::to_string(n);
        // The name is captured by value, since the loop's string is gone by the time a tap
        // arrives.
        if (auto* grid = getChildDeeply(name))
            mTouches += engine::events::onTap(*grid, [this, name] { good_TouchHandler(name); });
    }
    if (purchase) mTouches += engine::events::onTap(*purchase, [this] { goToPurchase(); });
}

void DoubleChargeView::updateView() {
    // The controller calls this right after show(). If the layout is not built yet, nothing is
    // lost: onInitView calls it again.
    if (!layoutBuilt()) return;
    int32_t career = DEFAULT_CAREER;
    // The career comes from the hero the account was created with; the default stands when that
    // hero has no config.
    if (auto hero = YLStartManager::getInstance()->getMercInitCfgVo(Config::AccountInfo::creat_cfg))
        career = hero->career;
    _goodsArr = model::HappyChargeMgr::getInstance()->getFirstChargeAwardByCareerId(career);
    // A fifth row and later find no grid.
    for (size_t i = 0; i < _goodsArr.size(); ++i)
        setGoodsGrid(static_cast<int32_t>(i) + FIRST_SMALL_GRID, _goodsArr[i]);
    // Reapplying the selection also redraws the detail grid, which may now stand for a different
    // row.
    setSelectGird(_selectGoods);
}

void DoubleChargeView::clearGrid() {
    if (!layoutBuilt()) return;
    for (int32_t n = DETAIL_GRID; n <= LAST_SMALL_GRID; ++n) setGoodsGrid(n, nullptr);
}

// Draws one grid, small or detail. A null row and an item without config both give the blank
// state, so clearGrid can use this method too.
void DoubleChargeView::setGoodsGrid(int32_t n, const Row& row) {
    auto* grid = dynamic_cast<DisplayObjectContainer*>(getChildDeeply(GRID_PREFIX + std::to_string(n)));
    if (!grid) return;
    auto* num = find<TextField>("_N_label_num", grid);
    auto* mark = getChildDeeply("_N_canvas_jy", grid);
    auto cfg = row ? Item::Main::ItemManager::getInstance()->get_cfg(row->goodsId) : nullptr;
    if (!cfg) {
        setShown(getChildDeeply("_N_canvas_choose", grid), false);
        setShown(mark, false);
        if (num) num->setText("");
        return;
    }
    if (num) num->setText(std::to_string(row->num));
    // The loader takes a shared pointer, so the icon's own is fetched from the raw child and cast
    // back to its display type.
    if (auto* icon = getChildDeeply("_N_bitmap_icon", grid))
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(icon->shared_from_this()),
                          cfg->IconPath());
    auto* tab = find<Canvas>("_N_canvas_tab", grid);
    // An item with role_cfg of 1 or more stands for a hero: its tab takes its colour from the
    // hero's star instead of the item's quality, and the mark is shown if the hero has a rank of
    // at least 1.
    if (cfg->role_cfg < 1) {
        setShown(mark, false);
        if (tab) tab->setStyle(Color::StarHeadTab(cfg->quality));
    } else if (auto hero = YLStartManager::getInstance()->getMercInitCfgVo(cfg->role_cfg); hero && hero->rank >= 1) {
        setShown(mark, true);
        if (tab) tab->setStyle(Color::StarHeadTab(hero->star));
    }
    // The name and description labels lie outside the grids and belong to the selection, so
    // drawing a small grid must not overwrite them.
    if (n != DETAIL_GRID) return;
    if (auto* name = find<TextField>("_N_label_title_6")) name->setText(cfg->name);
    if (auto* des = find<TextField>("_N_label_title_7")) des->setText(cfg->describe);
}

DoubleChargeView::Row DoubleChargeView::rowAt(int32_t grid) const {
    // Small grids follow the row order, so the first one maps to index 0. A grid past the last row
    // is logged and gives null, which setGoodsGrid draws as blank.
    const int32_t at = grid - FIRST_SMALL_GRID;
    if (at >= 0 && at < static_cast<int32_t>(_goodsArr.size())) return _goodsArr[static_cast<size_t>(at)];
    SLOG::WARN("first-recharge grid " + std::to_string(grid) + " has no reward of " + std::to_string(_goodsArr.size()));
    return nullptr;
}

void DoubleChargeView::setSelectGird(int32_t n) {
    if (!layoutBuilt() || !getChildDeeply(GRID_PREFIX + std::to_string(n))) return;
    if (n == DETAIL_GRID) {
        // The detail grid has no row of its own; a tap on it means the selected small grid's row.
        // The config is checked first, so an unknown item opens nothing.
        auto row = rowAt(_selectGoods);
        if (!row || !Item::Main::ItemManager::getInstance()->get_cfg(row->goodsId)) return;
        return HCDetail::openItem(row->goodsId);
    }
    if (n < FIRST_SMALL_GRID || n > LAST_SMALL_GRID) return;
    // Kept beyond this call: the next updateView and a tap on the detail grid both read it.
    _selectGoods = n;
    // Visits every small grid, so the frame of the earlier selection goes off as the new one comes
    // on.
    for (int32_t other = FIRST_SMALL_GRID; other <= LAST_SMALL_GRID; ++other)
        if (auto* grid = dynamic_cast<DisplayObjectContainer*>(getChildDeeply(GRID_PREFIX + std::to_string(other))))
            setShown(getChildDeeply("_N_canvas_choose", grid), other == n);
    setGoodsGrid(DETAIL_GRID, rowAt(n));
}

void DoubleChargeView::good_TouchHandler(const std::string& gridName) {
    // The min keeps substr from throwing on a name shorter than the prefix.
    const std::string rest = gridName.substr(std::min(gridName.size(), std::string_view(GRID_PREFIX).size()));
    // Digits alone, and two at most, may reach stoi, which would throw on an empty, non-numeric or
    // overflowing text. The prefix followed by 12 gives grid 12; by 123 or 1a, the tap is ignored.
    if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos || rest.size() > 2) return;
    setSelectGird(std::stoi(rest));
}

// Nothing is bought here; the button raises an event that carries the key of the page to show.
void DoubleChargeView::goToPurchase() {
    ::common::Events::GameDispatcher::sendNotify(RunningTierView::SHOW_CONTENT_5,
                                                 runtime::Value(GameBase::WindowMgr::model::PopKey::UI_WELFARE_CZ));
}

void DoubleChargeView::OnGetFromPool() {
    // A pooled page comes back with its last contents, so it is blanked and refilled before the
    // base class continues. The selection is kept from the earlier use.
    clearGrid();
    updateView();
    ContentView::OnGetFromPool();
}

}  // namespace Module::happyCharge::view
