#pragma once
// The materials page's list: two columns of materials, six in view.
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLStuff/YLStuffItem.h"

namespace Module::YingLingNew::YLCailiao::YLStuff {

class YLStuffList : public ZhaoHuan::view::BoxedList<Start::model::vo::MercStuff2Vo, YLStuffItem> {
public:
    YLStuffList() : BoxedList(280, 130, 6, 0, 2, 1, 10, 5) {}
    std::string className() const override { return "YLStuffList"; }
};

}  // namespace Module::YingLingNew::YLCailiao::YLStuff
