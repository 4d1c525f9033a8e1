#include "features/village/Module/village/view/VillageDunChooseView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::village::view {

VillageDunChooseView::VillageDunChooseView() : PopContainer(1, 0, 0) {
    setKey(GameBase::WindowMgr::model::PopKey::VILLAGE_DUN_CHOOSE_YL);
}

}  // namespace Module::village::view
