#include "features/gem/Module/gem/view/GemMerList.h"

#include "features/gem/Module/gem/view/GemMer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::gem::view {

using YingLingNew::Start::model::vo::MercBaseInfo;

GemMerList::GemMerList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(false);
    pageSize = COLUMNS;
}

void GemMerList::initGirdArgs() {
    _rowGap = GAP;
    _colGap = GAP;
    _row = 1;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

GemMerList::DisplayObjectPtr GemMerList::fillCell(const runtime::Value& item) {
    return std::make_shared<GemMer>(item.as<MercBaseInfo>());
}

void GemMerList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* mer = dynamic_cast<GemMer*>(cell.get())) mer->setInfo(data.as<MercBaseInfo>());
}

}  // namespace Module::gem::view
