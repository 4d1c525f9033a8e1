#pragma once
// The hero bag's grid of other items: five cells wide, four rows in view.
#include <string>

#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagElseItem.h"
#include "features/item/Module/Item/Record/ItemBase.h"

namespace Module::YingLingNew::YLBag::view {

class YLBagElseList : public ZhaoHuan::view::BoxedList<::Module::Item::Record::ItemBase, YLBagElseItem> {
public:
    YLBagElseList() : BoxedList(97, 97, 20, 0, 5, 1, 25, 13) {}
    std::string className() const override { return "YLBagElseList"; }
};

}  // namespace Module::YingLingNew::YLBag::view
