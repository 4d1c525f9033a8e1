#include "features/shop/Module/happyCharge/view/RunningConsumptionView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::happyCharge::view {

RunningConsumptionView::RunningConsumptionView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_RUNNING_CONSUMPTION);
    setBtnStyle(0);
    setUiRPath(LAYOUT);
}

void RunningConsumptionView::updateView() { ++_updates; }

void RunningConsumptionView::updateContentList(const Contents& list) { _contents = list; }

}  // namespace Module::happyCharge::view
