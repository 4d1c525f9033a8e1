/*
 * Stores the flag before dispatching, so a listener that reads selected() already sees the new
 * value.
 */
#include "battle/Module/Copy/Entry/model/AreaVo.h"

#include "services/common/Events/ParamEvent.h"

namespace Module::Copy::Entry::model {

void AreaVo::selected(bool value) {
    _selected = value;
    common::Events::ParamEvent event(SELECTED_CHANGED);
    dispatchEvent(event);
}

}  // namespace Module::Copy::Entry::model
