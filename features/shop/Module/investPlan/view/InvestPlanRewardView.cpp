/*
 * Draws the selected plan's rewards into six fixed cells and claims the one the player picks. Each
 * updateUI takes the list from the model, keeps it in mShown, fills the cells and chooses a reward
 * to select; a tap on a cell then looks the reward up in that same list. Both ways end in
 * updateSelectedInfo, which draws the bar, the details and the button state. It lights one frame
 * without putting out the others, so clearAllSelected has to run before it. Claiming only sends a
 * request: the cells change when updateUI runs again.
 */
#include "features/shop/Module/investPlan/view/InvestPlanRewardView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"
#include "features/shop/Module/investPlan/model/InvestPlanMgr.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::investPlan::view {

using Config::LanguageConfig;
using model::InvestPlanMgr;

namespace {
constexpr const char* REWARDS_BUTTON = "_N_btn_lq01";
constexpr const char* REWARDS_BAR = "_N_bitmap_jdt2";
// Cell names count from 1 while the code's indexes count from 0: index 0 is "_N_bitmap_lb1". The
// frame, claimed mark, level and icon names below repeat in each cell, so updates look them up
// inside their bag.
constexpr const char* REWARDS_CELL_STEM = "_N_bitmap_lb";
constexpr const char* REWARDS_CELL_FRAME = "_N_canvas_kuang";
constexpr const char* REWARDS_CELL_CLAIMED = "_N_bitmap_ylq";
constexpr const char* REWARDS_CELL_LEVEL = "_N_label_dj";
constexpr const char* REWARDS_CELL_ICON = "_N_bitmap_icon";

void rewardsWarn(int32_t text) {
    ::common::uiComponents::manager::TipsManager::show(InvestPlanRewardView::WARN_TIP,
                                                       runtime::Value(LanguageConfig::Get(text)), true, -1, -1);
}
}  // namespace

InvestPlanRewardView::InvestPlanRewardView() {
    setKey(KEY);
    setBtnStyle(0);
    setBackgroundKey(BACKGROUND);
    setUiRPath(LAYOUT);
}

InvestPlanRewardView::~InvestPlanRewardView() = default;

// The button and bar pointers are fetched before the closing updateUI, which uses both.
void InvestPlanRewardView::onInitView() {
    if (auto* field = t(REWARDS_CELL_LEVEL)) field->setText(LanguageConfig::Get(TEXT_LEVEL));
    setText(REWARDS_BUTTON, LanguageConfig::Get(TEXT_CLAIM));
    _getReardBtn = b(REWARDS_BUTTON);
    if (_getReardBtn) mTaps += engine::events::onTap(*_getReardBtn, [this] { investPlanRewardBtnTouchHalder(); });
    _progressContent = q(REWARDS_BAR);
    if (_progressContent) {
        // The full width has to be read before the bar is set to 0; the later widths are fractions
        // of it.
        _chargeBarWidth = static_cast<int32_t>(_progressContent->width());
        _progressContent->setWidth(0);
    }
    for (size_t i = 0; i < CELLS; ++i) {
        if (auto* bag = cell(i)) {
            bag->setTouchable(true);
            // The index is captured by value, so each tap keeps its own cell; the added 1 turns it
            // into the number in the cell's name.
            mTaps += engine::events::onTap(*bag, [this, i] { onRwardItemClickHandler(static_cast<int32_t>(i) + 1); });
        }
    }
    updateUI();
}

// Null when the layout has no such element or it is not a container, so callers check the result.
engine::display::DisplayObjectContainer* InvestPlanRewardView::cell(size_t index) const {
    return dynamic_cast<engine::display::DisplayObjectContainer*>(q(REWARDS_CELL_STEM + std::to_string(index + 1)));
}

// Reads the selection from the shared model, so what appears here follows the last plan selected
// on the plans page.
std::vector<InvestPlanRewardView::Reward> InvestPlanRewardView::shown() const {
    auto list = InvestPlanMgr::getInstance()->rewardsByGrade(InvestPlanMgr::getInstance()->selectedPlanId);
    // Six cells: a plan with more rewards shows its first six.
    if (list.size() > CELLS) list.resize(CELLS);
    return list;
}

void InvestPlanRewardView::clearAllSelected() {
    for (size_t i = 0; i < CELLS; ++i)
        if (auto* bag = cell(i)) setVisible({q(REWARDS_CELL_FRAME, bag)}, false);
}

void InvestPlanRewardView::updateUI() {
    if (!layoutBuilt()) return;
    clearAllSelected();
    // Kept as a member so that a tap resolves to the reward drawn in that cell, even if new
    // definitions have reached the model since.
    mShown = shown();
    auto model = InvestPlanMgr::getInstance();
    // The list is sorted by grade, so its last entry has the highest one shown; -1 stands for no
    // rewards.
    _currentMaxGrade = mShown.empty() ? -1 : mShown.back()->grade;
    // The first reward is the fallback. The loop overwrites it at each reward that is reached but
    // not claimed, so the last of these wins: with cells 2 and 4 claimable, cell 4 is selected.
    Reward chosen = mShown.empty() ? nullptr : mShown.front();
    engine::display::DisplayObjectContainer* chosenCell = cell(0);
    for (size_t i = 0; i < CELLS; ++i) {
        auto* bag = cell(i);
        if (!bag) continue;
        // Cells without a reward of this plan are left empty.
        bag->setVisible(i < mShown.size());
        if (i >= mShown.size()) continue;
        const auto& reward = mShown[i];
        // The picture depends on the cell's position, not on the reward: the first two cells use
        // 64, the next two 65, the last two 66.
        if (auto* icon = q(REWARDS_CELL_ICON, bag))
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(icon->shared_from_this()),
                              "Assets/GoodsIcon/" + std::to_string(rewardIds[i]) + ".png");
        setRewardBagInfos(bag, reward);
        if (model->isCanGetReward(reward->id) && !model->ishasGetReward(reward->id)) {
            chosen = reward;
            chosenCell = bag;
        }
    }
    _selecteInfo = chosen;
    updateSelectedInfo(chosenCell, chosen);
}

void InvestPlanRewardView::setRewardBagInfos(engine::display::DisplayObjectContainer* bag, const Reward& reward) {
    if (auto* level = t(REWARDS_CELL_LEVEL, bag)) level->setText("LV" + std::to_string(reward->grade));
    setVisible({q(REWARDS_CELL_CLAIMED, bag)}, InvestPlanMgr::getInstance()->ishasGetReward(reward->id));
}

// Accepts a null reward, for a plan without any, and a null bag, for a layout without that cell.
// The bar and the level text are drawn in either case.
void InvestPlanRewardView::updateSelectedInfo(engine::display::DisplayObjectContainer* bag, const Reward& reward) {
    const int32_t level = Config::AccountInfo::level;
    if (_progressContent) {
        // No rewards: an empty bar (no highest level to divide by).
        double width = 0;
        // The bar grows with the level and is full from the highest grade on: level 30 of 60 on a
        // 300 wide bar gives 150, level 75 gives 300. The cast to double keeps the fraction.
        if (_currentMaxGrade > 0)
            width = level < _currentMaxGrade ? static_cast<double>(_chargeBarWidth) * level / _currentMaxGrade
                                             : _chargeBarWidth;
        _progressContent->setWidth(std::max(0.0, width));
    }
    setText("_N_label_LV", "LV." + std::to_string(level));
    // Without a reward the details are blanked and the button is disabled, so nothing remains of
    // an earlier selection.
    if (!reward) {
        for (const char* name : {"_N_label_zs", "_N_label_gold", "_N_label_djmz"}) setText(name, "");
        if (_getReardBtn) _getReardBtn->setEnabled(false);
        return;
    }
    if (bag) setVisible({q(REWARDS_CELL_FRAME, bag)}, true);
    setText("_N_label_zs", std::to_string(reward->diamondNum));
    setText("_N_label_gold", std::to_string(reward->goldNum));
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(reward->goodsId);
    // An item without a configuration gets an empty name instead of the previous reward's.
    setText("_N_label_djmz", cfg ? cfg->name : std::string());
    if (cfg && !cfg->IconPath().empty()) loadSingleAndFill("_N_bitmap_icon1", cfg->IconPath());
    // Only the reached list is asked here. A reward that is in both lists keeps the button
    // enabled, and the tap handler then reports it as claimed.
    if (_getReardBtn) _getReardBtn->setEnabled(InvestPlanMgr::getInstance()->isCanGetReward(reward->id));
}

// Matches the full cell name: "_N_bitmap_lb3" gives mShown[2]. An unknown name, or a cell beyond
// the list, gives null.
InvestPlanRewardView::Reward InvestPlanRewardView::getBagInfoByName(const std::string& name) const {
    for (size_t i = 0; i < CELLS; ++i)
        if (name == REWARDS_CELL_STEM + std::to_string(i + 1)) return i < mShown.size() ? mShown[i] : nullptr;
    return nullptr;
}

// Takes the number from the cell's name, 1 to 6, hence the subtraction when the cell itself is
// fetched. A touch that dragged the panel selects nothing.
void InvestPlanRewardView::onRwardItemClickHandler(int32_t index) {
    if (::common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    auto reward = getBagInfoByName(REWARDS_CELL_STEM + std::to_string(index));
    // A cell without a reward of this plan selects nothing.
    if (!reward) return;
    clearAllSelected();
    _selecteInfo = reward;
    updateSelectedInfo(cell(static_cast<size_t>(index - 1)), reward);
}

bool InvestPlanRewardView::claimEnabled() const { return _getReardBtn && _getReardBtn->enabled(); }

double InvestPlanRewardView::barWidth() const { return _progressContent ? _progressContent->width() : 0; }

// The order of the tests picks the message: a disabled button or no selection first, then already
// claimed, then too low a level. A level equal to the grade is enough, so level 30 claims a grade
// 30 reward.
void InvestPlanRewardView::investPlanRewardBtnTouchHalder() {
    if (!claimEnabled() || !_selecteInfo) {
        rewardsWarn(TEXT_NOT_REACHED);
        return;
    }
    if (InvestPlanMgr::getInstance()->ishasGetReward(_selecteInfo->id)) {
        rewardsWarn(TEXT_CLAIMED);
        return;
    }
    if (Config::AccountInfo::level >= _selecteInfo->grade) {
        controller::InvestPlanCtr::getInstance()->toGetInvestReward(_selecteInfo->id);
        return;
    }
    rewardsWarn(TEXT_LEVEL_LOW);
}

// The tap handlers capture this page, so they are dropped before the base class disposes of it.
void InvestPlanRewardView::dispose() {
    mTaps.clear();
    ContentView::dispose();
}

}  // namespace Module::investPlan::view
