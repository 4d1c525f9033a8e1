#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"

#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Fairy::view::wear {

using Module::emblem::wear::EmblemMer;
using YingLingNew::Start::model::vo::MercBaseInfo;

FairyMercList::FairyMercList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(false);
    pageSize = COLUMNS;
}

void FairyMercList::initGirdArgs() {
    _row = 1;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    _rowGap = 0;
    _colGap = COLUMN_GAP;
    SimpleList::initGirdArgs();
}

FairyMercList::DisplayObjectPtr FairyMercList::fillCell(const runtime::Value& item) {
    return std::make_shared<EmblemMer>(item.as<MercBaseInfo>(), EmblemMer::LAYOUT);
}

void FairyMercList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* mer = dynamic_cast<EmblemMer*>(cell.get())) mer->setInfo(data.as<MercBaseInfo>(), false);
}

}  // namespace Module::Fairy::view::wear
