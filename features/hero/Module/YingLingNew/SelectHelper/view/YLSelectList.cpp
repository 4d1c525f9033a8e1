/*
 * Turns the list's untyped values back into hero records: fillCell builds a cell for one,
 * updateCell puts another record into an existing cell.
 */
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectList.h"

#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"

namespace Module::YingLingNew::SelectHelper::view {

using Start::model::vo::MercBaseInfo;

YLSelectList::DisplayObjectPtr YLSelectList::fillCell(const runtime::Value& data) {
    auto merc = data.as<MercBaseInfo>();
    if (!merc) return nullptr;
    return std::make_shared<YLSelectItem>(merc);
}

void YLSelectList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    auto item = std::dynamic_pointer_cast<YLSelectItem>(renderer);
    auto merc = data.as<MercBaseInfo>();
    // A value or cell of another type leaves the cell as it was.
    if (item && merc) item->setInfo(merc);
}

}  // namespace Module::YingLingNew::SelectHelper::view
