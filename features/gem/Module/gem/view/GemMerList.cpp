/*
 * Makes and refills the strip's cells: fillCell wraps a hero value in a new GemMer, and updateCell
 * hands an existing cell its next hero, leaving a renderer of another type untouched.
 */
#include "features/gem/Module/gem/view/GemMerList.h"

#include "features/gem/Module/gem/view/GemMer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"

namespace Module::gem::view {

using YingLingNew::Start::model::vo::MercBaseInfo;

GemMerList::GemMerList(engine::display::DisplayObject* container)
    : HeroStripList(container, CELL_WIDTH, CELL_HEIGHT, GAP, GAP) {}

GemMerList::DisplayObjectPtr GemMerList::fillCell(const runtime::Value& item) {
    return std::make_shared<GemMer>(item.as<MercBaseInfo>());
}

void GemMerList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* mer = dynamic_cast<GemMer*>(cell.get())) mer->setInfo(data.as<MercBaseInfo>());
}

}  // namespace Module::gem::view
