#include "features/fairy/Module/Fairy/view/change/FairyChangeList.h"

#include "features/fairy/Module/Fairy/view/change/FairyChangeItem.h"
#include "features/item/Module/Item/Record/ItemChangeVo.h"

namespace Module::Fairy::view::change {

FairyChangeList::Row FairyChangeList::unbox(const runtime::Value& data) {
    const auto* row = data.unbox<Row>();
    return row ? *row : nullptr;
}

FairyChangeList::DisplayObjectPtr FairyChangeList::fillCell(const runtime::Value& data) {
    return std::make_shared<FairyChangeItem>(unbox(data));
}

void FairyChangeList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* row = dynamic_cast<FairyChangeItem*>(renderer.get())) row->setInfo(unbox(data));
}

void FairyChangeList::unfillCell(const DisplayObjectPtr& renderer) {
    if (auto* row = dynamic_cast<FairyChangeItem*>(renderer.get())) row->stopRoll();
}

}  // namespace Module::Fairy::view::change
