#pragma once
// The summon result's cards, two to a row; its items are boxed result entries.
#include <string>

#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultItem.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"

namespace Module::YingLingNew::ZhaoHuan::view {

class YLZhaoHuanResultList : public BoxedList<Socket::yinglingCmd::SCMD1514Info, YLZhaoHuanResultItem> {
public:
    YLZhaoHuanResultList() : BoxedList(284, 117, 8, 0, 2, 1, 0, 17) {}
    std::string className() const override { return "YLZhaoHuanResultList"; }
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
