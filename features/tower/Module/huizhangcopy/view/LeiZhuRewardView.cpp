/*
 * Shows the lord seats as a list of reward rows. The window wraps the seat configuration from
 * HZCopyMgr in an array and hands it to the list, which makes a cell for a row or passes the row
 * to an existing cell. The cell looks up the live seat by the row's id to choose between a player
 * and a monster lord, then draws up to three rewards. A tap on a reward stores the item id in
 * EquipComposeMrg and raises the event for the item's information.
 */
#include "features/tower/Module/huizhangcopy/view/LeiZhuRewardView.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/tower/Module/common/Wire.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/vo/HZLeiZhuVo.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::huizhangcopy::view {

using Config::LanguageConfig;
using model::HZCopyMgr;

LeiZhuRewardCell::LeiZhuRewardCell() { setUiRPath(LAYOUT); }

// A row that arrived before the skin existed was only stored by setLeiZhuInfo; this draws it.
void LeiZhuRewardCell::onInitView() {
    if (_info) setLeiZhuInfo(_info);
}

// Maps slots 1 to 3 to the row's three id fields. 0 stands for no reward, and is also the answer
// for any other slot or without a row.
int32_t LeiZhuRewardCell::rewardId(int32_t k) const {
    if (!_info) return 0;
    return k == 1 ? _info->rewardIId : k == 2 ? _info->rewardIIId : k == 3 ? _info->rewardIIIId : 0;
}

void LeiZhuRewardCell::setLeiZhuInfo(std::shared_ptr<vo::HZLeiZhuVo> row) {
    _info = std::move(row);
    if (!skin() || !_info) return;
    // The icons are looked up and bound once per cell, at the first draw with a skin. Later rows
    // reuse them, since the tap handler captures only k and reads the row held at the time of the
    // tap.
    if (!_itemsTaken) {
        _itemsTaken = true;
        for (int32_t k = 1; k <= REWARDS; ++k) {
            if (auto* bg = getChildDeeply("_N_canvas_num_bg" + std::to_string(k))) bg->setTouchable(false);
            _items[k - 1] = find<::common::uiComponents::BitmapEx>("_N_icon_goodsicon" + std::to_string(k));
            bindTouchEvent("_N_icon_goodsicon" + std::to_string(k), [this, k] { showInfo(k); });
        }
    }
    // The row says which seat this is; whether a player holds it comes from the live seat. With no
    // live seat, or one that is not held, the row's own monster group stands in as lord.
    auto seat = HZCopyMgr::getInstance()->getLeiZhuVoById(_info->id);
    if (seat && tower::wireInt(seat->b_hasHold) == 1) {
        loadSingleAndFill("_N_bitmap_head", PLAYER_HEAD_DIR + std::to_string(tower::wireInt(seat->c_icon)) + ".png");
        setText("_N_label_name", seat->d_name.value_or(""));
    } else if (auto group =
                   GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonsterGroup(_info->bossGroupId)) {
        loadSingleAndFill("_N_bitmap_head", MONSTER_HEAD_DIR + std::to_string(group->resId) + ".png");
        setText("_N_label_name", group->name);
    } else {
        GameBase::Log::controller::SLOG::WARN("[LeiZhuRewardCell] seat " + std::to_string(_info->id) +
                                              " has no monster group " + std::to_string(_info->bossGroupId));
        setText("_N_label_name", "");
    }
    const int32_t counts[REWARDS] = {_info->rewardINum, _info->rewardIINum, _info->rewardIIINum};
    auto items = Module::Item::Main::ItemManager::getInstance();
    for (int32_t k = 1; k <= REWARDS; ++k) {
        // An id of 0 and an item without configuration both hide the slot. With rewardIIIId at 0,
        // slot 3 loses its icon, frame, number and number background together, so a reused cell
        // keeps nothing there from its previous row.
        auto cfg = rewardId(k) != 0 ? items->get_cfg(rewardId(k)) : nullptr;
        showOrHideSomeItem(k, cfg != nullptr);
        if (!cfg) continue;
        if (auto* icon = _items[k - 1])
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(icon->shared_from_this()),
                              cfg->IconPath());
        if (auto* frame = c("_N_canvas_kuang" + std::to_string(k)))
            frame->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
        setText("_N_label_num" + std::to_string(k), std::to_string(counts[k - 1]));
    }
    setText("_N_label_openlv", LanguageConfig::substitute(TEXT_OPENS, {runtime::Value(_info->bigLv)}));
}

void LeiZhuRewardCell::showOrHideSomeItem(int32_t k, bool visible) {
    const std::string n = std::to_string(k);
    setVisible({"_N_icon_goodsicon" + n, "_N_canvas_kuang" + n, "_N_label_num" + n, "_N_canvas_num_bg" + n}, visible);
}

void LeiZhuRewardCell::showInfo(int32_t k) {
    // A touch that scrolled the list is not a tap. The tests after this one drop slots that are
    // hidden or have no reward.
    if (::common::uiComponents::LMList::LMScroller::IsMoved() || !_info || !skin()) return;
    auto* icon = k >= 1 && k <= REWARDS ? _items[k - 1] : nullptr;
    const int32_t id = rewardId(k);
    if (!icon || !icon->visible() || id == 0) return;
    // The event carries no item id, so the target has to be in place before it is dispatched.
    Module::EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = id;
    ::common::Events::ParamEvent event(::common::Events::MGUIEvent::EVENT_SHOW_UI_EQUIP_COMPARE);
    ::common::Events::GameDispatcher::getInstance()->dispatchEvent(event);
}

LeiZhuRewardList::LeiZhuRewardList(engine::display::DisplayObject* parent) : SimpleList(parent) {}

// The grid is one column of four rows. The values are set before the base call so that it runs
// with them and not with its own.
void LeiZhuRewardList::initGirdArgs() {
    _row = 4;
    _rowGap = 5;
    _rowSide = 135;
    _col = 1;
    _colGap = 0;
    _colSide = 555;
    SimpleList::initGirdArgs();
}

LeiZhuRewardList::DisplayObjectPtr LeiZhuRewardList::fillCell(const runtime::Value& data) {
    auto cell = std::make_shared<LeiZhuRewardCell>();
    cell->setLeiZhuInfo(data.as<vo::HZLeiZhuVo>());
    return cell;
}

// Reuses the cell with a new row; a cell of another type is left alone.
void LeiZhuRewardList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* row = dynamic_cast<LeiZhuRewardCell*>(cell.get())) row->setLeiZhuInfo(data.as<vo::HZLeiZhuVo>());
}

LeiZhuRewardView::LeiZhuRewardView() : PopContainer(0, 0, 0) {
    setUiRPath(LAYOUT);
    // The window keeps key 0; the manager holds windows by identity, so two
    // key-0 windows stand side by side.
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PARENT_GROUP, key());
}

LeiZhuRewardView::~LeiZhuRewardView() = default;

void LeiZhuRewardView::onInitView() {
    setText("_N_backBtn", LanguageConfig::Get(TEXT_BACK));
    if (!_awardList) {
        _awardList = ::common::uiComponents::SimpleScroller::create<LeiZhuRewardList>(getChildDeeply("_N_container"));
    }
    bindTouchEvent("_N_backBtn", [this] { close(); });
    // The list has to exist by now, because updateView returns at once without it.
    updateView();
    if (!_mask) {
        _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(DEFAULT_WIDTH, DEFAULT_HEIGHT, MASK_COLOR);
        // Index 0 puts the mask behind the window's other children.
        if (_mask) addChildAt(_mask, 0);
    }
}

// Each showing rebuilds the rows, so a change of seat holder since the last one is picked up.
// Closing skips this, and a showing before init leaves the filling to onInitView.
void LeiZhuRewardView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (value) updateView();
}

void LeiZhuRewardView::updateView() {
    if (!_awardList) return;
    auto rows = std::make_shared<runtime::Array>();
    for (const auto& row : HZCopyMgr::getInstance()->getLeiZhuCofigArr()) rows->push_back(runtime::Value(row));
    _awardList->data()->update(runtime::Value(rows));
}

}  // namespace Module::huizhangcopy::view
