#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLList.h"

#include "display/display/DisplayObjectContainer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLCard.h"

namespace Module::YingLingNew::YLShengJi::view {

using Start::model::vo::MercBaseInfo;

// Two cards a row, three rows in view.
YLList::YLList(engine::display::DisplayObjectContainer*) : LMList(CELL_WIDTH, CELL_HEIGHT, 4, 0, 2, 3, 4, 4) {}

YLList::DisplayObjectPtr YLList::fillCell(const runtime::Value& data) {
    auto merc = data.as<MercBaseInfo>();
    if (!merc) return nullptr;
    return std::make_shared<YLCard>(merc);
}

void YLList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    auto card = std::dynamic_pointer_cast<YLCard>(renderer);
    auto merc = data.as<MercBaseInfo>();
    if (card && merc) card->setInfo(merc);
}

}  // namespace Module::YingLingNew::YLShengJi::view
