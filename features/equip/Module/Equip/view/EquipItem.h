#pragma once
// One item cell of the equipment panel: icon, quality frame, level or
// strengthening badge, new mark, tick of the selected item, and a red cover
// when the hero shown cannot wear the item. Also the four worn slots.
#include <cstdint>
#include <memory>
#include <string>

#include "features/item/Module/Item/view/ItemCell.h"

namespace Module::Equip::view {

class EquipItem : public Module::Item::view::ItemCell {
public:
    explicit EquipItem(Item vo = nullptr) : ItemCell(std::move(vo)) { setUiRPath(LAYOUT); }
    std::string className() const override { return "EquipItem"; }

    // Whether a bag item gets the red cover: the hero shown is below the
    // item's level or of another career. Worn slots are never covered.
    static bool masked(const Module::Item::Record::ItemBase& item, int32_t isEquip);

protected:
    bool ticked(const Module::Item::Record::ItemBase& item) const override;
    bool covered(const Module::Item::Record::ItemBase& item, const Module::Item::Record::ItemCfg&) const override {
        return masked(item, _isEquip);
    }
};

}  // namespace Module::Equip::view
