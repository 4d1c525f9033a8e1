#pragma once
// Partial: the tower cells and the layout come with the gem tower pages' own work.
// The gem tower's overview page (window key 75): the rounds as towers and the way into the stage page.
#include <string>

#include "features/tower/Module/common/SheetPage.h"
#include "platform/runtime/lang/Value.h"

namespace Module::gemcopy::view {

class GemCopyMainBeforeView : public tower::SheetPage {
public:
    GemCopyMainBeforeView();
    std::string className() const override { return "GemCopyMainBeforeView"; }
    // The gem tower state arrived after the overview asked for it (2300).
    void updateView(const runtime::Value& /*data*/) {}
};

}  // namespace Module::gemcopy::view
