#include "features/emblem/Module/emblem/wear/EmblemMerList.h"

#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::emblem::wear {

using YingLingNew::Start::model::vo::MercBaseInfo;

EmblemMerList::EmblemMerList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(false);
    pageSize = COLUMNS;
}

void EmblemMerList::initGirdArgs() {
    _row = 1;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

const char* EmblemMerList::cellLayout() const { return cellLayoutPath ? cellLayoutPath : EmblemMer::LAYOUT_PLAIN; }

EmblemMerList::DisplayObjectPtr EmblemMerList::fillCell(const runtime::Value& item) {
    return std::make_shared<EmblemMer>(item.as<MercBaseInfo>(), cellLayout());
}

void EmblemMerList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    auto* mer = dynamic_cast<EmblemMer*>(cell.get());
    if (!mer) return;
    mer->setInfo(data.as<MercBaseInfo>(), false);
}

}  // namespace Module::emblem::wear
