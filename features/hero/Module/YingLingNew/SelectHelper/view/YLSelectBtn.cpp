/*
 * Shows one sort code as a labelled button and, when tapped, dispatches MERC_SELECT_CLICK_SORT
 * with that code as its parameter, which YLSelectView listens for to change the order.
 */
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectBtn.h"

#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::SelectHelper::view {

YLSelectBtn::YLSelectBtn(int32_t type) : _type(type) { setUiRPath(LAYOUT); }

void YLSelectBtn::onInitView() {
    _btn = find<::common::uiComponents::Scale9Button>("_btn");
    mTouch = engine::events::onTap(*skin(), [this](engine::events::TouchEvent& e) { onTouchHandler(&e); });
    // The code given to the constructor can only be shown now that the button has been looked up.
    if (_type > 0) setInfo(_type);
}

void YLSelectBtn::setInfo(int32_t type) {
    _type = type;
    // Before the layout is built just the code is kept; onInitView writes the label later.
    if (skin() && _btn) _btn->setText(model::YLSelectManager::getSortDes(type));
}

void YLSelectBtn::onTouchHandler(engine::events::Event* e) {
    if (!skin()) return;
    ::common::Events::ParamEvent event(model::YLSelectInstance::MERC_SELECT_CLICK_SORT, runtime::Value(_type));
    ::common::Events::GameDispatcher::getInstance()->dispatchEvent(event);
}

}  // namespace Module::YingLingNew::SelectHelper::view
