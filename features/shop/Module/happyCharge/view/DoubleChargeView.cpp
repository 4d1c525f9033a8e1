#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::happyCharge::view {

DoubleChargeView::DoubleChargeView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_DOUBLE_CHARGE);
    setBackgroundKey(1);
    setBtnStyle(0);
    setUiRPath(LAYOUT);
}

void DoubleChargeView::updateView() { ++_updates; }

}  // namespace Module::happyCharge::view
