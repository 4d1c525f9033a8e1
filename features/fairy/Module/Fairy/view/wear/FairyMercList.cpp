#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"

#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "platform/runtime/lang/CompareSort.h"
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

std::vector<FairyMercList::Merc> FairyMercList::heroesFor(int32_t mode) {
    using namespace YingLingNew::SelectHelper::model;
    auto heroes = YLFilterHelper::getMercs(mode, true, true, false, false, 0, true, false);
    runtime::sortByComparator(heroes, &YLSortHelper::NormalSort);
    auto picks = YLSelectManager::getInstance();
    const auto picked = picks->getSelections(mode);
    if (picked.empty() || !YingLingNew::Start::model::YLStartManager::getInstance()->getBaseInfoByMercId(picked.front()))
        picks->setSelectArr(mode, {heroes.empty() ? Socket::MercId(0) : heroes.front()->mercId});
    return {heroes.begin(), heroes.end()};
}

void FairyMercList::show(const std::vector<Merc>& heroes) {
    auto rows = std::make_shared<runtime::Array>();
    rows->reserve(heroes.size());
    for (const auto& merc : heroes) rows->push_back(runtime::Value(merc));
    data()->update(runtime::Value(rows));
}

}  // namespace Module::Fairy::view::wear
