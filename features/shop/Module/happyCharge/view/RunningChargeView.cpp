/*
 * Supplies the shared tier page with the window key and texts for cumulative recharge, with
 * amounts shown as money.
 */
#include "features/shop/Module/happyCharge/view/RunningChargeView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::happyCharge::view {

const RunningTierView::Texts RunningChargeView::TEXTS{2, 33, 517, 518, 519, 520, 521, 522, 523, true};

RunningChargeView::RunningChargeView()
    : RunningTierView(GameBase::WindowMgr::model::PopKey::UI_RUNNING_CHARGE, TEXTS) {}

}  // namespace Module::happyCharge::view
