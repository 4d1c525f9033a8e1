/*
 * Orders a fixed amount when the recharge button is tapped, either at once or after the player
 * confirms an alert. A tap enters onRecharge, which reads the manager's first-charge flag at that
 * moment. When it is set, the alert's close handler leads through alertBack to the same charge
 * call that the direct path uses.
 */
#include "features/welfare/Module/Welfare/subView/PZoltRechargeView/PZoltRechargeView.h"

#include <memory>

#include "core/Config/LanguageConfig.h"
#include "display/events/TouchEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::Welfare::subView::PZoltRechargeView {

using ::common::uiComponents::Alert;

void PZoltRechargeView::_initView() {
    CZViewBase::_initView();
    bindTouchEvent("_N_btn_cz", [this] { onRecharge(); });
}

void PZoltRechargeView::dataBuilder() {
    // Without a skin the list update is skipped, but completion is still reported below.
    if (skin()) updateList();
    onDataCompleted();
}

void PZoltRechargeView::onRecharge() {
    if (!module::WelfareManager::getInstance()->_is_first_charge) return charge();
    std::weak_ptr<PZoltRechargeView> self = std::static_pointer_cast<PZoltRechargeView>(shared_from_this());
    Alert::show(
        Config::LanguageConfig::Get(TEXT_ALERT), Alert::OK,
        [self](::common::uiComponents::CloseEvent* e) {
            // The alert may close after this page is gone; the weak pointer then locks to null and
            // nothing is ordered.
            if (auto page = self.lock()) page->alertBack(e ? std::optional<int32_t>(e->detail) : std::nullopt);
        },
        true, ALERT_WIDTH, ALERT_HEIGHT,
        runtime::Value::object({{Alert::OK_LABEL_KEY, runtime::Value(Config::LanguageConfig::Get(TEXT_ALERT_OK))}}));
}

void PZoltRechargeView::alertBack(std::optional<int32_t> detail) {
    // An empty detail, from a close without an event, never equals OK, so it orders nothing.
    if (detail == Alert::OK) charge();
}

void PZoltRechargeView::charge() {
    // This order is for an amount only: no goods of an earlier one go with it.
    auto request = controller::WelfareRequest::getInstance();
    request->setGoods(runtime::Value::null());
    request->getPayCode(AMOUNT);
}

}  // namespace Module::Welfare::subView::PZoltRechargeView
