#include "features/village/Module/village/view/VillageBuildInfoView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::village::view {

VillageBuildInfoView::VillageBuildInfoView() : PopContainer(1, 0, 0) {
    setKey(GameBase::WindowMgr::model::PopKey::VILLAGE_BUILD_INFO);
}

}  // namespace Module::village::view
