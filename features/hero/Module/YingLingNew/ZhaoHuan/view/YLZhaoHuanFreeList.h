/*
 * Ties the boxed list to free summon cards: each record becomes a ZhaoHuanFreeItem, and a card
 * reused for another record gets it through update, which also resets its count of uses left.
 */
#pragma once
// The free summon page's list of free kinds.
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanFreeItem.h"

namespace Module::YingLingNew::ZhaoHuan::view {

class YLZhaoHuanFreeList : public BoxedList<Start::model::vo::MercZhaoHuanCfgVo, ZhaoHuanFreeItem> {
public:
    YLZhaoHuanFreeList() : BoxedList(584, 122, 4, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "YLZhaoHuanFreeList"; }
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
