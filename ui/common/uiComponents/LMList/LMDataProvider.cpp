/*
 * Appends entries to the shared array and tells listeners when one is added or when all should be
 * dropped.
 */
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

#include "services/common/Events/ParamEvent.h"

namespace common::uiComponents::LMList {

void LMDataProvider::AddItem(const runtime::Value& element) {
    if (!_data) return;
    // Stored before the event, so listeners already find the entry.
    _data->push_back(element);
    common::Events::ParamEvent event(EVENT_ADD_ITEM);
    dispatchEvent(event);
}

void LMDataProvider::removeAll() {
    runtime::Event event(EVENT_CLEAR);
    dispatchEvent(event);
}

}  // namespace common::uiComponents::LMList
