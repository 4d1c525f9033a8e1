#pragma once
// The fragment page's list: one wide row per owned fragment, four in view.
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLChip/YLChipItem.h"

namespace Module::YingLingNew::YLCailiao::YLChip {

class YLChipList : public ZhaoHuan::view::BoxedList<Start::model::vo::MercStuff1Vo, YLChipItem> {
public:
    YLChipList() : BoxedList(595, 124, 4, 0, 1, 1, 7, 5) {}
    std::string className() const override { return "YLChipList"; }
};

}  // namespace Module::YingLingNew::YLCailiao::YLChip
