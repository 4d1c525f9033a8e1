/*
 * Supplies the shared tier page with the consumption window's key and texts; amounts stay plain
 * numbers, and no recharge dialog is offered.
 */
#include "features/shop/Module/happyCharge/view/RunningConsumptionView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::happyCharge::view {

const RunningTierView::Texts RunningConsumptionView::TEXTS{3, 34, 528, 529, 530, 531, 532, 533, 534, false};

RunningConsumptionView::RunningConsumptionView()
    : RunningTierView(GameBase::WindowMgr::model::PopKey::UI_RUNNING_CONSUMPTION, TEXTS) {}

}  // namespace Module::happyCharge::view
