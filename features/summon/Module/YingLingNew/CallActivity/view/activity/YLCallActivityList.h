/*
 * Binds the generic boxed list to the event's row type and its item view, adding only the fixed
 * measures and a class name. The event page packs its rows with the inherited box before handing
 * them over.
 */
#pragma once
// The event page's reward list: four rows a page.
#include <string>

#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/vo/YLCallActivityCfgVo.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityItem.h"

namespace Module::YingLingNew::CallActivity::view::activity {

class YLCallActivityList : public ZhaoHuan::view::BoxedList<model::vo::YLCallActivityCfgVo, YLCallActivityItem> {
public:
    YLCallActivityList() : BoxedList(596, 110, 4, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "YLCallActivityList"; }
};

}  // namespace Module::YingLingNew::CallActivity::view::activity
