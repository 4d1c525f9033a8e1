#include "features/equip/Module/Equip/view/EquipMerList.h"

#include "features/equip/Module/Equip/view/EquipMer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Equip::view {

using YingLingNew::Start::model::vo::MercBaseInfo;

EquipMerList::EquipMerList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(false);
    pageSize = 5;
}

void EquipMerList::initGirdArgs() {
    _row = 1;
    _col = 5;
    _rowGap = 8;
    _colGap = 8;
    _rowSide = 111;
    _colSide = 101;
    SimpleList::initGirdArgs();
}

EquipMerList::DisplayObjectPtr EquipMerList::fillCell(const runtime::Value& item) {
    return std::make_shared<EquipMer>(item.as<MercBaseInfo>(), _selection);
}

void EquipMerList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* mer = dynamic_cast<EquipMer*>(cell.get())) mer->setInfo(data.as<MercBaseInfo>());
}

}  // namespace Module::Equip::view
