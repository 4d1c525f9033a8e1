#pragma once
// Partial: the stage, the hero choice and the layout come with the gem tower pages' own work.
// The gem tower's stage page (window key 75): the current stage, the hero choice, challenge and reset.
#include <string>

#include "features/tower/Module/common/SheetPage.h"

namespace Module::gemcopy::view {

class GemCopyView : public tower::SheetPage {
public:
    GemCopyView();
    std::string className() const override { return "GemCopyView"; }
    // The gem tower state arrived (2300).
    void extendUdate() {}
};

}  // namespace Module::gemcopy::view
