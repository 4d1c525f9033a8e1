#pragma once
// The hero equipment page's list: one wide row per piece, four in view.
#include <string>

#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLEquip/YLEquipItem.h"
#include "features/item/Module/Item/Record/ItemBase.h"

namespace Module::YingLingNew::YLCailiao::YLEquip {

class YLEquipList : public ZhaoHuan::view::BoxedList<::Module::Item::Record::ItemBase, YLEquipItem> {
public:
    YLEquipList() : BoxedList(595, 124, 4, 0, 1, 1, 7, 5) {}
    std::string className() const override { return "YLEquipList"; }
};

}  // namespace Module::YingLingNew::YLCailiao::YLEquip
