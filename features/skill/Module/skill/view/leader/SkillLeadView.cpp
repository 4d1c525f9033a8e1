/*
 * Gives two title images their leader skill textures from the "main" atlas once the shared set-up
 * is done; an image the layout lacks is skipped.
 */
#include "features/skill/Module/skill/view/leader/SkillLeadView.h"

#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::skill::view::leader {

void SkillLeadView::loadBitMap() {
    auto title = [this](const char* name, const char* texture) {
        if (auto* image = find<::common::uiComponents::BitmapEx>(name)) image->autoSearchTexture(texture, ATLAS);
    };
    title("_N_BitmapEx_dqay", TITLE_NOW);
    title("_N_BitmapEx_kxay", TITLE_OFFER);
}

}  // namespace Module::skill::view::leader
