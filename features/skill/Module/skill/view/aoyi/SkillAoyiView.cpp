/*
 * Hides the label named by NOTE after the shared set-up, if the layout has it.
 */
#include "features/skill/Module/skill/view/aoyi/SkillAoyiView.h"

namespace Module::skill::view::aoyi {

void SkillAoyiView::afterInitView() {
    if (auto* note = getChildDeeply(NOTE)) note->setVisible(false);
}

}  // namespace Module::skill::view::aoyi
