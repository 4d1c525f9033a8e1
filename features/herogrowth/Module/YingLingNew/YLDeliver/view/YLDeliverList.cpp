#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverList.h"

namespace Module::YingLingNew::YLDeliver::view {

void YLDeliverList::initGirdArgs() {
    _row = 1;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

}  // namespace Module::YingLingNew::YLDeliver::view
