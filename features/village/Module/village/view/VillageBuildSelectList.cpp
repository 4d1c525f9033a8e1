/*
 * Connects the scrolling list to its rows: fillCell makes a row for a configuration and updateCell
 * gives an existing row a new one, so a row must cope with changing kind.
 */
#include "features/village/Module/village/view/VillageBuildSelectList.h"

#include <memory>

#include "features/village/Module/village/view/VillageBuildSelectItem.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"

namespace Module::village::view {

VillageBuildSelectList::VillageBuildSelectList() : LMList(ROW_WIDTH, ROW_HEIGHT, PAGE_SIZE, 0, 1, 1, GAP, GAP) {}

VillageBuildSelectList::DisplayObjectPtr VillageBuildSelectList::fillCell(const runtime::Value& data) {
    return std::make_shared<VillageBuildSelectItem>(data.as<vo::VillageBuildCfg>());
}

void VillageBuildSelectList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    // A renderer of another type is left untouched.
    if (auto* row = dynamic_cast<VillageBuildSelectItem*>(renderer.get())) row->setInfo(data.as<vo::VillageBuildCfg>());
}

}  // namespace Module::village::view
