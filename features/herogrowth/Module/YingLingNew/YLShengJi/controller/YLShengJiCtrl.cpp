/*
 * Turns three dispatcher notifications into windows: two write a mode to the shared YLShengJiMrg
 * and pop up a pooled page, the third pops up a tip that is kept between uses. The closed methods
 * pass a closing on to the matching page holder. Teardown has two halves: disposeViewResource lets
 * go of the windows, dispose of the subscriptions.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/controller/YLShengJiCtrl.h"

#include "display/events/EventDispatcher.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLSJTips.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLTuPoView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"

namespace Module::YingLingNew::YLShengJi::controller {

using ::common::Events::GameDispatcher;
using ::common::Events::MGUIEvent;
using manager::YLShengJiMrg;

YLShengJiCtrl::YLShengJiCtrl() {
    // The hero messages write the level-up state from the first answer on.
    YLShengJiMrg::getInstance();
    addEventListeners();
}

YLShengJiCtrl::~YLShengJiCtrl() = default;

void YLShengJiCtrl::addEventListeners() {
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_YINGLING_SHENGJI,
                                       runtime::Listener(this, &YLShengJiCtrl::showView));
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_YINGLING_TUPO,
                                       runtime::Listener(this, &YLShengJiCtrl::showView2));
    mSubs += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_SHOW_SHENGJI_TIP,
                                       runtime::Listener(this, &YLShengJiCtrl::showShengJiTip));
}

void YLShengJiCtrl::showView() {
    // Set before popView, so a page reading TYPE while it opens finds the new mode. showView2
    // writes the same field, so the later request wins.
    YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_SHENGJI;
    _view.retake().popView();
}

void YLShengJiCtrl::showView2() {
    YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_TUPO;
    _TPview.retake().popView();
}

void YLShengJiCtrl::showShengJiTip() {
    // Built on the first request and reused until disposeViewResource empties the pointer; the
    // next request then builds a new one.
    if (!_ylSJTips) _ylSJTips = std::make_shared<view::YLSJTips>();
    _ylSJTips->setIsPop(true);
}

void YLShengJiCtrl::OnSJViewClosed() { _view.onClosed(); }

void YLShengJiCtrl::OnTPViewClosed() { _TPview.onClosed(); }

void YLShengJiCtrl::disposeViewResource() {
    _view.dispose();
    _TPview.dispose();
    // The member is emptied before the tip's dispose runs, so a repeated call skips the tip.
    if (auto tips = std::exchange(_ylSJTips, nullptr)) tips->dispose();
}

void YLShengJiCtrl::dispose() {
    // Subscriptions go before the base teardown, so the handlers are detached by the time the base
    // disposes.
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLShengJi::controller
