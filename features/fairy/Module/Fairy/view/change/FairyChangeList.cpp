/*
 * Ends a row's held press as the list unfills it, skipping renderers of other types.
 */
#include "features/fairy/Module/Fairy/view/change/FairyChangeList.h"

namespace Module::Fairy::view::change {

void FairyChangeList::unfillCell(const DisplayObjectPtr& renderer) {
    if (auto* row = dynamic_cast<FairyChangeItem*>(renderer.get())) row->stopRoll();
}

}  // namespace Module::Fairy::view::change
