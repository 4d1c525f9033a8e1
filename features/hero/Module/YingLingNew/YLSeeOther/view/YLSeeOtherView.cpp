/*
 * Draws another player's line-up from what YLSeeOtherMgr holds, using the slots and bond cycle of
 * the shared base class. An activation with a built skin redraws everything; after that only the
 * combat power has a listener here. Touches go through touchMerc, which has no drag and asks for
 * the details on release.
 */
#include "features/hero/Module/YingLingNew/YLSeeOther/view/YLSeeOtherView.h"

#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLSeeOther::view {

using engine::events::TouchEvent;
using engine::events::TouchPhase;
using manager::YLSeeOtherMgr;
using YLMate::view::YLMateItem;

YLSeeOtherView::YLSeeOtherView() {
    setKey(KEY);
    loadLayouts();
}

YLSeeOtherView::~YLSeeOtherView() = default;

void YLSeeOtherView::onInitView() {
    initShared();
    _name = find<engine::text::TextField>("_N_label_info_2");
    if (_name) _name->setFontName(NAME_FONT);
    if (_cost) _cost->setVisible(false);
    // The hidden cost takes its caption with it: a caption over nothing reads as a missing value.
    if (auto* caption = find<engine::text::TextField>(COST_CAPTION)) caption->setVisible(false);
    if (auto* select = find<::common::uiComponents::Scale9Button>("_N_btn_select")) {
        // The line-up is not this player's to change.
        select->setFontColor(LOCKED_BUTTON_COLOR);
        select->setTouchable(false);
    }
}

void YLSeeOtherView::onActive() {
    ContentView::onActive();
    // Without a skin there is nothing to fill yet, and no listener is added.
    if (!skin()) return;
    updateInfo();
    updatePoint();
    // Clearing before adding keeps a single listener however often the window is activated.
    mBus.clear();
    mBus += ::common::Events::GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_POINT_CHANGE,
                                                        runtime::Listener(this, &YLSeeOtherView::updatePoint));
}

YLSeeOtherView::ComboList YLSeeOtherView::currentCombos() const {
    return YLSeeOtherMgr::getInstance()->getCurrentCombo();
}

void YLSeeOtherView::updateInfo() {
    auto model = YLSeeOtherMgr::getInstance();
    auto pick = [&](int32_t team) {
        auto heroes = model->getTeamMember(team);
        // shown() is told whether the hero also has an entry in _mercExDic. Null results are
        // erased below, so the remaining heroes close up.
        for (auto& merc : heroes) merc = shown(merc, model->mercExOf(merc->mercId) != nullptr);
        std::erase(heroes, nullptr);
        return heroes;
    };
    fillSlots(pick(1), pick(2));
    // The label is hidden in onInitView, yet its text still follows the model.
    if (_cost) _cost->setText(std::to_string(model->_cost) + "/" + std::to_string(model->_tot_cost));
    if (_name) _name->setText(model->_name);
    restartCycle();
}

void YLSeeOtherView::updatePoint() {
    if (_fightPoint) _fightPoint->setText(std::to_string(YLSeeOtherMgr::getInstance()->_point));
}

// The touch must begin and end on the same filled slot. No time is measured, so a long hold opens
// the details as well.
void YLSeeOtherView::touchMerc(YLMateItem& item, engine::events::Event* event) {
    auto* touch = static_cast<TouchEvent*>(event);
    if (touch->getTouch(&item, TouchPhase::BEGAN)) {
        if (item.vo()) _touchItem = &item;
        return;
    }
    if (!touch->getTouch(&item, TouchPhase::ENDED) || _touchItem != &item) return;
    // Cleared before the details are requested, so nothing that call sets off finds a touch still
    // in progress.
    _touchItem = nullptr;
    if (item.vo()) Ziliao::model::YLZiLiaoManager::getInstance()->setCurMecrId(item.vo()->mercId);
}

void YLSeeOtherView::stopRunning() {
    YLMateBaseView::stopRunning();
    // A touch cut off here must not let a later release open the details.
    _touchItem = nullptr;
}

}  // namespace Module::YingLingNew::YLSeeOther::view
