/*
 * Fills the drop row of a dungeon information page and locks its start button for a while.
 * CopyDrops keeps its row and holder between calls and replaces just the icons; ButtonLock tracks
 * one button and one timer at a time.
 */
#include "features/copy/Module/Copy/view/CopyDrops.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "display/display/Sprite.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "platform/runtime/system/EventLoop.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::Copy::view {

using GameBase::MinorFight::model::MSSceneManger;

namespace {

runtime::Value entries(const std::vector<MSSceneManger::DropItem>& items) {
    auto list = runtime::Value::array({});
    for (const auto& item : items)
        list.getArray()->push_back(runtime::Value::object({{"id", item.id}, {"num", item.num}}));
    return list;
}

}  // namespace

void CopyDrops::show(engine::display::Sprite& skin, int32_t copyId) {
    auto catalogue = MSSceneManger::getInstance();
    if (!_iconBar) _iconBar = std::make_shared<GameBase::MinorFight::view::ui::IconBar>();
    _iconBar->showIcons(entries(catalogue->getDropYL(copyId)), entries(catalogue->getDropGoods(copyId)));
    // The skin matters only when the holder is made; later calls reuse the holder where it is,
    // until dispose() drops it.
    if (!_mercContainer) {
        _mercContainer = std::make_shared<engine::display::Sprite>();
        _mercContainer->setX(HOLDER_X);
        _mercContainer->setY(HOLDER_Y);
        skin.addChild(_mercContainer);
    }
    _mercContainer->addChild(_iconBar);
}

void CopyDrops::dispose() {
    if (_iconBar) _iconBar->dispose();
    _iconBar.reset();
    _mercContainer.reset();
}

void ButtonLock::lock(engine::display::DisplayObject* button) {
    // Frees the previous button and ends its timer. Without this, locking A at 0 ms and B at 1500
    // ms would let A's timer free B at 2000 ms, after just 500 ms. A null button therefore leaves
    // nothing locked.
    unlock();
    if (!button) return;
    mButton = button;
    ::common::uiComponents::utils::FilterUtils::setGray(button);
    button->setTouchable(false);
    mTime = runtime::setTimeout([this] { unlock(); }, LOCK_MS);
}

void ButtonLock::unlock() {
    if (mTime) runtime::clearTimeout(mTime);
    // locked() reads this id, so it must return to 0 when the timer itself has fired as well.
    mTime = 0;
    if (!mButton) return;
    ::common::uiComponents::utils::FilterUtils::clearFilter(mButton);
    mButton->setTouchable(true);
    mButton = nullptr;
}

}  // namespace Module::Copy::view
