#pragma once
// The hero bag's grid of heros: five cells wide, four rows in view.
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeMer.h"

namespace Module::YingLingNew::YLBag::view {

class YLBagDecomposeList : public ZhaoHuan::view::BoxedList<Start::model::vo::MercBaseInfo, YLBagDecomposeMer> {
public:
    YLBagDecomposeList() : BoxedList(97, 95, 20, 0, 5, 1, 25, 13) {}
    std::string className() const override { return "YLBagDecomposeList"; }
};

}  // namespace Module::YingLingNew::YLBag::view
