#pragma once
// Partial: the difficulties, the rewards and the layout come with the hall screens' own work.
// The hero hall page (window key 79): difficulties, entries and cool-down.
#include <string>

#include "features/tower/Module/common/SheetPage.h"

namespace Module::huizhangcopy::view {

class YingLingDianCopyView : public tower::SheetPage {
public:
    YingLingDianCopyView();
    std::string className() const override { return "YingLingDianCopyView"; }
};

}  // namespace Module::huizhangcopy::view
