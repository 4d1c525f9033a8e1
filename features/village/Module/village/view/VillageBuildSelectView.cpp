#include "features/village/Module/village/view/VillageBuildSelectView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::village::view {

VillageBuildSelectView::VillageBuildSelectView() : PopContainer(1, 0, 0) {
    setKey(GameBase::WindowMgr::model::PopKey::VILLAGE_CHOOSE_BUILD);
}

}  // namespace Module::village::view
