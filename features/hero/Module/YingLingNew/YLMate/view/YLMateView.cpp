/*
 * Shows the player's own line-up and turns a touch on a slot into either a details request or a
 * swap of two heroes. Notifications refill the slots, rewrite the cost and restart the base
 * class's bond cycle. touchMerc starts a repeating timer on a touch, and the count reached by the
 * release decides between details and drop. The count, the touched slot and the floating copy are
 * shared by the touch methods and reset in stopRunning.
 */
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateView.h"

#include <utility>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLMate::view {

using ::common::Events::GameDispatcher;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using Start::controller::YLCommonEvent;
using Start::controller::YLStartController;
using Start::model::YLStartManager;

YLMateView::YLMateView() {
    setKey(KEY);
    loadLayouts();
}

// The timer's callback captures this window, so a pending tick must not outlive it.
YLMateView::~YLMateView() { cancelTick(); }

void YLMateView::onInitView() {
    using Config::LanguageConfig;
    if (auto* info = find<engine::text::TextField>("_N_label_info")) info->setText(LanguageConfig::Get(TEXT_INFO));
    if (auto* zl = find<engine::text::TextField>("_N_lable_zl")) zl->setText(LanguageConfig::Get(TEXT_ZL));
    initShared();
    // The lower row's slots open by the player's level.
    for (int32_t i = TEAM_SLOTS + 1; i <= SLOTS; ++i) slot(i)->_pos = i - TEAM_SLOTS;
    if (auto* select = find<::common::uiComponents::Scale9Button>("_N_btn_select")) {
        select->setText(LanguageConfig::Get(TEXT_SELECT));
        mViewSubs += engine::events::onTap(*select, [this] { openSelect(); });
    }
    _copyItem = std::make_shared<YLMateItem>();
    _copyItem->setVisible(false);
    _copyItem->setTouchable(false);
    // The copy joins the first slot's parent because its x and y are set from and compared with
    // those of the slots, which needs one coordinate space.
    if (auto* first = slot(1); first && first->parent())
        first->parent()->addChild(_copyItem);
    else
        skin()->addChild(_copyItem);
}

void YLMateView::onActive() {
    ContentView::onActive();
    if (!skin()) return;
    updateInfo();
    updatePoint();
    addEvent();
}

void YLMateView::addEvent() {
    // Without this, a second activation would leave two sets of listeners behind.
    mBus.clear();
    mBus +=
        GameDispatcher::addNotify(YLCommonEvent::MERC_POINT_CHANGE, runtime::Listener(this, &YLMateView::updatePoint));
    mBus +=
        GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(this, &YLMateView::updateMercs));
    mBus +=
        GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(this, &YLMateView::updateInfo));
}

YLMateBaseView::ComboList YLMateView::currentCombos() const { return YLStartManager::getInstance()->getCurrentCombo(); }

void YLMateView::updateMercs() {
    auto store = YLStartManager::getInstance();
    // heroes is a local copy, so replacing its entries leaves the store's list alone. Null entries
    // are dropped before filling: A, null, C is passed on as A, C.
    auto pick = [&](int32_t team) {
        auto heroes = store->getTeamMember(team);
        for (auto& merc : heroes) merc = shown(merc, store->getExInfoByMercId(merc->mercId) != nullptr);
        std::erase(heroes, nullptr);
        return heroes;
    };
    fillSlots(pick(1), pick(2));
}

void YLMateView::updateInfo() {
    updateMercs();
    if (_cost)
        _cost->setText(std::to_string(YLStartManager::getInstance()->get_now_cost()) + "/" +
                       std::to_string(YLChuzhanManager::getInstance()->get_cost_by_lv(Config::AccountInfo::level)));
    restartCycle();
}

void YLMateView::updatePoint() {
    if (_fightPoint) _fightPoint->setText(std::to_string(YLStartController::getInstance()->_point));
}

void YLMateView::openSelect() {
    SelectHelper::model::YLSelectManager::getInstance()->setTYPE(
        SelectHelper::model::YLSelectInstance::MERC_SELECT_MATE);
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_YLXZ,
                               runtime::Value(GameBase::WindowMgr::model::PopKey::YINGLING_SELECT));
}

// The cast is unchecked, so the event must be a TouchEvent. Moves and releases count only for the
// slot where the touch began.
void YLMateView::touchMerc(YLMateItem& item, engine::events::Event* event) {
    auto* touch = static_cast<TouchEvent*>(event);
    if (auto* began = touch->getTouch(&item, TouchPhase::BEGAN)) {
        (void)began;
        if (!item.vo()) return;
        // Both are set before addTouchCounter, which re-arms only while _isTouch holds. Its first
        // count is 1, below MaxTouch, so the copy stays hidden until it has its hero and place.
        _touchCounter = 0;
        _isTouch = true;
        addTouchCounter();
        _touchItem = &item;
        if (_copyItem) {
            _copyItem->setInfo(item.vo());
            _copyItem->setX(item.x() - COPY_OFFSET);
            _copyItem->setY(item.y() + COPY_OFFSET);
        }
        return;
    }
    if (auto* moved = touch->getTouch(&item, TouchPhase::MOVED)) {
        if (_touchItem == &item && _copyItem) {
            // The copy follows the finger even while hidden, so it appears in the right place once
            // the hold is long enough.
            _copyItem->setX(_copyItem->x() + moved->globalX() - moved->previousGlobalX());
            _copyItem->setY(_copyItem->y() + moved->globalY() - moved->previousGlobalY());
        }
        return;
    }
    if (!touch->getTouch(&item, TouchPhase::ENDED) || _touchItem != &item) return;
    _isTouch = false;
    // A count of 1 or 2 opens the details, 3 or more is a drop. The drop check must run before the
    // resets below, as it needs _touchItem and a visible copy.
    if (_touchCounter < MaxTouch) {
        if (item.vo()) Ziliao::model::YLZiLiaoManager::getInstance()->setCurMecrId(item.vo()->mercId);
    } else {
        checkTouchOther();
    }
    _touchCounter = 0;
    _touchItem = nullptr;
    if (_copyItem) _copyItem->setVisible(false);
}

// Counts once and re-arms itself. The touch itself makes 1 and the ticks near 100 and 200 ms make
// 2 and 3, so the copy appears some 200 ms into a hold. A tick left over after the release adds
// one count and stops at the _isTouch check; the next touch restarts from 0.
void YLMateView::addTouchCounter() {
    cancelTick();
    ++_touchCounter;
    if (_touchCounter == MaxTouch && _copyItem) _copyItem->setVisible(true);
    if (!_isTouch) return;
    timeID = runtime::setTimeout(mTick.bind([this] {
        // This timer has fired, so its id is forgotten before cancelTick runs again.
        timeID = 0;
        addTouchCounter();
    }),
                                 TICK_MS);
}

void YLMateView::cancelTick() {
    if (timeID != 0) runtime::clearTimeout(timeID);
    timeID = 0;
}

void YLMateView::checkTouchOther() {
    if (!_copyItem || !_copyItem->visible() || !_touchItem) return;
    // A slot is hit when its centre lies strictly inside the drop square. With the copy at (100,
    // 200), x must be between 108 and 196 and y between 208 and 296; the lowest slot number wins.
    const double left = _copyItem->x() + DROP_NEAR, top = _copyItem->y() + DROP_NEAR;
    const double right = _copyItem->x() + DROP_FAR, bottom = _copyItem->y() + DROP_FAR;
    YLMateItem* target = nullptr;
    for (int32_t i = 1; i <= SLOTS && !target; ++i) {
        auto* item = slot(i);
        if (!item) continue;
        const double cx = item->x() + item->width() / 2, cy = item->y() + item->height() / 2;
        if (cx > left && cx < right && cy > top && cy < bottom) target = item;
    }
    // Only two different heroes swap: a drop on an empty slot, beside the slots or back on the
    // same hero changes nothing.
    if (!target || !target->vo() || !_touchItem->vo() || target->vo()->mercId == _touchItem->vo()->mercId) return;
    auto dragged = YLStartManager::getInstance()->getBaseInfoByMercId(_touchItem->vo()->mercId);
    if (!dragged) {
        GameBase::Log::controller::SLOG::ERROR("bonds window: dragged hero " +
                                               std::to_string(_touchItem->vo()->mercId) + " is no longer owned");
        return;
    }
    // Held separately because target's setInfo below replaces the slot's hero while its id is
    // still needed for the request.
    auto other = target->vo();
    _touchItem->setInfo(other);
    target->setInfo(dragged);
    YLStartController::getInstance()->send1535(dragged->mercId, other->mercId);
}

void YLMateView::stopRunning() {
    YLMateBaseView::stopRunning();
    // A tick that was pending must not fire into a window that is gone from view.
    cancelTick();
    mTick.clear();
    _isTouch = false;
    _touchCounter = 0;
    _touchItem = nullptr;
    if (_copyItem) _copyItem->setVisible(false);
}

}  // namespace Module::YingLingNew::YLMate::view
