/*
 * Lays the heroes out in a single row and passes each cell its hero together with the list's mode
 * as the picker purpose.
 */
#include "features/herogrowth/Module/vocationAwake/view/item/VocationMerList.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/vocationAwake/view/item/VocationMerCell.h"

namespace Module::vocationAwake::view::item {

using Module::YingLingNew::Start::model::vo::MercBaseInfo;

// The grid fields are set before the base method runs, so that it works with these values.
void VocationMerList::initGirdArgs() {
    _row = 1;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

VocationMerList::DisplayObjectPtr VocationMerList::fillCell(const runtime::Value& item) {
    return std::make_shared<VocationMerCell>(item.as<MercBaseInfo>(), mode);
}

void VocationMerList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* mer = dynamic_cast<VocationMerCell*>(cell.get())) {
        // Must precede setInfo, which reads the tick by this purpose.
        mer->setSelection(mode);
        mer->setInfo(data.as<MercBaseInfo>());
    }
}

}  // namespace Module::vocationAwake::view::item
