/*
 * Supplies an LMList with YLCard cells: fillCell makes a card for a record, and updateCell puts
 * another record into an existing card, which keeps its built layout.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLList.h"

#include "display/display/DisplayObjectContainer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLCard.h"

namespace Module::YingLingNew::YLShengJi::view {

using Start::model::vo::MercBaseInfo;

YLList::YLList(engine::display::DisplayObjectContainer*)
    : LMList(CELL_WIDTH, CELL_HEIGHT, PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {}

YLList::DisplayObjectPtr YLList::fillCell(const runtime::Value& data) {
    return std::make_shared<YLCard>(data.as<MercBaseInfo>());
}

void YLList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    // A renderer that is not a YLCard is left as it is.
    if (auto card = std::dynamic_pointer_cast<YLCard>(renderer)) card->setInfo(data.as<MercBaseInfo>());
}

}  // namespace Module::YingLingNew::YLShengJi::view
