/*
 * Makes and refills the strip's hero cells from row records, choosing the layout by the list's
 * path or the plain default.
 */
#include "features/emblem/Module/emblem/wear/EmblemMerList.h"

#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"

namespace Module::emblem::wear {

using YingLingNew::Start::model::vo::MercBaseInfo;

const char* EmblemMerList::cellLayout() const { return cellLayoutPath ? cellLayoutPath : EmblemMer::LAYOUT_PLAIN; }

EmblemMerList::DisplayObjectPtr EmblemMerList::fillCell(const runtime::Value& item) {
    return std::make_shared<EmblemMer>(item.as<MercBaseInfo>(), cellLayout());
}

// A reused cell keeps the layout it was made with; only its hero record is replaced here.
void EmblemMerList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    auto* mer = dynamic_cast<EmblemMer*>(cell.get());
    if (!mer) return;
    mer->setInfo(data.as<MercBaseInfo>(), false);
}

}  // namespace Module::emblem::wear
