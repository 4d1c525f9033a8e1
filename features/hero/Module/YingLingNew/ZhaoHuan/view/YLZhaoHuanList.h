/*
 * Ties the boxed list to paid summon cards: records go in through box as shared pointers, and a
 * value that does not unbox to one reaches the ZhaoHuanItem as null.
 */
#pragma once
// The summon page's list of paid kinds.
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanItem.h"

namespace Module::YingLingNew::ZhaoHuan::view {

class YLZhaoHuanList : public BoxedList<Start::model::vo::MercZhaoHuanCfgVo, ZhaoHuanItem> {
public:
    YLZhaoHuanList() : BoxedList(594, 125, 3, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "YLZhaoHuanList"; }
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
