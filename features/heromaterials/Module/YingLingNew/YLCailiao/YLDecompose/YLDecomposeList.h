#pragma once
// The decomposition page's list: one wide row per hero, three in view.
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecompose/YLDecomposeItem.h"

namespace Module::YingLingNew::YLCailiao::YLDecompose {

class YLDecomposeList : public ZhaoHuan::view::BoxedList<Start::model::vo::MercBaseInfo, YLDecomposeItem> {
public:
    YLDecomposeList() : BoxedList(595, 124, 3, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "YLDecomposeList"; }
};

}  // namespace Module::YingLingNew::YLCailiao::YLDecompose
