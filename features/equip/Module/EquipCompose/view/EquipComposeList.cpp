/*
 * Creates and refills the rows of the recipe list, taking each recipe out of its box before
 * handing it to the row.
 */
#include "features/equip/Module/EquipCompose/view/EquipComposeList.h"

#include "features/equip/Module/EquipCompose/view/EquipComposeItem.h"
#include "features/equip/Module/EquipCompose/vo/EquipComposeCfg.h"

namespace Module::EquipCompose::view {

EquipComposeList::Cfg EquipComposeList::unbox(const runtime::Value& data) {
    // A value that holds no recipe yields a null pointer, which the row's setInfo accepts.
    const Cfg* cfg = data.unbox<Cfg>();
    return cfg ? *cfg : nullptr;
}

EquipComposeList::DisplayObjectPtr EquipComposeList::fillCell(const runtime::Value& data) {
    return std::make_shared<EquipComposeItem>(unbox(data));
}

void EquipComposeList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* row = dynamic_cast<EquipComposeItem*>(renderer.get())) row->setInfo(unbox(data));
}

}  // namespace Module::EquipCompose::view
