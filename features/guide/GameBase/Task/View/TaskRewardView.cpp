/*
 * Shows what a finished task paid, taking the amounts from its table row. The id and the skin can
 * come in either order, and whichever arrives second triggers the fill. The icon bar is made once,
 * and each later task only gives it a new list.
 */
#include "features/guide/GameBase/Task/View/TaskRewardView.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace GameBase::Task::View {

namespace {

constexpr int32_t STAGE_WIDTH = 640;
constexpr int32_t STAGE_HEIGHT = 960;

}  // namespace

TaskRewardView::TaskRewardView() : PopContainer(0, STAGE_WIDTH, STAGE_HEIGHT) {
    setUiRPath(LAYOUT);
    // It opens over the home page: as a child of the main view it leaves that
    // open (and the windows stacked behind it where they were). It keeps key 0;
    // the manager holds windows by identity.
    WindowMgr::model::PopManager::getInstance().registerChildPopcon(WindowMgr::model::PopKey::MAINVIEW, key());
}

TaskRewardView::~TaskRewardView() = default;

void TaskRewardView::onInitView() {
    if (auto* button = find<::common::uiComponents::Scale9Button>(CLOSE_BUTTON)) {
        button->setText(Config::LanguageConfig::Get(TEXT_CLOSE));
        // The subscription is kept in mSubs so that dispose() can end it; the callback holds a raw
        // pointer to this view.
        mSubs += engine::events::onTap(*button, [this] { setIsPop(false); });
    }
    // 0 means that no task has been set yet, in which case updateTaskId() does the fill later.
    if (_taskId) fill();
}

void TaskRewardView::updateTaskId(int32_t id) {
    _taskId = id;
    if (skin()) fill();
}

// Gold 100, no crystals, 5 diamonds and no stamina give [{id 530, num 100}, {id 532, num 5}]. The
// order of the pairs is the order of the icons, and an unknown task gives an empty list.
runtime::Value TaskRewardView::rewardsOf(int32_t id) {
    auto list = runtime::Value::array();
    const auto row = Model::TaskManager::getInstance()->getTaskVo(id);
    if (!row) return list;
    for (auto [item, amount] : {std::pair{ITEM_GOLD, row->gold}, std::pair{ITEM_CRYSTAL, row->shuijing},
                                std::pair{ITEM_DIAMOND, row->zuanshi}, std::pair{ITEM_STAMINA, row->tili}})
        if (amount > 0)
            list.getArray()->push_back(
                runtime::Value::object({{"id", runtime::Value(item)}, {"num", runtime::Value(amount)}}));
    return list;
}

void TaskRewardView::fill() {
    // Without a table row the bar is neither created nor changed.
    if (!Model::TaskManager::getInstance()->getTaskVo(_taskId)) return;
    if (!_iconBar) {
        _iconBar = std::make_shared<MinorFight::view::ui::IconBar>();
        _iconBar->setX(ICONS_X);
        _iconBar->setY(ICONS_Y);
        // The bar is placed inside the skin, so its position is relative to the layout.
        if (skin()) skin()->addChild(_iconBar);
    }
    _iconBar->showIcons(runtime::Value::array(), rewardsOf(_taskId));
}

void TaskRewardView::dispose() {
    // Taps are cut off before anything they could act on is taken apart.
    mSubs.clear();
    if (auto bar = std::move(_iconBar)) bar->dispose();
    PopContainer::dispose();
}

}  // namespace GameBase::Task::View
