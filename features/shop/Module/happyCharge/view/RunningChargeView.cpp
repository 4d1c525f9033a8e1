#include "features/shop/Module/happyCharge/view/RunningChargeView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::happyCharge::view {

RunningChargeView::RunningChargeView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_RUNNING_CHARGE);
    setBtnStyle(0);
    setUiRPath(LAYOUT);
}

void RunningChargeView::updateView() { ++_updates; }

void RunningChargeView::updateContentList(const Contents& list) { _contents = list; }

}  // namespace Module::happyCharge::view
