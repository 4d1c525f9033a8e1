#pragma once
// The hero bag's grid of fragments: five cells wide, four rows in view.
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagChipMer.h"

namespace Module::YingLingNew::YLBag::view {

class YLBagChipList : public ZhaoHuan::view::BoxedList<Start::model::vo::MercStuff1Vo, YLBagChipMer> {
public:
    YLBagChipList() : BoxedList(97, 97, 20, 0, 5, 1, 25, 13) {}
    std::string className() const override { return "YLBagChipList"; }
};

}  // namespace Module::YingLingNew::YLBag::view
