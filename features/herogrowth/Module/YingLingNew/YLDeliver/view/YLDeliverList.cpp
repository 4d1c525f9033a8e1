/*
 * Shapes the hero strip as one row of four columns and gives its cells the transfer layout; the
 * sizes are set before the base setup runs.
 */
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverList.h"

#include "features/emblem/Module/emblem/wear/EmblemMer.h"

namespace Module::YingLingNew::YLDeliver::view {

void YLDeliverList::initGirdArgs() {
    _row = 1;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

const char* YLDeliverList::cellLayout() const { return Module::emblem::wear::EmblemMer::LAYOUT_TRANSFER; }

}  // namespace Module::YingLingNew::YLDeliver::view
